#pragma once
// Sizes its own element from what the element's contents report (e.g. a text's preferred height,
// or a layout group's total), so that a panel grows with its text.
//
// Fields: "horizontalFit", "verticalFit" ("Unconstrained" 0 leaves that axis alone, "MinSize" 1,
// "PreferredSize" 2).

#include <span>

#include "engine/core/Component.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

enum class FitMode : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

template <>
struct EnumTraits<FitMode> {
    static std::span<const EnumName> Names();
};

class ContentSizeFitter final : public Component, public ILayoutSelfController {
public:
    // Data fields.
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void AppendLayoutInputs(LayoutSignature& signature) const override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    void Fit(int axis, FitMode mode);
};

}  // namespace Engine
