/*
 * Ties the Action enums to the names that content may spell them by. Each EnumTraits
 * specialisation hands out a span over a constexpr table with static storage, so the span stays
 * valid for the whole program. The category table sits at namespace scope because
 * ActionCategoryName and the ActionCategory traits both read it.
 */
#include "tavo/actions/ActionEnums.h"

namespace Tavo {

namespace {

constexpr Engine::EnumName kCategoryNames[] = {
    {0, "ActionList"}, {1, "Camera"},    {2, "Character"}, {3, "Container"},   {4, "Dialogue"},
    {5, "Document"},   {6, "Engine"},    {7, "Hotspot"},   {8, "Input"},       {9, "Inventory"},
    {10, "Menu"},      {11, "Moveable"}, {12, "Object"},   {13, "Objective"},  {14, "Player"},
    {15, "Save"},      {16, "Scene"},    {17, "Sound"},    {18, "ThirdParty"}, {19, "Variable"},
    {20, "Custom"}};

}  // namespace

const char* ActionCategoryName(ActionCategory category) {
    // Matches by value and not by position: Camera (1) finds the second entry, while a cast 21
    // finds none and gives "".
    for (const Engine::EnumName& entry : kCategoryNames) {
        if (entry.value == static_cast<int>(category))
            return entry.name;
    }
    return "";
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::ResultAction>::Names() {
    static constexpr EnumName names[] = {{0, "Continue"}, {1, "Stop"}, {2, "Skip"}, {3, "RunCutscene"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::ActionListType>::Names() {
    static constexpr EnumName names[] = {{0, "PauseGameplay"}, {1, "RunInBackground"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::ActionListSource>::Names() {
    static constexpr EnumName names[] = {{0, "InScene"}, {1, "AssetFile"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::ActionCategory>::Names() {
    return Tavo::kCategoryNames;
}

}  // namespace Engine
