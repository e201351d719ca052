#pragma once
// The parts of automatic layout, implemented by components (see LayoutRebuilder.h for the order
// they are called in).
//
// An element reports its sizes along each axis in canvas units: minimum, preferred and flexible
// (the share of extra room it takes; 0 takes none). A negative value means "no opinion"; among
// the elements on one object, the highest priority with an opinion wins, ties taking the larger
// value (LayoutUtility.h).

namespace Engine {

class LayoutSignature;

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first, before the sizes below are read: horizontal before vertical, so a
    // vertical size may depend on the width the element was given in between.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float GetMinWidth() const = 0;
    virtual float GetPreferredWidth() const = 0;
    virtual float GetFlexibleWidth() const = 0;
    virtual float GetMinHeight() const = 0;
    virtual float GetPreferredHeight() const = 0;
    virtual float GetFlexibleHeight() const = 0;
    virtual int GetLayoutPriority() const { return 0; }
    // Adds every value of this component the layout reads (fields, assets), so that an unchanged
    // signature means an unchanged layout (LayoutSignature.h).
    virtual void AppendLayoutInputs(LayoutSignature& signature) const = 0;
};

// Sets rectangles: its children's (layout groups) or its own (ILayoutSelfController). Called
// parents first, the object's self controllers before its other controllers.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // As ILayoutElement::AppendLayoutInputs.
    virtual void AppendLayoutInputs(LayoutSignature& signature) const = 0;
};

class ILayoutSelfController : public ILayoutController {};

// An element that asks its parent's layout group to leave it alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace Engine
