// Saving and loading the running game: every part's state comes back, broken files change nothing,
// failed writes keep the previous save, the autosave waits for the saving lock.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/FileFaults.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/levelstorage/Remember.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/objectives/ObjectiveState.h"
#include "tavo/objectives/RuntimeObjectives.h"
#include "tavo/save/SaveShare.h"
#include "tavo/save/SaveText.h"
#include "tavo/save/format/FileFormatHandler.h"
#include "tavo/save/format/SaveJsonFastReader.h"
#include "tavo/scenes/SceneChanger.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"
#include "tavo/variables/RuntimeVariables.h"
#include "tests/tavo/save/SaveTestSupport.h"
#include "tests/tavo/scenes/ScenesTestSupport.h"

namespace {

using namespace Tavo;
using TavoTest::SaveGameFixture;

// Changes the running game through its runtime parts, saves, changes it again, loads, and compares
// variables, items, objectives, input and events with what was saved. Saves go through SaveInto
// where the test needs the file finished, and through SaveGame directly where the time before the
// write ends is the subject. Loads need frames afterwards, more of them when the scene must
// change. BuildSaveText gives the whole state as one text, which catches differences the single
// checks don't name.
class SaveFlowTest : public SaveGameFixture {
protected:
    // The variable has to exist, as the result is dereferenced without a test.
    static GVar& Var(int id) { return *GlobalVariables::GetVariable(id); }
    static RuntimeInventory& Inventory() { return *KickStarter::runtimeInventory<RuntimeInventory>(); }
    static RuntimeObjectives& Objectives() { return *KickStarter::runtimeObjectives<RuntimeObjectives>(); }
    static ActiveInput& MenuInput() { return KickStarter::settingsManager()->activeInputs.at(0); }

