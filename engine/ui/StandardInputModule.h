#pragma once
// The standard input module: pointers from touches or the mouse, navigation from the keyboard or
// named inputs.
//
// Each frame, in order:
// 1. The selected object gets an update-selected event (an input field reads typed text here; a
//    handler that uses the event stops steps 4-5 this frame).
// 2. Pointers, when AllowPointerInput(): with touches (UsesTouches), each touch is a pointer with
//    its finger id: Began presses, Ended releases, Canceled releases without a click (a touch the
//    system took away is not a tap) and a touch that vanished without ending is released the same
//    way. Without touches the mouse is the pointer, its three buttons pressing and releasing
//    (MouseButtonFrame) and its wheel scrolling; the mouse's hover position is recorded for
//    IsPointerOverUI(kMousePointerId) even in frames where touches are used.
//    For every pointer: enter/exit, press, drag and release as EventHandlers.h describes. The drag
//    threshold is the event system's pixelDragThreshold; a double click is a second press on the
//    same object within 0.3 s real time.
// 3. With autoSelectUnderPointer, the selectable object under the mouse (or first touch) is
//    selected.
// 4. Move: the first of the arrow keys that went down this frame, else the raw value of the named
//    axes horizontalAxis / verticalAxis crossing 0.5 away from the centre; sent to the selected
//    object (or, with none selected, the event system's firstSelectedGameObject is selected).
// 5. Submit: the named button submitButton went down (Return when no such input is defined);
//    cancel likewise with cancelButton (Escape).
//
// Names that are not defined fall back to the keys without any warning.

#include <map>
#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/input/Touch.h"
#include "engine/ui/BaseInputModule.h"

namespace Engine {

class NamedInputs;

struct PointerButtonFrame {
    bool pressed = false;
    bool released = false;
    bool cancelled = false;  // released without a click, drop or anything but the up and end drag
};

class StandardInputModule : public BaseInputModule {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    bool autoSelectUnderPointer = false;

    void Process(EventSystem& eventSystem, const Input& input) override;
    void Deactivate() override;

    // The state of a tracked pointer, nullptr when it is not tracked.
    const PointerEventData* FindPointerData(int pointerId) const;

    // The standard mapping of touch phases to a button.
    static PointerButtonFrame TouchButtonFrame(TouchPhase phase);

protected:
    // Hooks for modules that take pointers from elsewhere.
    virtual bool AllowPointerInput(const Input& input) const;
    // True to process the touches as pointers this frame, false to process the mouse.
    virtual bool UsesTouches(const Input& input) const;
    virtual Vector2 MousePosition(const Input& input) const;
    virtual PointerButtonFrame MouseButtonFrame(const Input& input, PointerButton button) const;

private:
    PointerEventData& PointerData(int pointerId, EventSystem& eventSystem, bool& created);
    void ProcessTouches(EventSystem& eventSystem, const Input& input);
    void ProcessMouse(EventSystem& eventSystem, const Input& input);
    void RecordMouseHover(EventSystem& eventSystem, const Input& input);
    void ProcessPress(EventSystem& eventSystem, PointerEventData& data, const PointerButtonFrame& frame,
                      bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(EventSystem& eventSystem, PointerEventData& data);
    void ReleaseVanishedTouches(EventSystem& eventSystem, const std::vector<int>& present);
    void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);
    void Raycast(EventSystem& eventSystem, PointerEventData& data);
    void AutoSelect(EventSystem& eventSystem, const Input& input);
    bool SendUpdateSelected(EventSystem& eventSystem);
    bool SendMove(EventSystem& eventSystem, const Input& input);
    void SendSubmitAndCancel(EventSystem& eventSystem, const Input& input);
    bool AxisCrossed(const NamedInputs& named, const std::string& axis, float& previous, float& value);

    std::map<int, PointerEventData> pointers_;
    std::vector<RaycastResult> hits_;
    bool processing_ = false;
    bool deactivateAfterProcessing_ = false;  // asked for by a handler while processing
    float previousHorizontal_ = 0;
    float previousVertical_ = 0;
};

}  // namespace Engine
