#include "engine/ui/LayoutElement.h"

#include "engine/core/reflect/FieldVisitor.h"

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

}  // namespace Engine
