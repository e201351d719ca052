// The save shares of the runtime parts that exist so far. Each reads and writes only its own
// fields; a part that is missing in a game (no inventory, no objectives) gives and takes nothing.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/levelstorage/LevelStorage.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/objectives/RuntimeObjectives.h"
#include "tavo/save/SaveData.h"
#include "tavo/save/SaveSystem.h"
#include "tavo/variables/RuntimeVariables.h"
#include "tavo/variables/SavedText.h"

namespace Tavo {

namespace {

// Passes MainData to and from the state handler. Like the other shares it keeps no pointer between
// calls but asks KickStarter each time, so a part that appears, goes or is replaced needs no
// registration here.
class MainLoopSaveShare final : public ISaveShare {
public:
    std::string_view ShareName() const override { return "main loop"; }
    void Save(SaveData& data, PlayerData&) override {
        if (StateHandler* state = KickStarter::stateHandler())
            state->SaveMainData(data.mainData);
    }
    void Load(const SaveData& data, const PlayerData*, const SelectiveLoad&) override {
        if (StateHandler* state = KickStarter::stateHandler())
            state->LoadMainData(data.mainData);
    }
};

// Keeps the movement method as a plain integer in MainData, so the numeric values of the
// MovementMethod enumerators are part of the save format and must not be renumbered.
class MovementMethodSaveShare final : public ISaveShare {
public:
    std::string_view ShareName() const override { return "movement method"; }
    void Save(SaveData& data, PlayerData&) override {
        if (const SettingsManager* settings = KickStarter::settingsManager())
            data.mainData.movementMethod = static_cast<int>(settings->movementMethod);
    }
    void Load(const SaveData& data, const PlayerData*, const SelectiveLoad&) override {
        SettingsManager* settings = KickStarter::settingsManager();
        if (!settings)
            return;
        // Checked before the cast, since a cast would accept any integer. A saved 0 to 5 is
        // applied; -1 or 6 is reported and the setting stays as it was.
        if (data.mainData.movementMethod < 0 || data.mainData.movementMethod > 5) {
            TavoDebug::LogWarning("The save's movement method " +
                                  std::to_string(data.mainData.movementMethod) +
                                  " is not known; the current one is kept.");
            return;
        }
        settings->movementMethod = static_cast<MovementMethod>(data.mainData.movementMethod);
    }
};

// ID + ":" + "1" or "0" per active input, joined by "|".
class ActiveInputsSaveShare final : public ISaveShare {
public:
    std::string_view ShareName() const override { return "active inputs"; }
    void Save(SaveData& data, PlayerData&) override {
        const SettingsManager* settings = KickStarter::settingsManager();
        if (!settings)
            return;
        std::string text;
        for (const ActiveInput& input : settings->activeInputs) {
            if (!text.empty())
                text += '|';
            // Inputs 2 (enabled) and 7 (disabled) give "2:1|7:0". The separator goes in front of
            // each piece but the first, so there is no trailing one.
            text += std::to_string(input.ID) + ":" + (input.IsEnabled() ? "1" : "0");
        }
        data.mainData.activeInputsData = text;
    }
    void Load(const SaveData& data, const PlayerData*, const SelectiveLoad&) override {
        SettingsManager* settings = KickStarter::settingsManager();
        const std::string& text = data.mainData.activeInputsData;
        // An empty text changes nothing, so the inputs keep their present state instead of being
        // switched off.
        if (!settings || text.empty())
            return;
        // Pieces and fields are string views, so the saved text they come from must outlive the
        // loop; it does, being held by reference from the save data.
        for (std::string_view piece : SplitSavedText(text, '|')) {
            const std::vector<std::string_view> fields = SplitSavedText(piece, ':');
            int id = 0;
            // The size is tested first because fields[0] and fields[1] are read afterwards. "4"
            // and "x:1" are skipped with a warning, and the remaining pieces are still applied.
            if (fields.size() < 2 || !ParseSavedInt(fields[0], id)) {
                WarnSkippedPiece("active input data", piece, text, "it is not ID:state");
                continue;
            }
            // Matching goes by ID and not by position, so reordering the inputs in the settings
            // does not upset old saves. An ID no longer in the settings is passed over silently,
            // and an input the text does not name keeps its state.
            for (ActiveInput& input : settings->activeInputs) {
                // Only the exact text "1" enables; any other second field disables.
                if (input.ID == id)
                    input.SetEnabled(fields[1] == "1");
            }
        }
    }

private:
    // Returns true only when the whole text is one integer that fits. On false, `out` may already
    // have been written, so callers must not use it.
    static bool ParseSavedInt(std::string_view text, int& out) {
        try {
            std::size_t used = 0;
            out = std::stoi(std::string(text), &used);
            // stoi stops at the first character it cannot use: "12x" yields 12 with two of three
            // characters used, and is refused here.
            return used == text.size();
        } catch (...) {
            // stoi throws for text without a leading number and for values outside int; both count
            // as a piece that does not parse, so a damaged save cannot end the load with an
            // exception.
            return false;
        }
    }
};

// Saves the time scale through the reading interface but restores it through IInputControl, so a
// player input that offers only the first is saved and never changed by a load.
class PlayerInputSaveShare final : public ISaveShare {
public:
    std::string_view ShareName() const override { return "player input"; }
    void Save(SaveData& data, PlayerData&) override {
        if (const auto* input = KickStarter::playerInput<IPlayerInput>())
            data.mainData.timeScale = input->GetTimeScale();
    }
    void Load(const SaveData& data, const PlayerData*, const SelectiveLoad&) override {
        // The cast gives null both when there is no player input and when it does not implement
        // IInputControl, so one test covers both.
        auto* control = dynamic_cast<IInputControl*>(KickStarter::playerInput<IPlayerInput>());
        if (!control)
            return;
        // A scale that is not a positive number would stop or break the game clock.
        const float scale = data.mainData.timeScale;
        // The finite test is needed besides the comparison because infinity is also greater than
        // 0. A saved 0.5 is kept, while 0, -2, NaN and infinity become 1.
        control->SetTimeScale(std::isfinite(scale) && scale > 0.0f ? scale : 1.0f);
    }
};

// Splits the inventory over two places: one part in MainData, which is common to the save, and the
// item text in the current player's record.
class InventorySaveShare final : public ISaveShare {
public:
    std::string_view ShareName() const override { return "inventory"; }
    void Save(SaveData& data, PlayerData& player) override {
        if (const RuntimeInventory* inventory = KickStarter::runtimeInventory<RuntimeInventory>()) {
            inventory->SaveMainData(data.mainData);
            player.inventoryData = inventory->GetInventoryData();
        }
    }
    void Load(const SaveData& data, const PlayerData* player, const SelectiveLoad& which) override {
        RuntimeInventory* inventory = KickStarter::runtimeInventory<RuntimeInventory>();
        // With loadInventory off neither part is read, so the running inventory is not left half
        // replaced.
        if (!inventory || !which.loadInventory)
            return;
        // A save without a record for this player is handled as an empty item text, not skipped,
        // and the MainData part is still loaded after it.
        inventory->AssignInventoryData(player ? player->inventoryData : std::string());
        inventory->LoadMainData(data.mainData);
    }
};

// Covers the current player's objectives only. The global ones travel in MainData through
// RuntimeObjectives::SaveGlobalObjectives and AssignGlobalObjectives, which are not called here.
class ObjectivesSaveShare final : public ISaveShare {
public:
    std::string_view ShareName() const override { return "objectives"; }
    void Save(SaveData&, PlayerData& player) override {
        if (const RuntimeObjectives* objectives = KickStarter::runtimeObjectives<RuntimeObjectives>())
            player.playerObjectivesData = objectives->SavePlayerObjectives();
    }
    void Load(const SaveData&, const PlayerData* player, const SelectiveLoad& which) override {
        RuntimeObjectives* objectives = KickStarter::runtimeObjectives<RuntimeObjectives>();
        // Objectives follow the loadInventory choice. Without a player record the empty text
        // clears the player list and the selection, so objectives from the game in progress do not
        // carry over into the loaded one.
        if (objectives && which.loadInventory)
            objectives->AssignPlayerObjectives(player ? player->playerObjectivesData : std::string());
    }
};

class VariablesSaveShare final : public ISaveShare {
public:
    std::string_view ShareName() const override { return "variables"; }
    void Save(SaveData& data, PlayerData&) override {
        if (RuntimeVariables* variables = KickStarter::runtimeVariables<RuntimeVariables>())
            variables->SaveMainData(data.mainData);
    }
    void Load(const SaveData& data, const PlayerData*, const SelectiveLoad& which) override {
        RuntimeVariables* variables = KickStarter::runtimeVariables<RuntimeVariables>();
        // With loadVariables off the variables keep their running values, although the save still
        // holds others.
        if (variables && which.loadVariables)
            variables->LoadMainData(data.mainData);
    }
};

// Stores the asset manager's own text unchanged in MainData. No selective choice is consulted, so
// the running lists are loaded whenever the manager exists.
class RunningListsSaveShare final : public ISaveShare {
public:
    std::string_view ShareName() const override { return "running lists"; }
    void Save(SaveData& data, PlayerData&) override {
        if (ActionListAssetManager* lists = KickStarter::actionListAssetManager<ActionListAssetManager>())
            data.mainData.activeAssetLists = lists->GetSaveData();
    }
    void Load(const SaveData& data, const PlayerData*, const SelectiveLoad&) override {
        if (ActionListAssetManager* lists = KickStarter::actionListAssetManager<ActionListAssetManager>())
            lists->LoadData(data.mainData.activeAssetLists);
    }
};

// The four menu texts: locks, visibility, element visibility and journal pages.
class MenusSaveShare final : public ISaveShare {
public:
    std::string_view ShareName() const override { return "menus"; }
    void Save(SaveData& data, PlayerData&) override {
        if (const PlayerMenus* menus = KickStarter::playerMenus<PlayerMenus>())
            menus->SaveMainData(data.mainData);
    }
    // Menu state has no selective switch here: it is loaded even when inventory, variables or
    // scene objects are left out.
    void Load(const SaveData& data, const PlayerData*, const SelectiveLoad&) override {
        if (PlayerMenus* menus = KickStarter::playerMenus<PlayerMenus>())
            menus->LoadMainData(data.mainData);
    }
};

// The remember components on objects that survive scene changes (not players); the scenes' own
// records are the save's scene part.
class PersistentObjectsSaveShare final : public ISaveShare {
public:
    std::string_view ShareName() const override { return "persistent objects"; }
    void Save(SaveData& data, PlayerData&) override {
        if (const LevelStorage* storage = KickStarter::levelStorage<LevelStorage>())
            data.mainData.persistentScriptData = storage->SavePersistentData();
    }
    void Load(const SaveData& data, const PlayerData*, const SelectiveLoad& which) override {
        const LevelStorage* storage = KickStarter::levelStorage<LevelStorage>();
        // Follows the same loadSceneObjects choice that a caller uses to leave scene objects
        // alone, so surviving objects are then not reset either.
        if (storage && which.loadSceneObjects)
            storage->LoadPersistentData(data.mainData.persistentScriptData);
    }
};

// The remember components on the current player's object (its record's playerScriptData).
class PlayerRemembersSaveShare final : public ISaveShare {
public:
    std::string_view ShareName() const override { return "player's remembered parts"; }
    void Save(SaveData&, PlayerData& player) override {
        const LevelStorage* storage = KickStarter::levelStorage<LevelStorage>();
        // The object is fetched in the condition and both pointers are tested, because
        // SavePlayerData takes a reference. If either is absent, the record's playerScriptData
        // stays as it was.
        if (const Engine::SceneObject* object = CurrentPlayerObject(); storage && object)
            player.playerScriptData = storage->SavePlayerData(*object);
    }
    void Load(const SaveData&, const PlayerData* player, const SelectiveLoad& which) override {
        const LevelStorage* storage = KickStarter::levelStorage<LevelStorage>();
        const Engine::SceneObject* object = CurrentPlayerObject();
        // Here a missing player record means nothing is loaded, unlike inventory and objectives,
        // which take an empty text instead.
        if (storage && object && player && which.loadPlayer)
            storage->LoadPlayerData(*object, player->playerScriptData);
    }

private:
    static const Engine::SceneObject* CurrentPlayerObject() {
        // IPlayer gives no scene object itself, so the cast goes across to the Component side of
        // the same object. It is null when there is no player or the player is not a component.
        const auto* component = dynamic_cast<const Engine::Component*>(KickStarter::player<IPlayer>());
        return component ? &component->GetSceneObject() : nullptr;
    }
};

}  // namespace

// Makes a new set of shares on each call and hands their ownership to the caller. A new share has
// to be added here with an order value, or its fields are neither saved nor loaded by this set.
std::vector<BuiltInSaveShare> MakeBuiltInSaveShares() {
    std::vector<BuiltInSaveShare> shares;
    // Pushed one at a time because an initialiser list would copy its elements, and a unique_ptr
    // cannot be copied.
    shares.push_back({SaveShareOrder::MainLoop, std::make_unique<MainLoopSaveShare>()});
    shares.push_back({SaveShareOrder::MovementMethod, std::make_unique<MovementMethodSaveShare>()});
    shares.push_back({SaveShareOrder::ActiveInputs, std::make_unique<ActiveInputsSaveShare>()});
    shares.push_back({SaveShareOrder::PlayerInput, std::make_unique<PlayerInputSaveShare>()});
    shares.push_back({SaveShareOrder::Inventory, std::make_unique<InventorySaveShare>()});
    shares.push_back({SaveShareOrder::Objectives, std::make_unique<ObjectivesSaveShare>()});
    shares.push_back({SaveShareOrder::Variables, std::make_unique<VariablesSaveShare>()});
    shares.push_back({SaveShareOrder::Menus, std::make_unique<MenusSaveShare>()});
    shares.push_back({SaveShareOrder::RunningLists, std::make_unique<RunningListsSaveShare>()});
    shares.push_back({SaveShareOrder::LevelStorage, std::make_unique<PersistentObjectsSaveShare>()});
    // The offset gives the player's remembered parts an order value of their own, above that of
    // the persistent objects, though both work through LevelStorage.
    shares.push_back({SaveShareOrder::LevelStorage + 10, std::make_unique<PlayerRemembersSaveShare>()});
    return shares;
}

}  // namespace Tavo
