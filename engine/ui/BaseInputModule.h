#pragma once
// Turns this frame's input into user-interface events; the current EventSystem runs its module
// once per frame in the UiEvents phase. Replace the standard module (StandardInputModule.h) with
// EventSystem::SetInputModule to change where pointers and buttons come from.
//
// A module records, while it processes, which pointers are over the user interface; those answers
// stand for the rest of the frame, whatever the frame's updates change.

#include <map>

#include "engine/ui/EventData.h"

namespace Engine {

class EventSystem;
class Input;

class BaseInputModule {
public:
    virtual ~BaseInputModule() = default;

    // One frame's events. Implementations call BeginPointerFrame first and RecordPointerHit for
    // every pointer they look at.
    virtual void Process(EventSystem& eventSystem, const Input& input) = 0;
    // Drops every tracked pointer without sending events (the event system went away or the
    // module was replaced).
    virtual void Deactivate() { pointerHits_.clear(); }

    // Whether the pointer (a touch's finger id, or kMousePointerId for the mouse) was over a
    // graphic that takes hits when this frame's events were processed. False for a pointer the
    // module did not look at this frame.
    bool IsPointerOverUI(int pointerId) const;
    // The topmost hit of that pointer this frame; nullptr when it was over nothing or not looked at.
    const RaycastResult* GetPointerHit(int pointerId) const;

protected:
    void BeginPointerFrame() { pointerHits_.clear(); }
    // `hit` may be invalid (the pointer was over nothing).
    void RecordPointerHit(int pointerId, const RaycastResult& hit) {
        pointerHits_[pointerId] = {hit, hit.IsValid()};
    }

private:
    struct PointerHit {
        RaycastResult hit;
        bool over = false;  // kept apart from the hit, whose object may go away during the frame
    };
    std::map<int, PointerHit> pointerHits_;
};

}  // namespace Engine
