#pragma once
// The choices of draggable objects and their tracks. The integer values are stored in content.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

// How a Moveable_Drag moves: along its track, turning in place, or sliding in a plane.
enum class DragMode : int { LockToTrack = 0, RotateOnly = 1, MoveAlongPlane = 2 };
// The plane of a MoveAlongPlane drag: the screen, or the `plane` object's.
enum class AlignDragMovement : int { AlignToCamera = 0, AlignToPlane = 1 };
// How a track turns the finger into movement: pushing by the finger's speed, or following the
// finger's place along the track on screen.
enum class DragMovementCalculation : int { DragVector = 0, CursorPosition = 1 };
// How an object on a straight track turns as it slides.
enum class DragRotationType : int { None = 0, Roll = 1, Screw = 2 };

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::DragMode> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {{0, "LockToTrack"}, {1, "RotateOnly"}, {2, "MoveAlongPlane"}};
        return names;
    }
};
template <>
struct EnumTraits<Tavo::AlignDragMovement> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {{0, "AlignToCamera"}, {1, "AlignToPlane"}};
        return names;
    }
};
template <>
struct EnumTraits<Tavo::DragMovementCalculation> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {{0, "DragVector"}, {1, "CursorPosition"}};
        return names;
    }
};
template <>
struct EnumTraits<Tavo::DragRotationType> {
    static std::span<const EnumName> Names() {
        static constexpr EnumName names[] = {{0, "None"}, {1, "Roll"}, {2, "Screw"}};
        return names;
    }
};
}  // namespace Engine
