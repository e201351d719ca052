#pragma once
// Shared helpers of the action-list tests: test doubles for the save system and the pause menus,
// a probe Action that records when it runs, and a fixture that opens tests/fixtures/actions/game.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/ActionCheck.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/ConversationLink.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/kernel/GameState.h"
#include "tavo/kernel/services/MenuServices.h"
#include "tavo/kernel/services/SaveServices.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {

// A save system that counts the autosaves asked of it.
class RecordingSaveSystem final : public Engine::Component, public Tavo::ISaveSystem {
public:
    int autosaves = 0;
    bool IsTakingSaveScreenshot() const override { return false; }
    void SetInitialPlayerID() override {}
    int GetCurrentPlayerID() const override { return 0; }
    void SetCurrentPlayerID(int) override {}
    void SpawnAllPlayers() override {}
    void ClearAllData() override {}
    void SaveAutoSave() override { ++autosaves; }
};

// Pause menus switched on and off by the test; keeps the manual save lock.
class PauseMenusDouble final : public Engine::Component,
                               public Tavo::IPlayerMenus,
                               public Tavo::IManualSaveLock {
public:
    bool pauseMenusOn = false;
    double timeOfLastPause = 0.0;
    bool lockSave = false;
    void OnInitPersistentEngine() override {}
    void UpdateLoadingMenus() override {}
    void CheckForInput() override {}
    void UpdateAllMenus() override {}
    void DrawMenus() override {}
    void DrawLoadingMenus() override {}
    bool ArePauseMenusOn(const Tavo::IMenu*) const override { return pauseMenusOn; }
    void StampTimeOfLastPause() override;
    double TimeOfLastPause() const override { return timeOfLastPause; }
    std::vector<Tavo::IMenu*> GetMenus(bool) override { return {}; }
    void SetLockSave(bool state) override { lockSave = state; }
    bool IsSaveManuallyLocked() const override { return lockSave; }
};

// A conversation that counts how often a list re-opened it.
class ConversationDouble final : public Engine::Component, public Tavo::IReopenableConversation {
public:
    int reopened = 0;
    void Interact() override { ++reopened; }
};

// The order in which probes ran, across lists ("<label>" per Run, "<label>!" per Skip).
std::vector<std::string>& Journal();

// An Action whose Run returns `waits[k]` on its k-th call (0 once they run out), setting isRunning
// while it returns a wait (unless setsRunning is off). It records the frame and game time of every
// call.
class ProbeAction final : public Tavo::Action {
public:
    std::string label;
    std::vector<float> waits;
    bool setsRunning = true;
    std::vector<std::int64_t> runFrames;
    std::vector<double> runTimes;
    int skips = 0;

    float Run() override;
    void Skip() override;
};

// A check whose answer the test sets; counts how often it was asked.
class SwitchCheck final : public Tavo::ActionCheck {
public:
    bool answer = true;
    int asked = 0;
    std::vector<double> askTimes;
    bool CheckCondition() override;
};

// Captures the log with Info lines let through for its lifetime.
class InfoLog {
public:
    InfoLog();
    ~InfoLog();
    InfoLog(const InfoLog&) = delete;
    InfoLog& operator=(const InfoLog&) = delete;
    bool Contains(std::string_view text) const { return capture_.Contains(text); }
    int Count(Engine::LogLevel level, std::string_view text = {}) const {
        return capture_.Count(level, text);
    }
    const std::vector<Engine::LogRecord>& Records() const { return capture_.Records(); }
    void Clear() { capture_.Clear(); }

private:
    Engine::LogLevel previous_;
    Engine::ScopedLogCapture capture_;
};

// Registers the doubles (once per process).
void RegisterActionTestTypes();

std::shared_ptr<ProbeAction> Probe(const std::string& label, std::vector<float> waits = {});
std::shared_ptr<Tavo::Action> Comment(const std::string& text);
std::shared_ptr<Tavo::Action> Wait(float seconds);
// ActionVarSet on global variable `id`: set (or, with increase, add) `value`.
std::shared_ptr<Tavo::Action> SetGlobal(int id, int value, bool increase = false);
// A plain Action's end fields.
template <class T>
std::shared_ptr<T> WithEnd(std::shared_ptr<T> action, Tavo::ResultAction result, int skipAction = -1) {
    action->endAction = result;
    action->skipAction = skipAction;
    return action;
}

class ActionsFixture : public FrameworkFixture {
protected:
    void SetUp() override;

    // A list of kind L on a new object of the active scene, with those Actions.
    template <class L = Tavo::Cutscene>
    L& MakeList(const std::string& name, Tavo::ActionSequence actions,
                Tavo::ActionListType type = Tavo::ActionListType::PauseGameplay) {
        Engine::SceneObject* object = Engine::World::Instance().CreateObject(name);
        L* list = object->AddComponent<L>();
        list->actions = std::move(actions);
        list->actionListType = type;
        return *list;
    }
    // An asset owned by the fixture, named `name`.
    Tavo::ActionListAsset& MakeAsset(const std::string& name, Tavo::ActionSequence actions);

    // One frame of 1/60 s (or `seconds`).
    void Frame(double seconds = 1.0 / 60.0) { RunFrames(1, seconds); }
    std::int64_t FrameCount() const;
    double GameTime() const;

    Tavo::ActionListManager& Manager();
    Tavo::ActionListAssetManager& Assets();
    RecordingSaveSystem& SaveSystem();
    PauseMenusDouble& Menus();
    Tavo::GameState State();
    int GlobalInt(int id) const;

    std::vector<std::unique_ptr<Tavo::ActionListAsset>> assets_;
};

}  // namespace TavoTest
