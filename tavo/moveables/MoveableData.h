#pragma once
// MoveableData: the record RememberMoveable stores for a moveable or draggable object: whether it
// is turned on, its track value and whole turns, its placement (world position, world Euler
// angles or, when doEulerRotation is false, a world or local rotation as w, x, y, z; local
// scale) and the space its moves use. A move under way stores its target instead of where the
// object is.

namespace Tavo {

struct MoveableData {
    int objectID = 0;
    bool savePrevented = false;
    bool isOn = true;
    float trackValue = 0.0f;
    int revolutions = 0;
    float LocX = 0.0f, LocY = 0.0f, LocZ = 0.0f;
    bool doEulerRotation = true;
    float RotW = 1.0f, RotX = 0.0f, RotY = 0.0f, RotZ = 0.0f;
    float ScaleX = 1.0f, ScaleY = 1.0f, ScaleZ = 1.0f;
    bool inWorldSpace = true;
};

}  // namespace Tavo
