/*
 * Sets an element's width and height to the minimum or preferred size that LayoutUtility reports
 * for it. The horizontal and vertical layout calls share Fit, each with its own axis and mode.
 */
#include "engine/ui/ContentSizeFitter.h"

#include <array>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/ui/LayoutSignature.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr std::array<EnumName, 3> kFitModeNames{{{0, "Unconstrained"}, {1, "MinSize"}, {2, "PreferredSize"}}};

}  // namespace

std::span<const EnumName> EnumTraits<FitMode>::Names() {
    return kFitModeNames;
}

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    RectTransform* rect = RectTransform::Of(GetSceneObject());
    // Unconstrained leaves before anything is measured or written, so that axis keeps the size it
    // has; past this point, any mode but MinSize means the preferred size.
    if (!rect || mode == FitMode::Unconstrained)
        return;
    const RectAxis rectAxis = axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, rectAxis)
                                                : LayoutUtility::GetPreferredSize(*rect, rectAxis);
    rect->SetSizeWithCurrentAnchors(rectAxis, size);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(0, horizontalFit);
}

void ContentSizeFitter::SetLayoutVertical() {
    Fit(1, verticalFit);
}

void ContentSizeFitter::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("horizontalFit", horizontalFit);
    visitor.Field("verticalFit", verticalFit);
}

// The two modes are the only fields of its own that Fit depends on. A new field that affects the
// size must be added here too, or changing it alone would not cause the canvas to be laid out
// again.
void ContentSizeFitter::AppendLayoutInputs(LayoutSignature& signature) const {
    signature.Add(horizontalFit);
    signature.Add(verticalFit);
}

}  // namespace Engine
