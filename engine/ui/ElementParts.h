#pragma once
// The components of one user-interface object that placement, layout, hit tests and drawing look
// for, found in one pass over the object's components and kept until that list changes (a
// component added or removed; see ComponentListStamp). The pointers are valid as long as the list
// is unchanged. Get them through RectTransform::GetParts().

#include <cstddef>
#include <vector>

#include "engine/core/EngineObject.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class CanvasScaler;
class Component;
class Graphic;
class ICanvasRaycastFilter;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class RectMask2D;
class SceneObject;

// A component seen through one of its interfaces.
template <class I>
struct ComponentPart {
    Component* component;
    I* part;
};

struct ElementParts {
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    RectMask2D* mask = nullptr;
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;
    std::vector<ComponentPart<ICanvasRaycastFilter>> raycastFilters;
    std::vector<ComponentPart<ILayoutElement>> layoutElements;
    std::vector<ComponentPart<ILayoutController>> selfControllers;  // ILayoutSelfController
    std::vector<ComponentPart<ILayoutController>> controllers;      // the other controllers
    std::vector<ComponentPart<ILayoutIgnorer>> layoutIgnorers;

    // Fills every list from the object's components, in component order.
    void Collect(const SceneObject& object);
};

// The parts of `object`: its RectTransform's (kept), or, for an object without one, collected into
// `scratch`, which is then returned.
const ElementParts& PartsOf(const SceneObject& object, ElementParts& scratch);

// Changes whenever a component is added to or removed from the object: the count, and the
// instance id of the last component (ids are never reused, and an added component goes last).
struct ComponentListStamp {
    std::size_t count = static_cast<std::size_t>(-1);
    InstanceId last = 0;

    static ComponentListStamp Of(const SceneObject& object);
    bool operator==(const ComponentListStamp&) const = default;
};

}  // namespace Engine
