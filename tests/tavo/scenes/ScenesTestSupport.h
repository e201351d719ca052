#pragma once
// Shared by the scene and level-storage tests: the fixture game "scenes/game" (Start 0, Second 1,
// Loading 2, Attic 3), a stand-in player, and a few helpers.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/scenes/SceneChanger.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace ScenesTest {

// A player for placement tests: the real player character arrives with the characters subsystem.
class StandInPlayer final : public Engine::Component, public Tavo::IPlayer {
public:
    int id = 0;
    int halts = 0;
    int GetID() const override { return id; }
    void SetID(int newID) override { id = newID; }
    std::string GetName() const override { return GetSceneObject().GetName(); }
    void EndPathAndHalt() override { ++halts; }
    Tavo::DetectHotspots* GetHotspotDetector() const override { return nullptr; }
    Engine::Transform* GetFirstPersonCameraTransform() const override { return nullptr; }
    Tavo::Player* AsPlayer() override { return nullptr; }
};

class ScenesFixture : public TavoTest::FrameworkFixture {
protected:
    void StartGame() {
        ASSERT_TRUE(OpenContent("scenes/game"));
        ASSERT_TRUE(OpenScene("Start"));
        RunFrames(2);
        changer = Tavo::KickStarter::sceneChanger();
        settings = Tavo::KickStarter::settingsManager();
        ASSERT_NE(changer, nullptr);
        ASSERT_NE(settings, nullptr);
    }
    StandInPlayer* AddPlayer() {
        Engine::SceneObject* object = Engine::World::Instance().CreateObject("Hero");
        auto* player = object->AddComponent<StandInPlayer>();
        Tavo::KickStarter::SetPlayer(player);
        return player;
    }
    // Changes scene and runs frames until the change has completed (at most `frames`).
    void ChangeAndWait(int index, int frames = 20) {
        changer->ChangeScene(index, true);
        for (int i = 0;
             i < frames && (changer->IsLoading() || Tavo::SceneChanger::CurrentSceneIndex() != index); ++i)
            RunFrames(1);
        RunFrames(2);
    }
    static std::string ActiveName() {
        const Engine::Scene* scene = Engine::World::Instance().GetActiveScene();
        return scene ? scene->GetName() : std::string();
    }

    Tavo::SceneChanger* changer = nullptr;
    Tavo::SettingsManager* settings = nullptr;
};

}  // namespace ScenesTest