    // Gives several parts a recognisable value. The texts contain "|", "||" and ":", which the
    // save text also uses as separators, so a value that is not escaped would break on the way
    // back.
    void SetStateA() {
        Var(3).SetIntegerValue(7);
        Var(4).SetTextValue("left || right: a|b");
        KickStarter::runtimeVariables<RuntimeVariables>()->SetCustomToken(2, "token|text");
        Inventory().Add(1, 3);
        Inventory().Add(0);
        Objectives().SetObjectiveState(1, 0, false);
        MenuInput().SetEnabled(false);
        KickStarter::playerInput<PlayerInput>()->SetTimeScale(0.5f);
        KickStarter::stateHandler()->SetCursorSystem(false);
    }
    void SaveInto(int saveID, const std::string& label = {}) {
        // An empty label turns the label update off and leaves the naming to the save system.
        // FinishSaving then waits for the write, so callers can read the file as soon as this
        // returns.
        Saves().SaveGame(saveID, !label.empty(), label);
        FinishSaving();
    }
    // Builds the text without writing a file, so two states can be compared as strings.
    std::string Snapshot() { return Saves().BuildSaveText(); }
};

// A part added later, with nothing in the save system knowing it.
class SaveFlowOutsideShare final : public ISaveShare {
public:
    std::vector<std::string> calls;
    std::string_view ShareName() const override { return "outside"; }
    // Notes whether the variables were already in the data at this moment, which shows the share's
    // place in the order and not just that it was called.
    void Save(SaveData& data, PlayerData& player) override {
        calls.push_back("Save, player " + std::to_string(player.playerID) + ", variables " +
                        (data.mainData.runtimeVariablesData.empty() ? "missing" : "written"));
    }
    // The player may be null, which is noted as "none" instead of being dereferenced.
    void Load(const SaveData& data, const PlayerData* player, const SelectiveLoad&) override {
        calls.push_back("Load, player " + std::string(player ? std::to_string(player->playerID) : "none") +
                        ", variables " + (data.mainData.runtimeVariablesData.empty() ? "missing" : "read"));
    }
};

TEST_F(SaveFlowTest, AShareRegisteredFromOutsideSavesAndLoadsInItsOrder) {
    SaveFlowOutsideShare share;
    // The order value places the share after the menus. The variables must have been handled
    // before it, or the calls would read "missing".
    Saves().RegisterShare(share, SaveShareOrder::Menus + 50);
    SaveInto(1);
    Saves().LoadGame(1);
    RunFrames(2);
    // The share is a local object and must be taken out before it is destroyed. The second save
    // below would add a third call if it were still registered.
    Saves().UnregisterShare(share);
    Saves().SaveGame(2);
    FinishSaving();
    EXPECT_EQ(share.calls, (std::vector<std::string>{"Save, player 0, variables written",
                                                     "Load, player 0, variables read"}));
}

// A remember component made outside level storage (as RememberMoveable is): it remembers a count.
class SaveFlowCounterRemember final : public Remember {
public:
    int count = 0;
    std::string SaveData() override {
        RememberRecord record = NewRecord();
        record.Set("count", count);
        return record.Text();
    }
    // If the text does not give a readable record, count keeps the value it had.
    void LoadData(const std::string& stringData) override {
        if (std::optional<RememberRecord> record = ReadRecord(stringData, "CounterData", {"count"}))
            record->Get("count", count);
    }
};

TEST_F(SaveFlowTest, ARememberComponentFromElsewhereOnAnObjectThatSurvivesComesBackWithTheSave) {
    Engine::World& world = Engine::World::Instance();
    Engine::SceneObject* lantern = world.CreateObject("Lantern");
    // The object stays outside the open scene's content, so the save has to find its component by
    // another way than the scene's own objects.
    world.MarkSurvivesSceneChanges(lantern);
    auto* counter = lantern->AddComponent<SaveFlowCounterRemember>();
    // The saved record is matched to its component by this ID.
    counter->constantID = 7700;
    counter->count = 4;
    SaveInto(1);
    // Differs from the saved 4, so the final check shows that the load wrote to the surviving
    // object.
    counter->count = 9;
    Saves().LoadGame(1);
    RunFrames(2);
    EXPECT_EQ(counter->count, 4);
}

TEST_F(SaveFlowTest, ThePlayersRememberedPartsComeBackWhenKeptInTheTemplate) {
    Engine::World& world = Engine::World::Instance();
    Engine::SceneObject* hero = world.CreateObject("Hero");
    KickStarter::SetPlayer(hero->AddComponent<ScenesTest::StandInPlayer>());
    Engine::SceneObject* satchel = world.CreateObject("Satchel");
    satchel->SetParent(hero);
    auto* kept = satchel->AddComponent<SaveFlowCounterRemember>();
    kept->constantID = 7801;
    // This flag separates the two children. The satchel's count returns to 2, while the badge,
    // without the flag, is skipped with a warning and stays at 9.
    kept->retainInPrefab = true;
    kept->count = 2;
    Engine::SceneObject* badge = world.CreateObject("Badge");
    badge->SetParent(hero);
    auto* notKept = badge->AddComponent<SaveFlowCounterRemember>();
    notKept->constantID = 7802;
    notKept->count = 5;
    Engine::ScopedLogCapture log;
    SaveInto(1);
    EXPECT_TRUE(log.Contains("Could not save GameObject Badge because 'Retain in prefab?' is not checked!"));
    kept->count = 8;
    notKept->count = 9;
    Saves().LoadGame(1);
    RunFrames(2);
    EXPECT_EQ(kept->count, 2);
    EXPECT_EQ(notKept->count, 9);
    // KickStarter would otherwise go on pointing at this test's player.
    KickStarter::SetPlayer(nullptr);
}

TEST_F(SaveFlowTest, TheMenusLocksComeBackWithTheSave) {
    auto* notes = dynamic_cast<Menu*>(KickStarter::playerMenus<PlayerMenus>()->GetMenuWithName("Notes"));
    ASSERT_NE(notes, nullptr);
    notes->isLocked = true;
    SaveInto(1);
    // Unlocked after the save, so the lock found at the end comes from the file.
    notes->isLocked = false;
    Saves().LoadGame(1);
    RunFrames(2);
    EXPECT_TRUE(notes->isLocked);
}

TEST_F(SaveFlowTest, SaveAndLoadInTheSameSceneGiveBackEveryPart) {
    SetStateA();
    SaveInto(1, "Before || the door");
    EXPECT_EQ(Events(), (std::vector<std::string>{"OnBeforeSaving", "OnFinishSaving"}));
    ASSERT_TRUE(std::filesystem::exists(SlotPath(1)));
    // Taken after the save, which stores the open scene's objects into level storage.
    const std::string before = Snapshot();

    // Each part set by SetStateA is moved away from its saved value, so a part that is not
    // restored shows up below.
    Var(3).SetIntegerValue(99);
    Var(4).SetTextValue("changed");
    KickStarter::runtimeVariables<RuntimeVariables>()->SetCustomToken(2, "other");
    Inventory().Remove(1);
    Inventory().Remove(0);
    Objectives().SetObjectiveState(1, 1, false);
    MenuInput().SetEnabled(true);
    KickStarter::playerInput<PlayerInput>()->SetTimeScale(1.0f);
    KickStarter::stateHandler()->SetCursorSystem(true);
    // Shows that the changes reach the save text. Without a difference here, the equal snapshots
    // at the end would prove nothing.
    ASSERT_NE(Snapshot(), before);

    ClearEvents();
    Saves().LoadGame(1);
    RunFrames(2);
    EXPECT_EQ(Events(), (std::vector<std::string>{"OnBeforeLoading", "OnFinishLoading"}));
    EXPECT_EQ(Var(3).IntegerValue(), 7);
    EXPECT_EQ(Var(4).TextValue(), "left || right: a|b");
    EXPECT_EQ(Inventory().GetCount(1), 3);
    EXPECT_TRUE(Inventory().IsCarryingItem(0));
    ASSERT_NE(Objectives().GetObjectiveState(1), nullptr);
    EXPECT_EQ(Objectives().GetObjectiveState(1)->ID, 0);
    EXPECT_FALSE(MenuInput().IsEnabled());
    EXPECT_EQ(Saves().loadingGame, LoadingGame::No);
    // Compares the complete state, including parts without a check of their own above.
    EXPECT_EQ(Snapshot(), before);
    // The label with "||" survives, and the options remember the last save.
    Saves().GatherSaveFiles();
    ASSERT_NE(Saves().GetSaveFile(1), nullptr);
    EXPECT_EQ(Saves().GetSaveFile(1)->label, "Before || the door");
    EXPECT_EQ(Opts().GetLastSaveID(), 1);
}

TEST_F(SaveFlowTest, LoadFromAnotherSceneGoesThroughTheSceneChanger) {
    Var(3).SetIntegerValue(5);
    SaveInto(2);
    // The save was made in "Start", so loading it from here has to change the scene first.
    ASSERT_TRUE(OpenScene("Second"));
    RunFrames(2);
    Var(3).SetIntegerValue(0);
    ClearEvents();
    Saves().LoadGame(2);
    // LoadGame returns with the scene change still ahead, and the variable is restored during the
    // frames below.
    EXPECT_EQ(Saves().loadingGame, LoadingGame::InNewScene);
    RunFrames(5);
    ASSERT_NE(Engine::World::Instance().GetActiveScene(), nullptr);
    EXPECT_EQ(Engine::World::Instance().GetActiveScene()->GetName(), "Start");
    EXPECT_EQ(Var(3).IntegerValue(), 5);
    EXPECT_EQ(Saves().loadingGame, LoadingGame::No);
    EXPECT_EQ(Events(), (std::vector<std::string>{"OnBeforeLoading", "OnFinishLoading"}));
}

// Every broken file fails with OnFailLoading, names the file, changes nothing in the game and is
// left on the disk as it was.
TEST_F(SaveFlowTest, BrokenFilesFailAndChangeNothing) {
    Var(3).SetIntegerValue(5);
    SaveInto(1);
    // A sound save serves as the source for the cut texts, so they differ from a working file in
    // one respect.
    const std::string good = ReadWhole(SlotPath(1));
    const std::string binary = "Binary" + std::string("VFNCAQ==");
    // The label tells the cases apart in a failure. In the texts, "||" divides the game half from
    // the scene records, so damage is placed before, at and after it. Cutting four characters from
    // the front removes the "Json" that names the format. The last case is readable but asks for
    // scene 9, so the load has to check the scene before it changes anything.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"cut before the divider", good.substr(0, good.find("||") / 2)},
        {"cut inside the record", good.substr(0, good.size() / 3) + "||"},
        {"not a save", "hello world"},
        {"no method", good.substr(4)},
        {"another record", "Json{\"name\":\"x\"}||"},
        {"wrong types", "Json{\"mainData\":{\"currentPlayerID\":\"seven\"}}||"},
        {"binary too short", binary + "||"},
        {"bad xml", "<?xml version=\"1.0\"?><SaveData><mainData>||"},
        {"scene records that cannot be read", good.substr(0, good.find("||") + 2) + "{\"sceneNumber\":"},
        {"scene that is not in the build",
         "Json{\"mainData\":{\"currentPlayerID\":0},\"playerData\":[{\"playerID\":0,\"currentScene\":9}]}||"},
    };
    // Different from the 5 in the good save, so a load that applied part of a damaged file would
    // be noticed.
    Var(3).SetIntegerValue(42);
    const std::string running = Snapshot();
    for (const Case& c : cases) {
        WriteWhole(SlotPath(3), c.text);
        // The file was written behind the save system's back, so the list must be rebuilt before
        // slot 3 can be loaded.
        Saves().GatherSaveFiles();
        ClearEvents();
        Engine::ScopedLogCapture log;
        Saves().LoadGame(3);
        RunFrames(1);
        // OnBeforeLoading is absent: the file is judged before the load is announced.
        EXPECT_EQ(Events(), (std::vector<std::string>{"OnFailLoading"})) << c.what;
        EXPECT_TRUE(log.Contains("Save Test_3.savj")) << c.what;
        EXPECT_EQ(Var(3).IntegerValue(), 42) << c.what;
        EXPECT_EQ(Saves().loadingGame, LoadingGame::No) << c.what;
        EXPECT_EQ(ReadWhole(SlotPath(3)), c.text) << c.what;
    }
    EXPECT_EQ(Snapshot(), running);
    // A folder where a file should be is left out of the list.
    std::filesystem::remove(SlotPath(3));
    // A folder with a save's name must not become an entry, and it must not keep slot 1 out of the
    // list either.
    std::filesystem::create_directory(SlotPath(3));
    Saves().GatherSaveFiles();
    EXPECT_EQ(Saves().GetSaveFile(3), nullptr);
    EXPECT_NE(Saves().GetSaveFile(1), nullptr);
}

