#pragma once
// The enumerations of hotspots and their interactions. The integer values are stored in content.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/kernel/InteractionSource.h"

namespace Tavo {

// What the player does before an interaction runs.
enum class PlayerAction : int { DoNothing = 0, TurnToFace = 1, WalkTo = 2, WalkToMarker = 3 };

// What tapping a hotspot again while walking to it does.
enum class DoubleClickingHotspot : int {
    MakesPlayerRun = 0,
    TriggersInteractionInstantly = 1,
    DoesNothing = 2
};

// Which of a hotspot's lists a button is.
enum class HotspotInteractionType : int {
    NotFound = 0,
    Use = 1,
    Examine = 2,
    Inventory = 3,
    UnhandledInventory = 4,
    UnhandledUse = 5
};

// The kind of interaction a tap asks for.
enum class InteractionType : int { Use = 0, Examine = 1, Inventory = 2 };

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::PlayerAction> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::DoubleClickingHotspot> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::InteractionType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
