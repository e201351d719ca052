// Action-list throughput on the headless runtime with the action-list sample content (its own
// cutscene has finished before measuring): a chain of 10,000
// instant Actions (which must all run within the one call), the player's skip of a 1,000-Action
// cutscene (replayed within one frame), and the frame cost of 200 lists waiting at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "tavo/TavoTypes.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/actions/library/engine/ActionPause.h"
#include "tavo/actions/library/variable/ActionVarCheck.h"
#include "tavo/actions/library/variable/ActionVarSet.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/variables/GlobalVariables.h"

namespace {

using namespace Tavo;

constexpr double kFrame = 1.0 / 60.0;

// The framework running the sample scene, after its on-start cutscene.
class Game {
public:
    Game() {
        Engine::RegisterEngineTypes(Engine::TypeRegistry::Global());
        RegisterTavoTypes(Engine::TypeRegistry::Global());
        KickStarter::ResetRegistry();
        EventManager::ClearAllSubscribers();
        runtime_ = std::make_unique<Engine::Runtime>();
        runtime_->OpenContent(std::string(TAVO_SOURCE_DIR) + "/tests/fixtures/actions/sample");
        InstallConstantIdResolver(*runtime_->Content());
        runtime_->OpenScene("Start");
        for (int i = 0; i < 120; ++i)
            runtime_->RunFrame(kFrame);
    }
    ~Game() {
        runtime_.reset();
        KickStarter::ResetRegistry();
        EventManager::ClearAllSubscribers();
    }

    Cutscene& MakeList(ActionSequence actions) {
        Engine::SceneObject* object = Engine::World::Instance().CreateObject("List");
        auto* list = object->AddComponent<Cutscene>();
        list->actions = std::move(actions);
        return *list;
    }
    void Frame() { runtime_->RunFrame(kFrame); }

private:
    std::unique_ptr<Engine::Runtime> runtime_;
};

std::shared_ptr<Action> Increment() {
    auto set = std::make_shared<ActionVarSet>();
    set->variableID = 0;
    set->intValue = 1;
    set->setVarMethod = SetVarMethod::IncreaseByValue;
    return set;
}

std::shared_ptr<Action> CheckPositive() {
    auto check = std::make_shared<ActionVarCheck>();
    check->variableID = 0;
    check->intCondition = IntCondition::MoreThan;
    check->intValue = 0;
    check->resultActionFail = ResultAction::Stop;
    return check;
}

std::shared_ptr<Action> Pause(float seconds) {
    auto pause = std::make_shared<ActionPause>();
    pause->timeToPause = seconds;
    return pause;
}

// Tenthousand variable sets and checks in one list; every one runs within the Interact call.
void InstantChain(benchmark::State& state) {
    Game game;
    ActionSequence actions;
    for (int i = 0; i < 5000; ++i) {
        actions.push_back(Increment());
        actions.push_back(CheckPositive());
    }
    Cutscene& list = game.MakeList(actions);
    for (auto _ : state) {
        const int before = GlobalVariables::GetIntegerValue(0, false);
        list.Interact();
        if (GlobalVariables::GetIntegerValue(0, false) != before + 5000) {
            state.SkipWithError("the chain did not finish within the call");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(InstantChain)->Unit(benchmark::kMillisecond);

// A 1,000-Action cutscene waiting at its first Action, skipped by the player.
void SkipCutscene(benchmark::State& state) {
    Game game;
    ActionSequence actions;
    for (int i = 0; i < 500; ++i) {
        actions.push_back(Pause(10.0f));
        actions.push_back(Increment());
    }
    Cutscene& list = game.MakeList(actions);
    ActionListManager* manager = KickStarter::actionListManager();
    for (auto _ : state) {
        state.PauseTiming();
        list.Interact();
        state.ResumeTiming();
        manager->EndCutscene();
        if (list.AreActionsRunning()) {
            state.SkipWithError("the skip did not finish within the frame");
            break;
        }
        state.PauseTiming();
        game.Frame();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(SkipCutscene)->Unit(benchmark::kMillisecond);

// The frame cost of 200 lists waiting at once: in timed waits, or polling every frame.
void WaitingLists(benchmark::State& state) {
    const bool polling = state.range(0) == 1;
    Game game;
    for (int i = 0; i < 200; ++i) {
        auto wait = Pause(polling ? -1.0f : 1000.0f);
        wait->endAction = ResultAction::Skip;
        wait->skipAction = 0;
        game.MakeList({wait}).Interact();
    }
    for (auto _ : state)
        game.Frame();
    state.SetLabel(polling ? "polling each frame" : "timed waits");
}
BENCHMARK(WaitingLists)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
