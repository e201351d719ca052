#pragma once
// Authored layout sizes that override what the other components of the object report (priority 1).
// A value below 0 leaves that size to them.
//
// Fields: "ignoreLayout" (default false), "minWidth", "minHeight", "preferredWidth",
// "preferredHeight", "flexibleWidth", "flexibleHeight" (default -1 each), "layoutPriority"
// (default 1).

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class LayoutElement final : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    // Data fields.
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float GetMinWidth() const override { return minWidth; }
    float GetPreferredWidth() const override { return preferredWidth; }
    float GetFlexibleWidth() const override { return flexibleWidth; }
    float GetMinHeight() const override { return minHeight; }
    float GetPreferredHeight() const override { return preferredHeight; }
    float GetFlexibleHeight() const override { return flexibleHeight; }
    int GetLayoutPriority() const override { return layoutPriority; }
    void AppendLayoutInputs(LayoutSignature& signature) const override;
    bool IgnoreLayout() const override { return ignoreLayout; }

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Engine
