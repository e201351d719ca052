/*
 * Pairs the numbers of the settings enums with their names, one EnumTraits specialisation per
 * enum. Each function hands out a view of its own constant table, so calls share no changing state
 * and can come in any order. The numbers are written out by hand, so a change to an enum's values
 * has to be repeated here. A number means something only together with its enum, because several
 * names recur in other tables under different numbers.
 */
#include "tavo/kernel/SettingsEnums.h"

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::SaveTimeDisplay>::Names() {
    // The array must be static: the returned span only points at it, and an ordinary local array
    // would be gone by the time the caller reads it.
    static constexpr EnumName names[] = {
        {0, "DateOnly"}, {1, "TimeAndDate"}, {2, "None"}, {3, "CustomFormat"}};
    return names;
}

// Zero stands for "Allow", so the number must not be read as a yes/no flag.
std::span<const EnumName> EnumTraits<Tavo::PlayerSwitching>::Names() {
    static constexpr EnumName names[] = {{0, "Allow"}, {1, "DoNotAllow"}};
    return names;
}

// "None" is 4 here and not the last entry, so neither zero nor the highest number can be used to
// test for no movement.
std::span<const EnumName> EnumTraits<Tavo::MovementMethod>::Names() {
    static constexpr EnumName names[] = {{0, "PointAndClick"}, {1, "Direct"}, {2, "FirstPerson"},
                                         {3, "Drag"},          {4, "None"},   {5, "StraightToCursor"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::InputMethod>::Names() {
    static constexpr EnumName names[] = {
        {0, "MouseAndKeyboard"}, {1, "KeyboardOrController"}, {2, "TouchScreen"}};
    return names;
}

// "CustomScript" is 3 here but 2 in the HotspotDetection table.
std::span<const EnumName> EnumTraits<Tavo::Tavo_InteractionMethod>::Names() {
    static constexpr EnumName names[] = {{0, "ContextSensitive"},
                                         {1, "ChooseInteractionThenHotspot"},
                                         {2, "ChooseHotspotThenInteraction"},
                                         {3, "CustomScript"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::SelectInteractions>::Names() {
    static constexpr EnumName names[] = {
        {0, "ClickingMenu"}, {1, "CyclingMenuAndClickingHotspot"}, {2, "CyclingCursorAndClickingHotspot"}};
    return names;
}

// "ViaScriptOnly" is 3 here, 2 for SeeInteractions and 4 for HotspotIconDisplay, so numbers cannot
// be carried over between these enums.
std::span<const EnumName> EnumTraits<Tavo::CancelInteractions>::Names() {
    static constexpr EnumName names[] = {
        {0, "CursorLeavesMenuOrHotspot"}, {1, "CursorLeavesMenu"}, {2, "ClickOffMenu"}, {3, "ViaScriptOnly"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::SeeInteractions>::Names() {
    static constexpr EnumName names[] = {
        {0, "ClickOnHotspot"}, {1, "CursorOverHotspot"}, {2, "ViaScriptOnly"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::WhenReselectHotspot>::Names() {
    static constexpr EnumName names[] = {{0, "RestoreHotspotIcon"}, {1, "ResetIcon"}};
    return names;
}

// The number is not a count: 0 is "Multiple" and 1 is "Single".
std::span<const EnumName> EnumTraits<Tavo::InventoryInteractions>::Names() {
    static constexpr EnumName names[] = {{0, "Multiple"}, {1, "Single"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::InventoryActiveEffect>::Names() {
    static constexpr EnumName names[] = {{0, "None"}, {1, "Simple"}, {2, "Pulse"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::SelectInventoryDisplay>::Names() {
    static constexpr EnumName names[] = {
        {0, "NoChange"}, {1, "ShowSelectedGraphic"}, {2, "ShowHoverGraphic"}, {3, "HideFromMenu"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::RightClickInventory>::Names() {
    static constexpr EnumName names[] = {{0, "DeselectsItem"}, {1, "ExaminesItem"}, {2, "DoesNothing"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::ClickMarkerPosition>::Names() {
    static constexpr EnumName names[] = {{0, "ColliderContactPoint"}, {1, "PlayerDestination"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::NavMeshSearchDirection>::Names() {
    static constexpr EnumName names[] = {{0, "StraightDownFromCursor"}, {1, "RadiallyOutwardsFromCursor"}};
    return names;
}

// Zero is an active choice here, "MakesPlayerRun"; switching the feature off takes 2.
std::span<const EnumName> EnumTraits<Tavo::DoubleClickMovement>::Names() {
    static constexpr EnumName names[] = {{0, "MakesPlayerRun"}, {1, "RequiredToWalk"}, {2, "Disabled"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::DirectMovementType>::Names() {
    static constexpr EnumName names[] = {{0, "RelativeToCamera"}, {1, "TankControls"}};
    return names;
}

// The numbers are positions in the list and not direction counts: 1 means four directions and 2
// means eight.
std::span<const EnumName> EnumTraits<Tavo::LimitDirectMovement>::Names() {
    static constexpr EnumName names[] = {{0, "NoLimit"}, {1, "FourDirections"}, {2, "EightDirections"}};
    return names;
}

// "CustomInput" is 3 here and 1 in the DirectTouchScreen table, although both describe touch
// input.
std::span<const EnumName> EnumTraits<Tavo::FirstPersonTouchScreen>::Names() {
    static constexpr EnumName names[] = {{0, "TouchControlsTurningOnly"},
                                         {1, "OneTouchToMoveAndTurn"},
                                         {2, "OneTouchToTurnAndTwoTouchesToMove"},
                                         {3, "CustomInput"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::DirectTouchScreen>::Names() {
    static constexpr EnumName names[] = {{0, "DragBased"}, {1, "CustomInput"}};
    return names;
}

// The number is not the dimension: 2 is "ThreeD", while "TwoD" is 0. SceneSettings falls back on
// ThreeD when no perspective is known, so that fallback is not the zero entry.
std::span<const EnumName> EnumTraits<Tavo::CameraPerspective>::Names() {
    static constexpr EnumName names[] = {{0, "TwoD"}, {1, "TwoPointFiveD"}, {2, "ThreeD"}};
    return names;
}

// SceneSettings consults these values only together with TwoD. "ScreenSpace" and "Engine2D" both
// count as acting in screen space there, although their numbers, 1 and 3, are not adjacent, so a
// range test would wrongly take in "TopDown".
std::span<const EnumName> EnumTraits<Tavo::MovingTurning>::Names() {
    static constexpr EnumName names[] = {
        {0, "WorldSpace"}, {1, "ScreenSpace"}, {2, "TopDown"}, {3, "Engine2D"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::HotspotDetection>::Names() {
    static constexpr EnumName names[] = {{0, "MouseOver"}, {1, "PlayerVicinity"}, {2, "CustomScript"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::HotspotsInVicinity>::Names() {
    static constexpr EnumName names[] = {{0, "NearestOnly"}, {1, "CycleMultiple"}, {2, "ShowAll"}};
    return names;
}

// "Never" is 0 and "Always" is 1 here, while ShowDebugLogs has "Always" at 0 and "Never" at 2.
std::span<const EnumName> EnumTraits<Tavo::HotspotIconDisplay>::Names() {
    static constexpr EnumName names[] = {{0, "Never"},
                                         {1, "Always"},
                                         {2, "OnlyWhenHighlighting"},
                                         {3, "OnlyWhenFlashing"},
                                         {4, "ViaScriptOnly"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::HotspotIcon>::Names() {
    static constexpr EnumName names[] = {{0, "Texture"}, {1, "UseIcon"}};
    return names;
}

// The same two names appear in the MovingTurning table with their numbers swapped: there
// "WorldSpace" is 0 and "ScreenSpace" is 1.
std::span<const EnumName> EnumTraits<Tavo::ScreenWorld>::Names() {
    static constexpr EnumName names[] = {{0, "ScreenSpace"}, {1, "WorldSpace"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::ChooseSceneBy>::Names() {
    static constexpr EnumName names[] = {{0, "Number"}, {1, "Name"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::VolumeControl>::Names() {
    static constexpr EnumName names[] = {{0, "Sources"}, {1, "MixerGroups"}};
    return names;
}

// The numbers run from most output to least, the reverse of DebugWindowDisplays, where 0 is
// "Never" and higher numbers show the window in more places.
std::span<const EnumName> EnumTraits<Tavo::ShowDebugLogs>::Names() {
    static constexpr EnumName names[] = {{0, "Always"}, {1, "OnlyWarningsOrErrors"}, {2, "Never"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::DebugWindowDisplays>::Names() {
    static constexpr EnumName names[] = {{0, "Never"}, {1, "EditorOnly"}, {2, "EditorAndBuild"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::SimulateInputType>::Names() {
    static constexpr EnumName names[] = {{0, "Button"}, {1, "Axis"}};
    return names;
}

}  // namespace Engine
