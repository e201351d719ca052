// The settings' player template in scenes without a player: spawned with ID 0 at the scene's
// PlayerStart, kept across scene changes and placed again, overridden by a player placed by hand,
// and a template that is not a player refused with a warning; switching players into another
// scene, where the new player is spawned at that scene's start.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/SceneTemplate.h"
#include "tavo/actions/library/character/ActionPlayerSwitch.h"
#include "tavo/characters/Player.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/scenes/SceneChanger.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

class DefaultPlayerTest : public TavoTest::FrameworkFixture {
protected:
    void StartGame() {
        ASSERT_TRUE(OpenContent("players/game"));
        ASSERT_TRUE(OpenScene("Start"));
        RunFrames(2);
    }
    void ChangeSceneAndWait(int index) {
        auto* changer = Tavo::KickStarter::sceneChanger();
        ASSERT_NE(changer, nullptr);
        changer->ChangeScene(index, true);
        for (int i = 0; i < 20 && (changer->IsLoading() || Tavo::SceneChanger::CurrentSceneIndex() != index);
             ++i)
            RunFrames(1);
        RunFrames(2);
    }
    static int PlayersPresent() {
        return static_cast<int>(Engine::World::Instance().FindObjectsOfType<Tavo::Player>().size());
    }
    static Engine::Vector3 ActivePosition() {
        Tavo::Player* player = Tavo::KickStarter::player<Tavo::Player>();
        return player ? player->GetTransform().GetPosition() : Engine::Vector3{999, 999, 999};
    }
};

TEST_F(DefaultPlayerTest, TheTemplateIsSpawnedAtTheStartAndKeptAcrossSceneChanges) {
    ASSERT_TRUE(OpenContent("players/game"));
    const Engine::LogLevel previousLevel = Engine::Log::MinimumLevel();
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
    Engine::ScopedLogCapture log;
    ASSERT_TRUE(OpenScene("Start"));
    RunFrames(2);
    Tavo::Player* spawned = Tavo::KickStarter::player<Tavo::Player>();
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->id, 0);
    EXPECT_EQ(spawned->GetSceneObject().GetName(), "Detective");
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Spawned instance of Player 'Detective'."), 1);
    EXPECT_EQ(ActivePosition(), (Engine::Vector3{-2, -1, 0}));

    // Coming from Start, the start that names Start is taken, and the same object is kept.
    ChangeSceneAndWait(1);
    EXPECT_EQ(Tavo::KickStarter::player<Tavo::Player>(), spawned);
    EXPECT_EQ(PlayersPresent(), 1);
    EXPECT_EQ(ActivePosition(), (Engine::Vector3{-3, 0.5f, 0}));

    // Back in Start: the default start; still one player, spawned only once.
    ChangeSceneAndWait(0);
    EXPECT_EQ(Tavo::KickStarter::player<Tavo::Player>(), spawned);
    EXPECT_EQ(PlayersPresent(), 1);
    EXPECT_EQ(ActivePosition(), (Engine::Vector3{-2, -1, 0}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Spawned instance of Player 'Detective'."), 1);
    Engine::Log::SetMinimumLevel(previousLevel);
}

TEST_F(DefaultPlayerTest, APlayerPlacedByHandOverridesTheKeptOneForItsScene) {
    StartGame();
    Tavo::Player* kept = Tavo::KickStarter::player<Tavo::Player>();
    ASSERT_NE(kept, nullptr);
    Engine::World& world = Engine::World::Instance();
    Engine::SceneObject* keptObject = &kept->GetSceneObject();

    // The next scene is opened with a hand-placed player in it: that one is played there, and the
    // kept player goes away with the scene it was moved into.
    Tavo::KickStarter::SetPlayer(nullptr);
    Engine::SceneObject* local = world.CreateObject("Inspector", world.GetActiveScene());
    local->AddComponent<Tavo::Player>();
    Tavo::KickStarter::PreparePlayer();
    Tavo::Player* active = Tavo::KickStarter::player<Tavo::Player>();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(&active->GetSceneObject(), local);
    EXPECT_TRUE(active->IsLocalPlayer());
    EXPECT_TRUE(keptObject->IsDestroyRequested());
}

TEST_F(DefaultPlayerTest, ATemplateWithoutAPlayerIsRefusedWithAWarning) {
    StartGame();
    Engine::ContentStore* store = Tavo::ResourceStore();
    ASSERT_NE(store, nullptr);
    const Engine::SceneTemplate* prop = store->Load<Engine::SceneTemplate>("Templates/Prop");
    ASSERT_NE(prop, nullptr);

    Engine::ScopedLogCapture log;
    EXPECT_EQ(Tavo::KickStarter::SpawnPlayer(*prop, 0), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning,
                        "The player template 'Prop' (" + prop->File() +
                            ") has no Player component, so no player was spawned from it."),
              1);
    RunFrames(1);
    EXPECT_EQ(Engine::World::Instance().FindObject("Prop"), nullptr);
}

