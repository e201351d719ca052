#pragma once
// The enumerations of Actions and action lists. Their integer values are stored in content and
// saves and never change; content may also spell a value by its name.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

// What happens after an Action.
enum class ResultAction : int { Continue = 0, Stop = 1, Skip = 2, RunCutscene = 3 };

// PauseGameplay lists block gameplay while they run (the game state reads Cutscene).
enum class ActionListType : int { PauseGameplay = 0, RunInBackground = 1 };

// Where a scene list takes its Actions from.
enum class ActionListSource : int { InScene = 0, AssetFile = 1 };

enum class ActionCategory : int {
    ActionList = 0,
    Camera = 1,
    Character = 2,
    Container = 3,
    Dialogue = 4,
    Document = 5,
    Engine = 6,
    Hotspot = 7,
    Input = 8,
    Inventory = 9,
    Menu = 10,
    Moveable = 11,
    Object = 12,
    Objective = 13,
    Player = 14,
    Save = 15,
    Scene = 16,
    Sound = 17,
    ThirdParty = 18,
    Variable = 19,
    Custom = 20
};

// "ActionList", "Camera", ...; "" for a value outside the enum.
const char* ActionCategoryName(ActionCategory category);

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ResultAction> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ActionListType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ActionListSource> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ActionCategory> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
