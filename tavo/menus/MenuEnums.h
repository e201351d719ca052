#pragma once
// The enumerations of menus and their elements, with the names content may spell them by. The
// integers are those written in content and saves.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/kernel/EventTypes.h"
#include "tavo/kernel/FadeType.h"

namespace Tavo {

// How a menu is drawn: by the framework through the immediate pass, or as a user-interface canvas
// made from a template at start, or a canvas placed in the scene.
enum class MenuSource : int { Native = 0, UiTemplate = 1, UiInScene = 2 };

enum class AppearType : int {
    Manual = 0,
    MouseOver = 1,
    DuringConversation = 2,
    OnInputKey = 3,
    OnInteraction = 4,
    OnHotspot = 5,
    WhenSpeechPlays = 6,
    DuringGameplay = 7,
    OnContainer = 8,
    WhileLoading = 9,
    DuringCutscene = 10,
    WhileInventorySelected = 11,
    ExceptWhenPaused = 12,
    DuringGameplayAndConversations = 13,
    OnViewDocument = 14
};

// Appear types whose menus pause the game when pauseWhenEnabled is set.
bool IsPausingAppearType(AppearType type);
// Appear types that may be turned on and off by name.
bool IsManualControlledAppearType(AppearType type);

enum class MenuTransition : int { Fade = 0, Pan = 1, FadeAndPan = 2, Zoom = 3, None = 4 };
enum class PanDirection : int { Up = 0, Down = 1, Left = 2, Right = 3 };
enum class PanMovement : int { Linear = 0, Smooth = 1, CustomCurve = 2 };
enum class UITransition : int { None = 0, GroupFade = 1, CustomAnimation = 2 };
// The nine anchors a zoom grows from.
enum class TextAnchor : int {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};
enum class ElementOrientation : int { Horizontal = 0, Vertical = 1, Grid = 2 };

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::MenuSource> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::AppearType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::MenuTransition> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::PanDirection> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::PanMovement> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::UITransition> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::TextAnchor> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::Tavo_ShiftInventory> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ElementOrientation> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
