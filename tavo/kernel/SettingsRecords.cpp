/*
 * Lists the fields of three settings records by name for a visitor, keeps active inputs from being
 * enabled without a name, and repairs their IDs. The on-start path runs Upgrade over the whole
 * list before it resets each entry's enabled flag.
 */
#include "tavo/kernel/SettingsRecords.h"

#include <set>
#include <string>

#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

void PlayerPrefab::VisitFields(Engine::FieldVisitor& v) {
    v.Field("playerOb", playerOb);
    v.Field("ID", ID);
    v.Field("isDefault", isDefault);
    v.Field("startingSceneIndex", startingSceneIndex);
    v.Field("chooseSceneBy", chooseSceneBy);
    v.Field("startingSceneName", startingSceneName);
    v.Field("useSceneDefaultPlayerStart", useSceneDefaultPlayerStart);
    v.Field("startingPlayerStartID", startingPlayerStartID);
}

void ActiveInput::SetEnabled(bool state) {
    if (state && inputName.empty()) {
        TavoDebug::LogWarning("Active input " + std::to_string(ID) + " has no input name!");
        isEnabled = false;
        return;
    }
    isEnabled = state;
}

// Collects every valid ID before changing any entry, so a new ID can't take one that a later entry
// still holds. With IDs 0, 2, 2, 1 the first becomes 3, the second keeps 2, the repeat becomes 4
// and the last keeps 1.
void ActiveInput::Upgrade(std::vector<ActiveInput>& inputs) {
    std::set<int> used;
    for (const ActiveInput& input : inputs) {
        if (input.ID >= 1)
            used.insert(input.ID);
    }
    std::set<int> seen;
    for (ActiveInput& input : inputs) {
        if (input.ID >= 1 && seen.insert(input.ID).second)
            continue;
        int id = 1;
        while (used.contains(id))
            ++id;
        input.ID = id;
        used.insert(id);
        seen.insert(id);
    }
}

// isEnabled is left out because it is run-time state, set again from enabledOnStart.
void ActiveInput::VisitFields(Engine::FieldVisitor& v) {
    v.Field("label", label);
    v.Field("ID", ID);
    v.Field("inputName", inputName);
    v.Field("enabledOnStart", enabledOnStart);
    v.Field("gameState", gameState);
    v.Field("actionListAsset", actionListAsset);
    v.Field("inputType", inputType);
    v.Field("axisThreshold", axisThreshold);
    v.Field("buttonType", buttonType);
}

void MusicStorage::VisitFields(Engine::FieldVisitor& v) {
    v.Field("ID", ID);
    v.Field("audioClip", audioClip);
    v.Field("relativeVolume", relativeVolume);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::ActiveInput::ButtonType>::Names() {
    // Static storage keeps the returned span valid after the call.
    static constexpr EnumName names[] = {{0, "OnButtonDown"}, {1, "OnButtonUp"}};
    return names;
}
}  // namespace Engine