TEST_F(SaveFlowTest, AFailedWriteKeepsThePreviousSave) {
    Var(3).SetIntegerValue(1);
    SaveInto(1);
    const std::string first = ReadWhole(SlotPath(1));
    // Each step of writing a file fails once in turn, from opening to the final rename, so no
    // point of failure may damage the earlier save.
    for (Engine::FileStep step : {Engine::FileStep::Open, Engine::FileStep::Write, Engine::FileStep::Flush,
                                  Engine::FileStep::Rename}) {
        Var(3).SetIntegerValue(2);
        ClearEvents();
        {
            // The fault reports a full disk and stays in force until FinishSaving returns, because
            // the write may still be under way when SaveGame comes back.
            Engine::ScopedFileFault fault(step, ENOSPC);
            Saves().SaveGame(1);
            FinishSaving();
        }
        EXPECT_EQ(Events(), (std::vector<std::string>{"OnBeforeSaving", "OnFailSaving"}));
        // The bytes are compared, so even a partial overwrite of the earlier save would show.
        EXPECT_EQ(ReadWhole(SlotPath(1)), first);
    }
    // Neither the saved 1 nor the 2 of the failed attempts, so the load must supply the value.
    Var(3).SetIntegerValue(0);
    Saves().LoadGame(1);
    RunFrames(1);
    EXPECT_EQ(Var(3).IntegerValue(), 1);
}

