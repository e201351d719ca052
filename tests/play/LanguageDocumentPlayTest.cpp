// The sample's room played headless in two languages: the pause menu's language button switches
// the texts from Japanese to English (its own label, the other buttons, the status caption), and its
// notes button hands the detective the case notes, which are read page by page in the document menu
// and closed again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "tavo/documents/RuntimeDocuments.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/MenuElement.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/save/Options.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {
namespace {

using Tavo::GameState;

// Screen points (pixels from the bottom-left of the 1280 x 720 screen).
constexpr Engine::Vector2 kLanguagePauseCorner{1216.0f, 676.0f};
constexpr Engine::Vector2 kLanguageButton{820.0f, 235.0f};
constexpr Engine::Vector2 kNotesButton{460.0f, 235.0f};

class LanguageDocumentPlayTest : public FrameworkFixture {
protected:
    void TearDown() override {
        if (auto* options = Tavo::KickStarter::options<Tavo::Options>())
            options->SetLanguage(0);
    }
    void OpenRoom() {
        Engine::Screen::Reset();  // the 1280 x 720 screen the tap points are for
        ASSERT_TRUE(OpenContent("../../content/sample"));
        ASSERT_TRUE(OpenScene("Room"));
        // The room saves its case notes and loads them back as it starts; play on past that.
        bool loaded = false;
        struct LoadWatch {
            bool* loaded;
            void Finished() { *loaded = true; }
        } watch{&loaded};
        Tavo::EventManager::OnFinishLoading.Subscribe(&watch, &LoadWatch::Finished);
        for (int frame = 0; frame < 1200 && !loaded; ++frame)
            RunFrames(1);
        Tavo::EventManager::OnFinishLoading.Unsubscribe(&watch, &LoadWatch::Finished);
        ASSERT_TRUE(loaded);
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
    // The middle of a framework-drawn element, where a finger would press it.
    static Engine::Vector2 CentreOf(const char* menu, const char* element) {
        const Engine::Rect r = Tavo::PlayerMenus::GetElementWithName(menu, element)->GetNativeRect();
        return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
    }
    static std::string Shown(const char* path) {
        const Engine::SceneObject* object = Engine::World::Instance().FindByPath(path);
        return object ? object->GetComponent<Engine::Text>()->text : "(missing " + std::string(path) + ")";
    }
    static std::string Label(const char* menu, const char* element) {
        return Tavo::PlayerMenus::GetElementWithName(menu, element)->GetLabel(0, 0);
    }
    static Tavo::Menu& MenuNamed(const char* title) {
        return *Tavo::KickStarter::playerMenus()->FindMenu(title);
    }
    static GameState State() { return Tavo::KickStarter::stateHandler()->gameState(); }
};

TEST_F(LanguageDocumentPlayTest, TheLanguageButtonSwitchesTheTextsAndTheCaseNotesReadPageByPage) {
    OpenRoom();
    EXPECT_EQ(Label("Status", "Caption"), "探偵");
    Tap(kLanguagePauseCorner);
    RunFrames(45);
    ASSERT_EQ(State(), GameState::Paused);
    EXPECT_EQ(Shown("PauseCanvas/Panel/Language/Label"), "言語 : 日本語");
    EXPECT_EQ(Shown("PauseCanvas/Panel/Resume/Label"), "再開");
    EXPECT_EQ(Shown("PauseCanvas/Panel/Notes/Label"), "メモ");

    Tap(kLanguageButton);
    RunFrames(2);
    EXPECT_EQ(Tavo::KickStarter::options<Tavo::Options>()->GetLanguage(), 1);
    EXPECT_EQ(Shown("PauseCanvas/Panel/Language/Label"), "Language : English");
    EXPECT_EQ(Shown("PauseCanvas/Panel/Resume/Label"), "Resume");
    EXPECT_EQ(Shown("PauseCanvas/Panel/Notes/Label"), "Notes");

    auto* documents = Tavo::KickStarter::runtimeDocuments<Tavo::RuntimeDocuments>();
    ASSERT_NE(documents, nullptr);
    EXPECT_FALSE(documents->DocumentIsInCollection(0));
    Tap(kNotesButton);
    RunFrames(45);
    EXPECT_TRUE(documents->DocumentIsInCollection(0));
    EXPECT_FALSE(MenuNamed("Pause").IsEnabled());
    ASSERT_TRUE(MenuNamed("CaseNotes").IsOn());
    EXPECT_EQ(State(), GameState::Paused);
    EXPECT_EQ(Label("CaseNotes", "Title"), "Case notes");
    EXPECT_EQ(Label("CaseNotes", "Page"), "One: at nine in the evening, the study clock stopped.");
    EXPECT_EQ(Label("CaseNotes", "NextPage"), "Next page");

    Tap(CentreOf("CaseNotes", "NextPage"));
    EXPECT_EQ(Label("CaseNotes", "Page"), "Two: the maid is lying about the clock.");
    Tap(CentreOf("CaseNotes", "NextPage"));  // there is no third page
    EXPECT_EQ(Label("CaseNotes", "Page"), "Two: the maid is lying about the clock.");
    Tap(CentreOf("CaseNotes", "PreviousPage"));
    EXPECT_EQ(Label("CaseNotes", "Page"), "One: at nine in the evening, the study clock stopped.");

    Tap(CentreOf("CaseNotes", "Close"));
    RunFrames(30);
    EXPECT_FALSE(MenuNamed("CaseNotes").IsEnabled());
    EXPECT_EQ(documents->ActiveDocument(), nullptr);
    EXPECT_EQ(State(), GameState::Normal);
    EXPECT_EQ(Label("Status", "Caption"), "Detective");
}

}  // namespace
}  // namespace TavoTest
