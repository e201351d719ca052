/*
 * Hands the authored values to a FieldVisitor under string names and to a LayoutSignature as a
 * plain sequence of words.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/ui/LayoutSignature.h"

namespace Engine {

void LayoutElement::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("ignoreLayout", ignoreLayout);
    visitor.Field("minWidth", minWidth);
    visitor.Field("minHeight", minHeight);
    visitor.Field("preferredWidth", preferredWidth);
    visitor.Field("preferredHeight", preferredHeight);
    visitor.Field("flexibleWidth", flexibleWidth);
    visitor.Field("flexibleHeight", flexibleHeight);
    visitor.Field("layoutPriority", layoutPriority);
}

// The signature compares words by position, not by name. A new field that the layout reads must be
// added here too, or changing it alone would leave the signature matching.
void LayoutElement::AppendLayoutInputs(LayoutSignature& signature) const {
    signature.Add(ignoreLayout);
    signature.Add(minWidth);
    signature.Add(minHeight);
    signature.Add(preferredWidth);
    signature.Add(preferredHeight);
    signature.Add(flexibleWidth);
    signature.Add(flexibleHeight);
    signature.Add(layoutPriority);
}

}  // namespace Engine