TEST_F(SaveFlowTest, TheAutosaveWaitsForTheSavingLock) {
    auto* menus = KickStarter::playerMenus<PlayerMenus>();
    ASSERT_NE(menus, nullptr);
    // With saving locked, the autosave is remembered as owed instead of being written or dropped.
    menus->SetLockSave(true);
    Saves().SaveAutoSave();
    FinishSaving();
    EXPECT_TRUE(Saves().IsAutosaveOwed());
    EXPECT_FALSE(std::filesystem::exists(SlotPath(0)));
    // Frames alone don't release it; slot 0 stays empty as long as the lock holds.
    RunFrames(3);
    EXPECT_FALSE(std::filesystem::exists(SlotPath(0)));
    menus->SetLockSave(false);
    // One frame after the lock is lifted is enough to start the owed save.
    RunFrames(1);
    FinishSaving();
    EXPECT_FALSE(IsSavingLocked(nullptr, true));
    EXPECT_FALSE(Saves().IsAutosaveOwed());
    EXPECT_TRUE(std::filesystem::exists(SlotPath(0)));
    Saves().GatherSaveFiles();
    ASSERT_NE(Saves().GetSaveFile(0), nullptr);
    // The label is checked by its beginning, as text may follow the word.
    EXPECT_TRUE(Saves().GetSaveFile(0)->label.starts_with("Autosave"));
    EXPECT_EQ(Saves().GetSaveFile(0)->updatedTime, 0);
}

