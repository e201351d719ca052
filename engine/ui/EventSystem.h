#pragma once
// The user interface's event dispatcher: one is current (the most recently enabled one on an
// active object). Each frame, in the UiEvents phase before any update, Process runs its input
// module (BaseInputModule.h), which hit-tests the canvases and sends the pointer, selection and
// navigation events (EventHandlers.h). Whether a pointer is over the user interface is decided
// there and holds for the whole frame.
//
// The selected object receives keyboard/controller events. Selecting sends deselect to the old
// object and select to the new one; selecting while a selection change is being delivered is
// refused with a warning.
//
// Fields: "firstSelectedGameObject" (selected when the event system starts, and on the first
// move while nothing is selected), "sendNavigationEvents" (default true), "pixelDragThreshold"
// (pixels a press must move before it becomes a drag, default 10).

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventData.h"

namespace Engine {

class EventSystem final : public Component {
public:
    // Data fields.
    Handle<SceneObject> firstSelectedGameObject;
    bool sendNavigationEvents = true;
    int pixelDragThreshold = 10;

    EventSystem();
    ~EventSystem() override;

    // The current event system; nullptr when none is enabled.
    static EventSystem* Current();

    // One frame's events with the current Input (see engine/input/Input.h).
    void Process();

    // See BaseInputModule::IsPointerOverUI; kMousePointerId (-1) asks about the mouse.
    bool IsPointerOverUI(int pointerId = kMousePointerId) const;
    // True when the mouse or any touch of this frame's input is over a user-interface graphic: what
    // the scene's own input asks before it takes a tap (a tap on a menu is the menu's).
    bool IsAnyPointerOverUI() const;
    // IsAnyPointerOverUI of the current event system; false without one.
    static bool AnyPointerOverUI();
    const RaycastResult* GetPointerHit(int pointerId = kMousePointerId) const;

    SceneObject* GetSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(SceneObject* object);
    void SetSelectedGameObject(SceneObject* object, BaseEventData& eventData);
    // True while select/deselect events are being delivered.
    bool AlreadySelecting() const { return selecting_; }
    // Selects the first interactable control under `root` (depth-first, `root` included) whose
    // navigation is not None; returns it, or nullptr (and changes nothing) when there is none.
    SceneObject* SelectFirstSelectable(SceneObject& root);

    // Every graphic that takes a hit at the screen point, topmost first (see CanvasGraphics.h).
    void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& out) const;

    BaseInputModule& GetInputModule() { return *module_; }
    // Replaces the module (the old one is deactivated); nullptr restores the standard module. From
    // inside an event handler the change takes effect when this frame's processing is over.
    void SetInputModule(std::unique_ptr<BaseInputModule> module);

    void VisitFields(FieldVisitor& visitor) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<BaseInputModule> module_;
    std::unique_ptr<BaseInputModule> pendingModule_;  // set while processing; swapped in after
    Handle<SceneObject> selected_;
    bool selecting_ = false;
    bool processing_ = false;
};

}  // namespace Engine
