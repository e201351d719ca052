/*
 * Gives each choice in the settings asset its own int-backed scoped enumeration, then pairs every
 * one of them with an EnumTraits specialisation in namespace Engine. The enumerator fixes the
 * stored number, while the matching Names() hands out the table of names for that type.
 * SettingsManager holds most of these types as plain fields and combines several of them in its
 * derived queries. A new enumeration needs all its parts: the enum, a specialisation here and a
 * definition of its Names().
 */
#pragma once
// The enumerations of the settings asset. The integer values are stored in content and saves and
// must not change; content may also spell a value by its name.

#include <span>

#include "engine/core/reflect/FieldVisitor.h"

namespace Tavo {

// How save slots show their time.
enum class SaveTimeDisplay : int { DateOnly = 0, TimeAndDate = 1, None = 2, CustomFormat = 3 };
// DoNotAllow makes the player-list lookups of SettingsManager skip the players list: the ID
// queries answer 0 and GetDefaultPlayer() returns the single player template. The exception is
// GetDefaultPlayerPrefab(), which searches the list under either value.
enum class PlayerSwitching : int { Allow = 0, DoNotAllow = 1 };
// FirstPerson reaches beyond movement: on a touch screen it also cancels the effect of
// offsetTouchCursor, and it makes IsInFirstPerson() true without looking at any camera.
enum class MovementMethod : int {
    PointAndClick = 0,
    Direct = 1,
    FirstPerson = 2,
    Drag = 3,
    None = 4,
    StraightToCursor = 5
};
// The derived queries of SettingsManager distinguish TouchScreen from the rest, so the other two
// values give the same answers there.
enum class InputMethod : int { MouseAndKeyboard = 0, KeyboardOrController = 1, TouchScreen = 2 };
// Decides which other settings count. For example, selectInteractions takes effect in
// SelectInteractionMethod() just with ChooseHotspotThenInteraction, and ContextSensitive rules out
// giving items.
enum class Tavo_InteractionMethod : int {
    ContextSensitive = 0,
    ChooseInteractionThenHotspot = 1,
    ChooseHotspotThenInteraction = 2,
    CustomScript = 3
};
enum class SelectInteractions : int {
    ClickingMenu = 0,
    CyclingMenuAndClickingHotspot = 1,
    CyclingCursorAndClickingHotspot = 2
};
enum class CancelInteractions : int {
    CursorLeavesMenuOrHotspot = 0,
    CursorLeavesMenu = 1,
    ClickOffMenu = 2,
    ViaScriptOnly = 3
};
// SettingsManager has a member function with this same name, which hides the enumeration inside
// the class; code there has to write Tavo::SeeInteractions to reach the type.
enum class SeeInteractions : int { ClickOnHotspot = 0, CursorOverHotspot = 1, ViaScriptOnly = 2 };
enum class WhenReselectHotspot : int { RestoreHotspotIcon = 0, ResetIcon = 1 };
// Zero is Multiple, but a fresh SettingsManager starts with Single, so a zeroed value is not the
// same as the default.
enum class InventoryInteractions : int { Multiple = 0, Single = 1 };
enum class InventoryActiveEffect : int { None = 0, Simple = 1, Pulse = 2 };
enum class SelectInventoryDisplay : int {
    NoChange = 0,
    ShowSelectedGraphic = 1,
    ShowHoverGraphic = 2,
    HideFromMenu = 3
};
// Shares its name with a SettingsManager query, so inside that class the type needs the Tavo::
// qualifier.
enum class RightClickInventory : int { DeselectsItem = 0, ExaminesItem = 1, DoesNothing = 2 };
enum class ClickMarkerPosition : int { ColliderContactPoint = 0, PlayerDestination = 1 };
enum class NavMeshSearchDirection : int { StraightDownFromCursor = 0, RadiallyOutwardsFromCursor = 1 };
enum class DoubleClickMovement : int { MakesPlayerRun = 0, RequiredToWalk = 1, Disabled = 2 };
enum class DirectMovementType : int { RelativeToCamera = 0, TankControls = 1 };
enum class LimitDirectMovement : int { NoLimit = 0, FourDirections = 1, EightDirections = 2 };
// Two of these values have a query of their own in SettingsManager; with TouchControlsTurningOnly
// or CustomInput both IsFirstPersonDragMovement() and IsFirstPersonDragComplex() are false.
enum class FirstPersonTouchScreen : int {
    TouchControlsTurningOnly = 0,
    OneTouchToMoveAndTurn = 1,
    OneTouchToTurnAndTwoTouchesToMove = 2,
    CustomInput = 3
};
enum class DirectTouchScreen : int { DragBased = 0, CustomInput = 1 };
enum class CameraPerspective : int { TwoD = 0, TwoPointFiveD = 1, ThreeD = 2 };
// Engine2D is the engine's own two-dimensional mode: sprites and 2D physics in the X-Y plane.
enum class MovingTurning : int { WorldSpace = 0, ScreenSpace = 1, TopDown = 2, Engine2D = 3 };
enum class HotspotDetection : int { MouseOver = 0, PlayerVicinity = 1, CustomScript = 2 };
enum class HotspotsInVicinity : int { NearestOnly = 0, CycleMultiple = 1, ShowAll = 2 };
enum class HotspotIconDisplay : int {
    Never = 0,
    Always = 1,
    OnlyWhenHighlighting = 2,
    OnlyWhenFlashing = 3,
    ViaScriptOnly = 4
};
enum class HotspotIcon : int { Texture = 0, UseIcon = 1 };
enum class ScreenWorld : int { ScreenSpace = 0, WorldSpace = 1 };
// Selects the field that identifies the loading scene: Number goes with the build index in
// loadingScene, Name with the text in loadingSceneName.
enum class ChooseSceneBy : int { Number = 0, Name = 1 };
enum class VolumeControl : int { Sources = 0, MixerGroups = 1 };
enum class ShowDebugLogs : int { Always = 0, OnlyWarningsOrErrors = 1, Never = 2 };
enum class DebugWindowDisplays : int { Never = 0, EditorOnly = 1, EditorAndBuild = 2 };
// The kind of a simulated or active input.
enum class SimulateInputType : int { Button = 0, Axis = 1 };

}  // namespace Tavo

namespace Engine {
// An explicit specialisation must be declared before the first use that would instantiate the
// primary template, so these stand beside the enumerations: whoever includes a type also gets its
// traits.
template <>
struct EnumTraits<Tavo::SaveTimeDisplay> {
    // A span does not own what it views, so the table behind it has to outlive the callers' use,
    // as one with static storage does.
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::PlayerSwitching> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::MovementMethod> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::InputMethod> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::Tavo_InteractionMethod> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::SelectInteractions> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::CancelInteractions> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::SeeInteractions> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::WhenReselectHotspot> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::InventoryInteractions> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::InventoryActiveEffect> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::SelectInventoryDisplay> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::RightClickInventory> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ClickMarkerPosition> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::NavMeshSearchDirection> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::DoubleClickMovement> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::DirectMovementType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::LimitDirectMovement> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::FirstPersonTouchScreen> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::DirectTouchScreen> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::CameraPerspective> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::MovingTurning> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::HotspotDetection> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::HotspotsInVicinity> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::HotspotIconDisplay> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::HotspotIcon> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ScreenWorld> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ChooseSceneBy> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::VolumeControl> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ShowDebugLogs> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::DebugWindowDisplays> {
    static std::span<const EnumName> Names();
};
// SettingsManager has no direct field of this type, yet it gets the same traits as the settings
// enumerations.
template <>
struct EnumTraits<Tavo::SimulateInputType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