TEST_F(SaveFlowTest, NewSavesTheLimitAndDeleting) {
    // The autosave counts towards this limit: two new saves and one autosave fill it.
    KickStarter::settingsManager()->maxSaves = 3;
    Saves().SaveNewGame();
    FinishSaving();
    Saves().SaveNewGame();
    FinishSaving();
    Saves().SaveAutoSave();
    FinishSaving();
    // The argument decides whether the autosave is counted, giving 3 with it and 2 without.
    EXPECT_EQ(Saves().GetNumSaves(true), 3);
    EXPECT_EQ(Saves().GetNumSaves(false), 2);
    ClearEvents();
    Saves().SaveNewGame();
    // At the limit the request fails before OnBeforeSaving is raised.
    EXPECT_EQ(Events(), (std::vector<std::string>{"OnFailSaving"}));
    // Overwriting an existing save still works.
    Saves().SaveGame(2);
    FinishSaving();
    EXPECT_EQ(Events(), (std::vector<std::string>{"OnFailSaving", "OnBeforeSaving", "OnFinishSaving"}));
    EXPECT_EQ(Opts().GetLastSaveID(), 2);
    // Slot 2 was the last save used, so deleting it also resets the remembered ID to -1.
    // ContinueGame then has nothing to go on, although slot 1 still exists.
    Saves().DeleteSave(2);
    EXPECT_FALSE(std::filesystem::exists(SlotPath(2)));
    EXPECT_EQ(Opts().GetLastSaveID(), -1);
    EXPECT_FALSE(Saves().ContinueGame());
    // The new save takes the freed ID 2.
    Saves().SaveNewGame();
    FinishSaving();
    EXPECT_TRUE(std::filesystem::exists(SlotPath(2)));
}

TEST_F(SaveFlowTest, ProfilesKeepTheirOwnSavesAndOptions) {
    KickStarter::settingsManager()->useProfiles = true;
    // Options are read again now that profiles are in use, so the volume set below belongs to the
    // active profile.
    Opts().LoadPrefs();
    Opts().SetMusicVolume(0.25f);
    SaveInto(1);
    // The name ends in the save ID followed by the profile ID: save 1 of profile 0.
    EXPECT_TRUE(std::filesystem::exists(folder / "Save Test_1_0.savj"));
    // Creating a profile also makes it active. Its list starts empty, and the next save into slot
    // 1 gets a file of its own.
    const int second = Opts().CreateProfile("Second player");
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Saves().GetNumSaves(), 0);
    SaveInto(1);
    EXPECT_TRUE(std::filesystem::exists(folder / "Save Test_1_1.savj"));
    EXPECT_EQ(Opts().GetNumProfiles(), 2);
    EXPECT_TRUE(Opts().DoesProfileNameExist("Second player"));
    EXPECT_TRUE(Opts().SwitchProfileID(0));
    EXPECT_FLOAT_EQ(Opts().GetMusicVolume(), 0.25f);
    // Removes the saves of profile 1 along with it and leaves the file of profile 0, which has the
    // same save ID.
    Saves().DeleteProfileID(1);
    EXPECT_FALSE(std::filesystem::exists(folder / "Save Test_1_1.savj"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Save Test_1_0.savj"));
    EXPECT_EQ(Opts().GetNumProfiles(), 1);
    // A 51st profile is refused.
    for (int i = 0; i < Options::maxProfiles; ++i)
        Opts().CreateProfile();
    // One profile existed before the loop, so its last call already met the limit and the count
    // stops at maxProfiles.
    EXPECT_EQ(Opts().GetNumProfiles(), Options::maxProfiles);
    EXPECT_EQ(Opts().CreateProfile("one too many"), -1);
    EXPECT_FALSE(Opts().DoesProfileNameExist("one too many"));
}

TEST_F(SaveFlowTest, VolumesIgnoreNegativeValues) {
    Opts().SetSFXVolume(0.5f);
    // A negative volume is ignored and not raised to 0, so the earlier 0.5 stays.
    Opts().SetSFXVolume(-0.5f);
    EXPECT_FLOAT_EQ(Opts().GetSFXVolume(), 0.5f);
}

}  // namespace

namespace {

TEST_F(SaveFlowTest, TheKeyValueHandlerKeepsSavesInTheStore) {
    Tavo::SaveFileHandler_KeyStore keyStore;
    // The handler is a local object, so the override is cleared at the end of the test. Until then
    // saves go through the store.
    Tavo::SaveSystem::SetSaveFileHandlerOverride(&keyStore);
    Var(3).SetIntegerValue(8);
    SaveInto(4);
    EXPECT_FALSE(std::filesystem::exists(SlotPath(4)));
    // The save's timestamp key is found in the preferences file, while no file exists for the
    // slot.
    EXPECT_NE(ReadWhole(folder / "TavoPrefs.json").find("Save Test_4_timestamp"), std::string::npos);
    Var(3).SetIntegerValue(0);
    Saves().LoadGame(4);
    RunFrames(1);
    EXPECT_EQ(Var(3).IntegerValue(), 8);
    Saves().DeleteSave(4);
    EXPECT_EQ(Saves().GetSaveFile(4), nullptr);
    Tavo::SaveSystem::SetSaveFileHandlerOverride(nullptr);
}

}  // namespace

