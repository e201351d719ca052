#pragma once
// The plain records that the settings asset lists: player entries, active inputs and soundtrack
// tracks. Their behaviour (spawning players, testing inputs, playing tracks) belongs to the
// subsystems that use them; here they are data.

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/scene/SceneTemplate.h"
#include "tavo/kernel/GameState.h"
#include "tavo/kernel/SettingsEnums.h"

namespace Tavo {

// One entry of the settings' player list, used when several player characters exist.
struct PlayerPrefab {
    Engine::AssetRef<Engine::SceneTemplate> playerOb;  // the player character template
    int ID = 0;
    bool isDefault = false;
    int startingSceneIndex = 0;
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    std::string startingSceneName;
    bool useSceneDefaultPlayerStart = true;
    int startingPlayerStartID = 0;  // constant ID of a PlayerStart

    void VisitFields(Engine::FieldVisitor& visitor);
};

// A named button that runs an action list.
struct ActiveInput {
    enum class ButtonType : int { OnButtonDown = 0, OnButtonUp = 1 };

    std::string label;
    int ID = 0;  // the lowest free ID from 1; given by Upgrade when missing
    std::string inputName;
    bool enabledOnStart = true;
    GameState gameState = GameState::Normal;
    Engine::AssetRef<Engine::Asset> actionListAsset;  // an ActionListAsset
    SimulateInputType inputType = SimulateInputType::Button;
    float axisThreshold = 0.2f;
    ButtonType buttonType = ButtonType::OnButtonDown;

    // Run-time state, not authored.
    bool isEnabled = false;

    bool IsEnabled() const { return isEnabled; }
    // Switches the input on or off. An input without an inputName could never fire, so switching
    // it on logs "Active input <ID> has no input name!" and leaves it off.
    void SetEnabled(bool state);
    const std::string& Label() const { return label; }
    // isEnabled = enabledOnStart.
    void SetDefaultState() { isEnabled = enabledOnStart; }
    // Gives every entry whose ID is below 1, or repeats an earlier entry's ID, the lowest free ID
    // from 1, so saved states (which are keyed by ID) reach the right entry.
    static void Upgrade(std::vector<ActiveInput>& inputs);

    void VisitFields(Engine::FieldVisitor& visitor);
};

// One track of a music or ambience track list.
struct MusicStorage {
    int ID = 0;  // unique within its list
    Engine::AssetRef<Engine::Asset> audioClip;
    float relativeVolume = 1.0f;

    void VisitFields(Engine::FieldVisitor& visitor);
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ActiveInput::ButtonType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
