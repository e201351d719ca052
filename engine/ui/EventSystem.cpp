/*
 * Picks the current event system, runs its input module once a frame and keeps track of the
 * selected object. Process hands the current input to the module, and the pointer queries read
 * their answers back from that module. Selection changes go through SetSelectedGameObject, where
 * selecting_ refuses a nested change while handlers are being called. processing_ guards the
 * module in a similar way: a replacement requested during Process waits in pendingModule_ until
 * the module has returned.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGraphics.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/StandardInputModule.h"

namespace Engine {
namespace {

EnabledRegistry<EventSystem>& EnabledEventSystems() {
    static EnabledRegistry<EventSystem> systems;
    return systems;
}

// Depth-first search that tests an object before its children and takes the children in index
// order. An inactive object ends the search of its whole branch. One suitable Selectable on an
// object is enough, and the result is the object, not the component.
SceneObject* FirstSelectable(SceneObject& object) {
    if (!object.IsActiveInHierarchy())
        return nullptr;
    std::vector<Selectable*> selectables;
    object.GetComponents<Selectable>(selectables);
    for (Selectable* selectable : selectables) {
        if (selectable->IsActiveAndEnabled() && selectable->IsInteractable() &&
            selectable->navigation.mode != NavigationMode::None)
            return &object;
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        if (SceneObject* found = FirstSelectable(*object.GetChild(i)))
            return found;
    }
    return nullptr;
}

}  // namespace

EventSystem::EventSystem() : module_(std::make_unique<StandardInputModule>()) {}

EventSystem::~EventSystem() = default;

EventSystem* EventSystem::Current() {
    return EnabledEventSystems().LastWhere([](EventSystem& system) { return system.IsActiveAndEnabled(); });
}

void EventSystem::Process() {
    processing_ = true;
    module_->Process(*this, Input::Current());
    processing_ = false;
    // The swap waits until here because a handler can request it while the old module's Process is
    // still on the call stack; replacing module_ at that point would destroy an object that is
    // still running.
    if (pendingModule_) {
        module_->Deactivate();
        module_ = std::move(pendingModule_);
    }
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    return module_->IsPointerOverUI(pointerId);
}

bool EventSystem::IsAnyPointerOverUI() const {
    if (IsPointerOverUI(kMousePointerId))
        return true;
    for (const Touch& touch : Input::Current().State().Touches()) {
        if (IsPointerOverUI(touch.fingerId))
            return true;
    }
    return false;
}

bool EventSystem::AnyPointerOverUI() {
    const EventSystem* eventSystem = Current();
    return eventSystem && eventSystem->IsAnyPointerOverUI();
}

const RaycastResult* EventSystem::GetPointerHit(int pointerId) const {
    return module_->GetPointerHit(pointerId);
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    BaseEventData data(this);
    SetSelectedGameObject(object, data);
}

void EventSystem::SetSelectedGameObject(SceneObject* object, BaseEventData& eventData) {
    if (selecting_) {
        Log::Warning("Selecting '" + (object ? object->GetName() : std::string("nothing")) +
                     "' refused: the selection is already being changed");
        return;
    }
    // Selecting the object that is already selected sends no events, and neither does clearing an
    // empty selection.
    if (selected_.Get() == object)
        return;
    selecting_ = true;
    ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), "OnDeselect",
                                             [&eventData](IDeselectHandler& h) { h.OnDeselect(eventData); });
    // Changed between the two deliveries, so OnDeselect handlers still read the old object from
    // GetSelectedGameObject while OnSelect handlers read the new one.
    selected_ = object;
    ExecuteEvents::Execute<ISelectHandler>(object, "OnSelect",
                                           [&eventData](ISelectHandler& h) { h.OnSelect(eventData); });
    selecting_ = false;
}

SceneObject* EventSystem::SelectFirstSelectable(SceneObject& root) {
    SceneObject* found = FirstSelectable(root);
    if (found)
        SetSelectedGameObject(found);
    return found;
}

void EventSystem::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& out) const {
    // Graphics are collected anew on each call, so the result is independent of the hits the
    // module holds for this frame.
    CanvasGraphics graphics;
    graphics.Collect();
    graphics.Raycast(screenPoint, out);
}

void EventSystem::SetInputModule(std::unique_ptr<BaseInputModule> module) {
    if (!module)
        module = std::make_unique<StandardInputModule>();
    if (processing_) {
        // A second request during the same Process replaces the first, so the last one wins.
        pendingModule_ = std::move(module);
        return;
    }
    module_->Deactivate();
    module_ = std::move(module);
}

void EventSystem::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("firstSelectedGameObject", firstSelectedGameObject);
    visitor.Field("sendNavigationEvents", sendNavigationEvents);
    visitor.Field("pixelDragThreshold", pixelDragThreshold);
}

void EventSystem::Start() {
    // A selection made before Start is kept; the configured object only fills an empty one.
    if (SceneObject* first = firstSelectedGameObject.Get(); first && !selected_.Get())
        SetSelectedGameObject(first);
}

void EventSystem::OnEnable() {
    EnabledEventSystems().Add(*this);
}

void EventSystem::OnDisable() {
    // Leaves the registry first, so that code run by Deactivate no longer gets this system from
    // Current.
    EnabledEventSystems().Remove(*this);
    module_->Deactivate();
}

}  // namespace Engine
