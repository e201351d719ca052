// The sample's save and load menus, played headless: from the pause menu the Save button leads to
// the save menu, a tap on its first slot saves into it, the load menu lists that save by its label
// and a tap on it loads the game back as it was saved.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputEvents.h"
#include "engine/math/Rect.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/menus/elements/MenuSavesList.h"
#include "tavo/save/SaveSystem.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"
#include "tests/tavo/support/EventRecorder.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {
namespace {

using Tavo::GameState;

constexpr Engine::Vector2 kSaveMenusPauseCorner{1216.0f, 676.0f};
constexpr int kSaveMenusNameVariable = 2;  // the detective's name, shown in the pause menu

class SaveMenusPlayTest : public FrameworkFixture {
protected:
    static Tavo::Menu& MenuNamed(const char* title) {
        return *Tavo::KickStarter::playerMenus()->FindMenu(title);
    }
    static GameState State() { return Tavo::KickStarter::stateHandler()->gameState(); }
    // The room's opening list saves into slot 1 and loads it; the save is written off the frame,
    // so the test goes on once that load is over, however many frames it took.
    void OpenTheRoomPastItsOpeningLoad() {
        EventRecorder loads;
        loads.Record(Tavo::EventManager::OnFinishLoading);
        ASSERT_TRUE(OpenScene("Room"));
        for (int frame = 0; frame < 1200 && loads.Count("OnFinishLoading") == 0; ++frame)
            RunFrames(1);
        ASSERT_EQ(loads.Count("OnFinishLoading"), 1);
        RunFrames(30);
    }
    void Tap(Engine::Vector2 point) {
        const std::vector<Engine::InputEvent> down = {Engine::InputEvents::TouchDown{0, point}};
        GetRuntime().QueueInput(down);
        RunFrames(1);
        const std::vector<Engine::InputEvent> up = {Engine::InputEvents::TouchUp{0, point}};
        GetRuntime().QueueInput(up);
        RunFrames(1);
    }
    // The centre of a slot of an element of a framework-drawn menu, where a player sees it.
    static Engine::Vector2 SlotCentre(const char* menu, const char* element, int slot = 0) {
        const Engine::Rect r = MenuNamed(menu).GetElementWithName(element)->NativeSlotRect(slot);
        return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
    }
    static std::string DetectiveName() {
        return Tavo::GlobalVariables::GetVariable(kSaveMenusNameVariable)->TextValue();
    }
};

TEST_F(SaveMenusPlayTest, SavesIntoASlotFromThePauseMenuAndLoadsItBack) {
    ASSERT_TRUE(OpenContent("../../content/sample"));
    OpenTheRoomPastItsOpeningLoad();
    Tavo::SaveSystem* saves = Tavo::KickStarter::saveSystem();
    saves->GatherSaveFiles();
    for (int slot = 1; slot <= 3; ++slot)
        saves->DeleteSave(slot);  // another test of this run may have saved there
    const std::string savedName = DetectiveName();
    ASSERT_FALSE(savedName.empty());

    Tap(kSaveMenusPauseCorner);
    RunFrames(45);
    ASSERT_EQ(State(), GameState::Paused);
    ASSERT_TRUE(MenuNamed("PauseFiles").IsVisible());
    Tap(SlotCentre("PauseFiles", "SaveButton"));
    RunFrames(30);  // the pause menu fades out, then the save menu shows
    ASSERT_TRUE(MenuNamed("SaveMenu").IsVisible());
    EXPECT_FALSE(MenuNamed("Pause").IsEnabled());
    auto& saveSlots = dynamic_cast<Tavo::MenuSavesList&>(*MenuNamed("SaveMenu").GetElementWithName("Slots"));
    EXPECT_EQ(saveSlots.GetLabel(0, 0), "（空き）");

    Tap(SlotCentre("SaveMenu", "Slots", 0));
    RunFrames(5);
    saves->FinishPendingSave();
    RunFrames(5);
    EXPECT_FALSE(MenuNamed("SaveMenu").IsEnabled());
    EXPECT_EQ(State(), GameState::Normal);
    saves->GatherSaveFiles();
    ASSERT_TRUE(saves->DoesSaveExist(1));

    Tavo::GlobalVariables::GetVariable(kSaveMenusNameVariable)->SetStringValue("Someone else");
    Tap(kSaveMenusPauseCorner);
    RunFrames(45);
    Tap(SlotCentre("PauseFiles", "LoadButton"));
    RunFrames(30);
    ASSERT_TRUE(MenuNamed("LoadMenu").IsVisible());
    auto& loadSlots = dynamic_cast<Tavo::MenuSavesList&>(*MenuNamed("LoadMenu").GetElementWithName("Slots"));
    EXPECT_EQ(loadSlots.GetLabel(0, 0), saves->GetSaveFile(1)->label);
    EXPECT_EQ(loadSlots.GetLabel(1, 0), "（空き）");

    Tap(SlotCentre("LoadMenu", "Slots", 0));
    RunFrames(60);
    EXPECT_EQ(DetectiveName(), savedName);
    EXPECT_FALSE(MenuNamed("LoadMenu").IsEnabled());
    // The save menu was open when the game was saved; loading does not open it again.
    EXPECT_FALSE(MenuNamed("SaveMenu").IsEnabled());
    EXPECT_EQ(State(), GameState::Normal);
    EXPECT_TRUE(MenuNamed("InGame").IsEnabled());
}

TEST_F(SaveMenusPlayTest, TheKeysChooseBetweenSaveAndLoadInThePauseScreen) {
    ASSERT_TRUE(OpenContent("../../content/sample"));
    OpenTheRoomPastItsOpeningLoad();
    const auto press = [this](Engine::Key key) {
        GetRuntime().QueueInput(std::vector<Engine::InputEvent>{Engine::InputEvents::KeyDown{key}});
        RunFrames(1);
        GetRuntime().QueueInput(std::vector<Engine::InputEvent>{Engine::InputEvents::KeyUp{key}});
        RunFrames(1);
    };
    press(Engine::Key::Escape);
    RunFrames(30);
    ASSERT_EQ(State(), GameState::Paused);
    Tavo::Menu& files = MenuNamed("PauseFiles");
    press(Engine::Key::Right);
    EXPECT_EQ(files.SelectedElement(), files.GetElementWithName("SaveButton"));
    press(Engine::Key::Right);
    EXPECT_EQ(files.SelectedElement(), files.GetElementWithName("LoadButton"));
    press(Engine::Key::Return);
    RunFrames(30);
    EXPECT_TRUE(MenuNamed("LoadMenu").IsVisible());
    EXPECT_EQ(State(), GameState::Paused);
}

}  // namespace
}  // namespace TavoTest