namespace {

TEST_F(SaveFlowTest, ASelectiveLoadLeavesTheOtherPartsAlone) {
    Var(3).SetIntegerValue(3);
    Inventory().Add(1, 2);
    SaveInto(1);
    Var(3).SetIntegerValue(30);
    // Adds to the 2 carried at the save, making 7. The load leaves the inventory out, so 7 remains
    // while the variable goes from 30 back to 3.
    Inventory().Add(1, 5);
    Tavo::SelectiveLoad which;
    which.loadInventory = false;
    // The choice must be set before LoadGame, which uses it for the load.
    Saves().SetSelectiveLoadOptions(which);
    Saves().LoadGame(1);
    RunFrames(1);
    EXPECT_EQ(Var(3).IntegerValue(), 3);
    EXPECT_EQ(Inventory().GetCount(1), 7);
}

TEST_F(SaveFlowTest, AnAnswerForAnotherFileIsIgnored) {
    Var(3).SetIntegerValue(3);
    // The text itself is valid, so the answer is refused because no load of that file is waiting,
    // not because of its content.
    const std::string text = Snapshot();
    Var(3).SetIntegerValue(4);
    Tavo::SaveFile other(5, 2, "", "elsewhere", false, nullptr, "", 0);
    ClearEvents();
    Saves().ReceiveDataToLoad(other, text);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Var(3).IntegerValue(), 4);
}

}  // namespace

