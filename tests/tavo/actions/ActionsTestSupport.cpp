#include "tests/tavo/actions/ActionsTestSupport.h"

#include "engine/core/reflect/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "tavo/actions/ActionListAssetManager.h"
#include "tavo/actions/ActionListManager.h"
#include "tavo/actions/library/actionList/ActionComment.h"
#include "tavo/actions/library/engine/ActionPause.h"
#include "tavo/actions/library/variable/ActionVarSet.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/variables/GlobalVariables.h"

namespace TavoTest {

// The minimum level is global to the log, so the old value is kept here and put back by the
// destructor; nested instances must end in reverse order.
InfoLog::InfoLog() : previous_(Engine::Log::MinimumLevel()) {
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
}

InfoLog::~InfoLog() {
    Engine::Log::SetMinimumLevel(previous_);
}

void PauseMenusDouble::StampTimeOfLastPause() {
    timeOfLastPause = Engine::Time::RealTime();
}

// The static lives as long as the process, so entries carry over from test to test unless cleared,
// as the fixture's SetUp does.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Each call takes the next entry of waits, and calls past its end get 0. With waits {0.5}, the
// first call returns 0.5 and the second returns 0, which also clears isRunning.
float ProbeAction::Run() {
    Journal().push_back(label);
    runFrames.push_back(Engine::Time::FrameCount());
    runTimes.push_back(Engine::Time::GameTime());
    // Taken after the push above, so the first call has index 0.
    const std::size_t call = runFrames.size() - 1;
    const float wait = call < waits.size() ? waits[call] : 0.0f;
    // With setsRunning off, a wait is still returned but isRunning stays false.
    isRunning = setsRunning && wait != 0.0f;
    return wait;
}

// The "!" suffix tells a skipped step from a run one in the journal.
void ProbeAction::Skip() {
    Journal().push_back(label + "!");
    ++skips;
}

bool SwitchCheck::CheckCondition() {
    ++asked;
    askTimes.push_back(Engine::Time::GameTime());
    return answer;
}

void RegisterActionTestTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    // SetUp calls this for each test while the global registry persists; both types are registered
    // together, so finding one is enough.
    if (registry.Find("RecordingSaveSystem"))
        return;
    registry.Register<RecordingSaveSystem>("RecordingSaveSystem", Engine::TypeKind::Component)
        .Base<Engine::Component>();
    registry.Register<PauseMenusDouble>("PauseMenusDouble", Engine::TypeKind::Component)
        .Base<Engine::Component>();
}

std::shared_ptr<ProbeAction> Probe(const std::string& label, std::vector<float> waits) {
    auto probe = std::make_shared<ProbeAction>();
    probe->label = label;
    probe->waits = std::move(waits);
    return probe;
}

std::shared_ptr<Tavo::Action> Comment(const std::string& text) {
    auto comment = std::make_shared<Tavo::ActionComment>();
    comment->commentText = text;
    return comment;
}

std::shared_ptr<Tavo::Action> Wait(float seconds) {
    auto pause = std::make_shared<Tavo::ActionPause>();
    pause->timeToPause = seconds;
    return pause;
}

std::shared_ptr<Tavo::Action> SetGlobal(int id, int value, bool increase) {
    auto set = std::make_shared<Tavo::ActionVarSet>();
    set->variableID = id;
    set->intValue = value;
    set->setVarMethod = increase ? Tavo::SetVarMethod::IncreaseByValue : Tavo::SetVarMethod::SetValue;
    return set;
}

// A failed ASSERT leaves SetUp at once, and GoogleTest then doesn't run the test body.
void ActionsFixture::SetUp() {
    RegisterActionTestTypes();
    Journal().clear();
    ASSERT_TRUE(OpenContent("actions/game"));
    ASSERT_TRUE(OpenScene("Start"));
    Frame();
}

Tavo::ActionListAsset& ActionsFixture::MakeAsset(const std::string& name, Tavo::ActionSequence actions) {
    auto asset = std::make_unique<Tavo::ActionListAsset>();
    asset->SetResourceName("Lists/" + name);
    asset->actions = std::move(actions);
    Tavo::PrepareLoadedActions(asset->actions, true);
    // The fixture keeps the asset by pointer, so the returned reference stays valid when later
    // assets make the vector grow.
    assets_.push_back(std::move(asset));
    return *assets_.back();
}

std::int64_t ActionsFixture::FrameCount() const {
    return Engine::Time::FrameCount();
}

double ActionsFixture::GameTime() const {
    return Engine::Time::GameTime();
}

Tavo::ActionListManager& ActionsFixture::Manager() {
    Tavo::ActionListManager* manager = Tavo::KickStarter::actionListManager();
    EXPECT_NE(manager, nullptr);
    return *manager;
}

Tavo::ActionListAssetManager& ActionsFixture::Assets() {
    Tavo::ActionListAssetManager* assets = Tavo::KickStarter::actionListAssetManager();
    EXPECT_NE(assets, nullptr);
    return *assets;
}

RecordingSaveSystem& ActionsFixture::SaveSystem() {
    auto* saveSystem = Tavo::KickStarter::saveSystem<RecordingSaveSystem>();
    EXPECT_NE(saveSystem, nullptr);
    return *saveSystem;
}

PauseMenusDouble& ActionsFixture::Menus() {
    auto* menus = Tavo::KickStarter::playerMenus<PauseMenusDouble>();
    EXPECT_NE(menus, nullptr);
    return *menus;
}

Tavo::GameState ActionsFixture::State() {
    return Tavo::KickStarter::stateHandler()->gameState();
}

// A missing variable reads as -9999, so it isn't mistaken for one holding 0.
int ActionsFixture::GlobalInt(int id) const {
    const Tavo::GVar* variable = Tavo::GlobalVariables::GetVariable(id);
    return variable ? variable->IntegerValue() : -9999;
}

}  // namespace TavoTest
