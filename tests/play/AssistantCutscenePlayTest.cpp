// Plays the sample's assistant cutscene (resources/Lists/AssistantCutscene) in the room headless:
// the assistant stops her round, turns to the viewer, walks to a spot left of the desk, turns to
// the back wall and goes back to her round; skipped, she is at the spot at once and back on her round.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/ContentStore.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/ActionListStarter.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/characters/NPC.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tests/play/SamplePlayFixture.h"

namespace {

class AssistantCutscenePlayTest : public TavoTest::SamplePlayFixture {
protected:
    void SetUp() override {
        SamplePlayFixture::SetUp();
        ASSERT_TRUE(OpenSampleScene("Room"));
        RunFrames(30);  // she is on her round
        Engine::SceneObject* object = Engine::World::Instance().FindByPath("Assistant");
        ASSERT_NE(object, nullptr);
        assistant = object->GetComponent<Tavo::NPC>();
        ASSERT_NE(assistant, nullptr);
        round = assistant->GetPath();
        ASSERT_NE(round, nullptr);
        spot = Engine::World::Instance().CreateObject("Spot", object->GetScene());
        spot->GetTransform().SetPosition(kSpot);
        cutscene = GetRuntime().Content()->Load<Tavo::ActionListAsset>("Lists/AssistantCutscene");
        ASSERT_NE(cutscene, nullptr);
        (*cutscene->GetParameters())[1].SetValue(spot);
    }

    bool IsRunning(const Engine::Handle<Tavo::ActionList>& list) const {
        const Tavo::ActionList* alive = list.Get();
        return alive && Tavo::KickStarter::actionListManager()->IsListRunning(*alive);
    }
    float FromSpot() const {
        const Engine::Vector3 at = assistant->GetTransform().GetPosition();
        return Engine::Vector2::Distance({at.x, at.y}, {kSpot.x, kSpot.y});
    }

    static constexpr Engine::Vector3 kSpot{-2.0f, -2.6f, 0.0f};
    Tavo::NPC* assistant = nullptr;
    Tavo::Paths* round = nullptr;
    Engine::SceneObject* spot = nullptr;
    Tavo::ActionListAsset* cutscene = nullptr;
};

TEST_F(AssistantCutscenePlayTest, SheStopsTurnsWalksToTheSpotTurnsToTheWallAndGoesBackToHerRound) {
    Engine::Handle<Tavo::ActionList> run(Tavo::RunActionListAsset(cutscene, &assistant->GetSceneObject()));
    ASSERT_TRUE(IsRunning(run));
    RunFrames(2);
    EXPECT_EQ(Tavo::KickStarter::stateHandler()->gameState(), Tavo::GameState::Cutscene);
    EXPECT_FALSE(assistant->IsMovingAlongPath());

    std::vector<std::string> shown;  // the clips seen, each once in a row
    bool turnedAwayAtTheSpot = false;
    for (int frame = 0; frame < 60 * 30 && IsRunning(run); ++frame) {
        RunFrames(1);
        if (shown.empty() || shown.back() != assistant->CurrentClip())
            shown.push_back(assistant->CurrentClip());
        turnedAwayAtTheSpot =
            turnedAwayAtTheSpot || (FromSpot() < 0.05f && assistant->CurrentClip() == "idle_U");
    }
    ASSERT_FALSE(IsRunning(run));
    EXPECT_TRUE(turnedAwayAtTheSpot);
    // Facing the viewer, then walking left to the spot, standing there, then turned to the wall.
    const auto facingViewer = std::find(shown.begin(), shown.end(), "idle_D");
    const auto walkingLeft = std::find(facingViewer, shown.end(), "walk_L");
    const auto standing = std::find(walkingLeft, shown.end(), "idle_L");
    EXPECT_NE(facingViewer, shown.end());
    EXPECT_NE(walkingLeft, shown.end());
    EXPECT_NE(standing, shown.end());
    EXPECT_NE(std::find(standing, shown.end(), "idle_U"), shown.end());
    // Back on her round.
    EXPECT_EQ(assistant->GetPath(), round);
    RunFrames(60);
    EXPECT_GT(FromSpot(), 0.3f);
    EXPECT_EQ(Tavo::KickStarter::stateHandler()->gameState(), Tavo::GameState::Normal);
}

TEST_F(AssistantCutscenePlayTest, SkippedSheIsAtTheSpotAtOnceAndBackOnHerRound) {
    (*cutscene->GetParameters())[0].SetValue(&assistant->GetSceneObject());
    Tavo::RunActionListAsset(cutscene, nullptr, 0, true, false);
    EXPECT_LT(FromSpot(), 0.01f);
    EXPECT_EQ(assistant->GetPath(), round);
    RunFrames(1);
    EXPECT_EQ(Tavo::KickStarter::stateHandler()->gameState(), Tavo::GameState::Normal);
}

// The way the room starts it: an ActionListStarter that hands the list the assistant and the spot.
TEST_F(AssistantCutscenePlayTest, AStarterGivingTheAssistantAndTheSpotPlaysIt) {
    Engine::SceneObject* holder = Engine::World::Instance().CreateObject("AssistantScene", spot->GetScene());
    auto* starter = holder->AddComponent<Tavo::ActionListStarter>();
    starter->actionListSource = Tavo::ActionListSource::AssetFile;
    starter->actionListAsset = cutscene;
    starter->setParameters = true;
    starter->initialGUIData.fromParameters = *cutscene->GetParameters();
    starter->initialGUIData.fromParameters[0].SetValue(&assistant->GetSceneObject());
    starter->initialGUIData.fromParameters[1].SetValue(spot);
    starter->RunActionList();
    bool reached = false;
    for (int frame = 0; frame < 60 * 10 && !reached; ++frame) {
        RunFrames(1);
        reached = FromSpot() < 0.05f && assistant->CurrentClip() == "idle_L";
    }
    EXPECT_TRUE(reached);
}

}  // namespace
