/*
 * Answers two questions about appear types and supplies, for the menu enumerations, the tables
 * that pair integers with names. Each Names() returns a span over a static array, so the span
 * stays valid after the call. The integers are written out by hand and have to match the
 * enumerators, so a new enumerator needs a row here too.
 */
#include "tavo/menus/MenuEnums.h"

namespace Tavo {

bool IsPausingAppearType(AppearType type) {
    // Manual, MouseOver, OnInputKey, OnInteraction, OnContainer, OnViewDocument.
    constexpr unsigned kPausingMask = 0x411B;
    // Bit n of the mask stands for the appear type with value n. For OnInputKey (3) the shifted
    // mask is 0x823, whose low bit is 1, so it pauses; for DuringConversation (2) it is 0x1046,
    // whose low bit is 0.
    const int value = static_cast<int>(type);
    // The range test runs first because shifting by a negative or too large count is undefined;
    // values outside 0 to 15 give false.
    return value >= 0 && value < 16 && (kPausingMask >> value) & 1u;
}

// All four also pause; MouseOver and OnInteraction pause but are not accepted here.
bool IsManualControlledAppearType(AppearType type) {
    return type == AppearType::Manual || type == AppearType::OnInputKey || type == AppearType::OnContainer ||
           type == AppearType::OnViewDocument;
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::MenuSource>::Names() {
    static constexpr EnumName names[] = {{0, "Native"}, {1, "UiTemplate"}, {2, "UiInScene"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::AppearType>::Names() {
    static constexpr EnumName names[] = {{0, "Manual"},
                                         {1, "MouseOver"},
                                         {2, "DuringConversation"},
                                         {3, "OnInputKey"},
                                         {4, "OnInteraction"},
                                         {5, "OnHotspot"},
                                         {6, "WhenSpeechPlays"},
                                         {7, "DuringGameplay"},
                                         {8, "OnContainer"},
                                         {9, "WhileLoading"},
                                         {10, "DuringCutscene"},
                                         {11, "WhileInventorySelected"},
                                         {12, "ExceptWhenPaused"},
                                         {13, "DuringGameplayAndConversations"},
                                         {14, "OnViewDocument"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::MenuTransition>::Names() {
    static constexpr EnumName names[] = {
        {0, "Fade"}, {1, "Pan"}, {2, "FadeAndPan"}, {3, "Zoom"}, {4, "None"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::PanDirection>::Names() {
    static constexpr EnumName names[] = {{0, "Up"}, {1, "Down"}, {2, "Left"}, {3, "Right"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::PanMovement>::Names() {
    static constexpr EnumName names[] = {{0, "Linear"}, {1, "Smooth"}, {2, "CustomCurve"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::UITransition>::Names() {
    static constexpr EnumName names[] = {{0, "None"}, {1, "GroupFade"}, {2, "CustomAnimation"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::TextAnchor>::Names() {
    // Values run row by row, so value = row * 3 + column: MiddleRight is 1 * 3 + 2 = 5.
    static constexpr EnumName names[] = {{0, "UpperLeft"},  {1, "UpperCenter"},  {2, "UpperRight"},
                                         {3, "MiddleLeft"}, {4, "MiddleCenter"}, {5, "MiddleRight"},
                                         {6, "LowerLeft"},  {7, "LowerCenter"},  {8, "LowerRight"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::Tavo_ShiftInventory>::Names() {
    static constexpr EnumName names[] = {{0, "ShiftPrevious"}, {1, "ShiftNext"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::ElementOrientation>::Names() {
    static constexpr EnumName names[] = {{0, "Horizontal"}, {1, "Vertical"}, {2, "Grid"}};
    return names;
}

}  // namespace Engine