namespace {

// Stands in for the backend's codec: a JPEG start and frame header carrying the picture's size.
class ScreenshotTestCodec final : public Engine::ImageCodec {
public:
    bool Decode(std::span<const std::uint8_t> bytes, Engine::Image& out, std::string& error) override {
        // The highest index read below is 10, so at least 11 bytes are needed.
        if (bytes.size() < 11) {
            error = "not a test picture";
            return false;
        }
        // Sizes are two bytes with the high one first, height at 7 and 8, width at 9 and 10. A
        // width of 320 is stored as 1 and 64, and (1 << 8) | 64 gives 320 again.
        out = Engine::Image((bytes[9] << 8) | bytes[10], (bytes[7] << 8) | bytes[8]);
        return true;
    }
    bool Encode(const Engine::Image& image, Engine::ImageFormat, int, std::vector<std::uint8_t>& out,
                std::string&) override {
        const auto high = [](int v) { return static_cast<std::uint8_t>((v >> 8) & 0xFF); };
        const auto low = [](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
        // Height goes before width so that the four bytes land at the positions Decode reads. No
        // pixels are stored, so a decoded picture has the right size but none of the original
        // content.
        out = {0xFF,
               0xD8,
               0xFF,
               0xC0,
               0x00,
               0x11,
               0x08,
               high(image.height),
               low(image.height),
               high(image.width),
               low(image.width),
               0x03,
               0x01,
               0x22,
               0x00,
               0x02,
               0x11,
               0x01,
               0x03,
               0x11,
               0x01,
               0xFF,
               0xD9};
        return true;
    }
};

TEST_F(SaveFlowTest, AScreenshotThatCannotBeEncodedDoesNotCostTheSave) {
    Tavo::KickStarter::settingsManager()->takeSaveScreenshots = true;
    // With no codec installed the screenshot cannot be encoded, while the save itself has
    // everything it needs.
    Engine::ImageCodec::Install(nullptr);
    Engine::ScopedLogCapture log;
    Saves().SaveGame(1);
    // The screenshot needs frames and the write needs real time, so both are given in turn. The
    // limit of 200 rounds keeps a save that does not end from blocking the test.
    for (int i = 0; i < 200 && Saves().IsSaving(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames(1);
    }
    EXPECT_TRUE(std::filesystem::exists(SlotPath(1)));
    EXPECT_FALSE(std::filesystem::exists(folder / "Save Test_1.jpg"));
    EXPECT_TRUE(log.Contains("screenshot could not be encoded"));
    // The lost screenshot is a matter for the log; to listeners the save has succeeded.
    EXPECT_EQ(Events(), (std::vector<std::string>{"OnBeforeSaving", "OnFinishSaving"}));
}

TEST_F(SaveFlowTest, AScreenshotIsWrittenBesideTheSaveAndShownInTheList) {
    Tavo::KickStarter::settingsManager()->takeSaveScreenshots = true;
    Engine::ImageCodec::Install(std::make_shared<ScreenshotTestCodec>());
    Saves().SaveGame(1);
    for (int i = 0; i < 200 && Saves().IsSaving(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames(1);
    }
    ASSERT_FALSE(Saves().IsSaving());
    EXPECT_FALSE(Saves().IsTakingSaveScreenshot());
    EXPECT_TRUE(std::filesystem::exists(folder / "Save Test_1.jpg"));
    // Gathering again makes the list find the picture by its file beside the save.
    Saves().GatherSaveFiles();
    ASSERT_NE(Saves().GetSaveFile(1), nullptr);
    EXPECT_NE(Saves().GetSaveSlotScreenshot(0, 1, true), nullptr);
    EXPECT_EQ(Saves().GetSaveFile(1)->screenshotFilename, (folder / "Save Test_1.jpg").string());
    // Deleting the save takes its screenshot with it, so no picture is left without a save.
    Saves().DeleteSave(1);
    EXPECT_FALSE(std::filesystem::exists(folder / "Save Test_1.jpg"));
    // The codec is shared by the process, so it is removed for the tests that follow.
    Engine::ImageCodec::Install(nullptr);
}

// A load asked for in the moment a newly entered scene has opened but not started (a tap on a
// menu that outlives scenes, say) waits for that scene's start instead of being taken by it.
TEST_F(SaveFlowTest, ALoadAskedForBeforeANewSceneStartsWaitsForThatStart) {
    Var(3).SetIntegerValue(5);
    SaveInto(2);
    Var(3).SetIntegerValue(0);
    ClearEvents();
    Engine::SceneManager* scenes = Engine::SceneManager::Find(Engine::World::Instance());
    ASSERT_NE(scenes, nullptr);
    bool asked = false;
    const Engine::SubscriptionId id =
        scenes->onActiveSceneChanged.Subscribe([&](Engine::Scene*, Engine::Scene* now) {
            // The flag limits this to one request, as the load itself causes another change of
            // scene.
            if (now && now->GetName() == "Second" && !asked) {
                asked = true;
                Saves().LoadGame(2);
            }
        });
    std::vector<std::string> afterChanges;
    std::string sceneAtFinish;
    // One key for both subscriptions lets them be removed together by the same owner.
    const Tavo::SubscriberKey key(this);
    EventManager::OnAfterChangeScene.Subscribe(key, [&](LoadingGame how) {
        const Engine::Scene* scene = Engine::World::Instance().GetActiveScene();
        // Records whether a scene was entered normally or by a load, which is what a request taken
        // by the wrong scene would change.
        afterChanges.push_back(scene->GetName() + (how == LoadingGame::No ? " entered" : " loaded"));
    });
    EventManager::OnFinishLoading.Subscribe(
        key, [&] { sceneAtFinish = Engine::World::Instance().GetActiveScene()->GetName(); });

    KickStarter::sceneChanger<SceneChanger>()->ChangeScene(1, true);
    // Long enough for two changes: into "Second", and from there to "Start" for the held load.
    RunFrames(12);
    // The callbacks hold references to local variables, so they are removed before those go out of
    // scope.
    scenes->onActiveSceneChanged.Unsubscribe(id);
    EventManager::OnAfterChangeScene.Unsubscribe(key);
    EventManager::OnFinishLoading.Unsubscribe(key);

    ASSERT_TRUE(asked);
    // If the start of "Second" had taken the load, its entry would read "Second loaded".
    EXPECT_EQ(afterChanges, (std::vector<std::string>{"Second entered", "Start loaded"}));
    EXPECT_EQ(sceneAtFinish, "Start");
    EXPECT_EQ(Var(3).IntegerValue(), 5);
    EXPECT_EQ(Saves().loadingGame, LoadingGame::No);
    EXPECT_FALSE(Saves().IsLoadHeld());
    EXPECT_EQ(Events(), (std::vector<std::string>{"OnBeforeLoading", "OnFinishLoading"}));
}

// Saving and loading back at once gives what was just saved, however long the write takes: a load
// waits for the write under way (joins it), and one asked for while the save is still being
// prepared (its screenshot not yet taken) is held until the save is on disk.
TEST_F(SaveFlowTest, ALoadRightAfterASaveReadsWhatWasJustSaved) {
    for (const bool screenshots : {false, true}) {
        SCOPED_TRACE(screenshots ? "with a screenshot" : "without a screenshot");
        KickStarter::settingsManager()->takeSaveScreenshots = screenshots;
        // Three values tell the outcomes apart: 1 is the older save, 7 the one just requested and
        // 99 the running game. A load that read too early would give 1.
        Var(3).SetIntegerValue(1);
        SaveInto(1);
        Var(3).SetIntegerValue(7);
        ClearEvents();
        Saves().SaveGame(1);
        // Changed straight after the request, without waiting. Getting 7 back shows that the saved
        // state is that of the SaveGame call, even while a screenshot is still due.
        Var(3).SetIntegerValue(99);
        Saves().LoadGame(1);
        if (screenshots) {
            // The file has not been written at this point, so the load is parked and runs within
            // the frames below. Without a screenshot no frame is needed, as LoadGame itself waits
            // for the write.
            EXPECT_TRUE(Saves().IsLoadHeld());
            RunFrames(3);
        }
        EXPECT_FALSE(Saves().IsLoadHeld());
        EXPECT_FALSE(Saves().IsSaving());
        EXPECT_EQ(Var(3).IntegerValue(), 7);
        EXPECT_EQ(Events(), (std::vector<std::string>{"OnBeforeSaving", "OnFinishSaving", "OnBeforeLoading",
                                                      "OnFinishLoading"}));
    }
}

// The fast reader of the game half reads a real save into the same records as the general
// reader, and leaves every text it does not take to the general reader, whose message names the
// fault.
TEST_F(SaveFlowTest, TheFastReaderOfTheGameHalfAgreesWithTheGeneralReader) {
    SetStateA();
    // Adds another player record, so the player array holds more than the running game put there.
    Saves().saveData.playerData.emplace_back().playerID = 4;
    const std::optional<SaveTextHalves> halves = SplitSaveText(Snapshot());
    ASSERT_TRUE(halves);
    const IFileFormatHandler& json = JsonFormatHandler();
    // The general reader and the fast one take the record without the leading format name, so it
    // is stripped first. The copy keeps the text available for the comparison below.
    const std::string mainText(StripSaveMethod(halves->mainText, json));
    SaveData fast;
    ASSERT_TRUE(ReadSaveJsonFast(mainText, [&fast](Engine::FieldVisitor& v) { fast.VisitFields(v); }));
    // Writing the fast reader's records out again must give the same text, which compares the
    // fields without naming them.
    EXPECT_EQ(json.Serialize([&fast](Engine::FieldVisitor& v) { fast.VisitFields(v); }), mainText);
    ASSERT_EQ(fast.playerData.size(), Saves().saveData.playerData.size());

    struct Refused {
        const char* text;
        // An empty message marks a text that the general reader accepts although the fast one
        // leaves it.
        const char* message;
    };
    const Refused refused[] = {
        {R"({"mainData":{"currentPlayerID":"two"}})", "expected a whole number"},
        {R"({"mainData":{"currentPlayerID":2.0}})", ""},
        {R"({"mainData":{"currentPlayerID":99999999999}})", "out of range"},
        {R"({"mainData":{"surprise":1}})", "unknown field 'surprise'"},
        {R"({"playerData":{"playerID":1}})", "expected an array"},
        {R"({"playerData":[{"playerID":1,"extra":true}]})", "unknown field 'extra'"},
        {R"({"mainData":{"timeScale":null}})", "expected a number"},
        {R"({"mainData":[1,2]})", "expected an object"},
    };
    for (const Refused& r : refused) {
        // A new record for each text, so values from one case cannot satisfy the next.
        SaveData scratch;
        const RecordFields fields = [&scratch](Engine::FieldVisitor& v) { scratch.VisitFields(v); };
        // The fast reader reports just that it did not take the text. The same text then goes to
        // the general reader, which decides whether it is valid.
        EXPECT_FALSE(ReadSaveJsonFast(r.text, fields)) << r.text;
        std::string error;
        const bool read = json.Deserialize(r.text, fields, error);
        if (*r.message) {
            EXPECT_FALSE(read) << r.text;
            EXPECT_NE(error.find(r.message), std::string::npos) << r.text << ": " << error;
        } else {
            EXPECT_TRUE(read) << r.text;  // a whole number written as 2.0 is still read
            EXPECT_EQ(scratch.mainData.currentPlayerID, 2);
        }
    }
}

}  // namespace