TEST_F(DefaultPlayerTest, SwitchingIntoAnotherSceneSpawnsTheNewPlayerAtItsStart) {
    StartGame();
    Tavo::SettingsManager* settings = Tavo::KickStarter::settingsManager();
    Engine::ContentStore* store = Tavo::ResourceStore();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(store, nullptr);
    Tavo::PlayerPrefab detective;
    detective.playerOb = store->Load<Engine::SceneTemplate>("Templates/Detective");
    detective.isDefault = true;
    Tavo::PlayerPrefab assistant;
    assistant.playerOb = store->Load<Engine::SceneTemplate>("Templates/Assistant");
    assistant.ID = 1;
    settings->players = {detective, assistant};
    settings->playerSwitching = Tavo::PlayerSwitching::Allow;
    Tavo::Player* old = Tavo::KickStarter::player<Tavo::Player>();
    ASSERT_NE(old, nullptr);

    struct SwitchCase {
        Tavo::ChooseSceneBy by;
        int number;
        std::string name;
        bool switches;
    };
    // An unknown name is refused; by name or number the scene changes.
    const SwitchCase cases[] = {{Tavo::ChooseSceneBy::Name, 0, "Nowhere", false},
                                {Tavo::ChooseSceneBy::Number, 1, "", true}};
    for (const SwitchCase& c : cases) {
        Tavo::ActionPlayerSwitch action;
        action.playerID = 1;
        action.newPlayerPosition = Tavo::ActionPlayerSwitch::NewPlayerPosition::AppearInOtherScene;
        action.chooseNewSceneBy = c.by;
        action.newPlayerScene = c.number;
        action.newPlayerSceneName = c.name;
        Engine::ScopedLogCapture log;
        action.AssignValues(nullptr);
        action.Run();
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Cannot switch player"), c.switches ? 0 : 1) << c.name;
        EXPECT_EQ(Tavo::KickStarter::player<Tavo::Player>() == old, !c.switches) << c.name;
    }
    for (int i = 0; i < 20 && Tavo::SceneChanger::CurrentSceneIndex() != 1; ++i)
        RunFrames(1);
    RunFrames(2);

    Tavo::Player* now = Tavo::KickStarter::player<Tavo::Player>();
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->id, 1);
    EXPECT_EQ(now->GetSceneObject().GetName(), "Assistant");
    EXPECT_EQ(PlayersPresent(), 1);  // the old player stayed behind and went with its scene
    EXPECT_EQ(ActivePosition(), (Engine::Vector3{-3, 0.5f, 0}));
}

TEST_F(DefaultPlayerTest, EachSwitchedPlayerHasItsOwnItemsUnlessTheyAreKept) {
    StartGame();
    Tavo::SettingsManager* settings = Tavo::KickStarter::settingsManager();
    Engine::ContentStore* store = Tavo::ResourceStore();
    auto* inventory = Tavo::KickStarter::runtimeInventory<Tavo::RuntimeInventory>();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(store, nullptr);
    ASSERT_NE(inventory, nullptr);
    Tavo::PlayerPrefab detective;
    detective.playerOb = store->Load<Engine::SceneTemplate>("Templates/Detective");
    detective.isDefault = true;
    Tavo::PlayerPrefab assistant;
    assistant.playerOb = store->Load<Engine::SceneTemplate>("Templates/Assistant");
    assistant.ID = 1;
    settings->players = {detective, assistant};
    settings->playerSwitching = Tavo::PlayerSwitching::Allow;
    settings->shareInventory = false;
    constexpr int kBadge = 1;
    constexpr int kNotebook = 2;
    inventory->Add(kBadge);

    struct HandOverCase {
        int to;
        bool keep;
        int addAfter;  // given to the new player after the switch (0: nothing)
        int badges;
        int notebooks;
    };
    // Counts are of the live list right after each switch.
    const HandOverCase steps[] = {
        {1, false, kNotebook, 0, 0},  // the assistant starts empty-handed
        {0, false, 0, 1, 0},          // the detective has the badge back, not the notebook
        {1, true, 0, 1, 1},           // kept: the badge goes along, beside the assistant's notebook
        {0, false, 0, 0, 0},          // the detective gave it away
        {1, false, 0, 1, 1},          // and the assistant still has both
    };
    for (const HandOverCase& step : steps) {
        Tavo::ActionPlayerSwitch action;
        action.playerID = step.to;
        action.keepInventory = step.keep;
        action.AssignValues(nullptr);
        action.Run();
        ASSERT_NE(Tavo::KickStarter::player<Tavo::Player>(), nullptr);
        EXPECT_EQ(Tavo::KickStarter::player<Tavo::Player>()->id, step.to);
        EXPECT_EQ(inventory->GetCount(kBadge), step.badges) << "to " << step.to;
        EXPECT_EQ(inventory->GetCount(kNotebook), step.notebooks) << "to " << step.to;
        if (step.addAfter != 0)
            inventory->Add(step.addAfter);
    }
}

}  // namespace
