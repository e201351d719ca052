// Plays the sample's interview headless: the detective's lines are typed out with ruby in the
// subtitle menu (a copy of it per line), a tap completes a line and the next ends it, the
// conversation menu's dialogue list shows the options on buttons (the one about the torn page only
// once the page is carried), a tap on an option runs it, its answer is spoken and the conversation
// comes back, and the option that ends it lets the scene's cutscene finish. The detective's mouth
// moves while his lines are typed, and in English the options and their answers are translated.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/headless/HeadlessServices.h"
#include "engine/core/World.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/save/Options.h"
#include "tavo/variables/RuntimeVariables.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace {

class SpeechPlayTest : public TavoTest::FrameworkFixture {
protected:
    void SetUp() override {
        GetRuntime().InstallPlatform(headless_);
        ASSERT_TRUE(OpenContent("../../content/sample"));
        ASSERT_TRUE(OpenScene("Interview"));
        ASSERT_NE(Tavo::KickStarter::playerMenus(), nullptr);
        Tavo::Menu* conversation = Tavo::KickStarter::playerMenus()->FindMenu("Conversation");
        ASSERT_TRUE(conversation && conversation->CanvasObject());
        optionsPanel = conversation->CanvasObject()->FindChild("Options");
        ASSERT_NE(optionsPanel, nullptr);
    }

    // The subtitle menu's copy for the latest line; nullptr while no line shows.
    static Tavo::Menu* ShownSubtitleMenu() {
        const auto& copies = Tavo::KickStarter::playerMenus()->DupSpeechMenus();
        for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
            if ((*it)->title == "Speech" && (*it)->IsEnabled() && (*it)->CanvasObject() &&
                (*it)->CanvasObject()->IsActiveInHierarchy())
                return it->get();
        }
        return nullptr;
    }
    // The text a player sees in the subtitle (line or speaker); "" while none shows.
    static std::string Subtitle(const char* part) {
        Tavo::Menu* menu = ShownSubtitleMenu();
        Engine::SceneObject* object =
            menu ? menu->CanvasObject()->FindChild(std::string("Speech/") + part) : nullptr;
        const auto* text = object ? object->GetComponent<Engine::Text>() : nullptr;
        return text ? text->text : std::string();
    }
    void TearDown() override {
        GetRuntime().UninstallPlatform(headless_);
        Engine::Screen::Reset();
    }

    // A tap at a screen point (pixels from the bottom-left), pressed in one frame, released in the next.
    void Tap(Engine::Vector2 point = {640, 300}) {
        const std::vector<Engine::InputEvent> down{Engine::InputEvents::PointerDown{0, point}};
        GetRuntime().QueueInput(down);
        RunFrames(1);
        const std::vector<Engine::InputEvent> up{Engine::InputEvents::PointerUp{0, point}};
        GetRuntime().QueueInput(up);
        RunFrames(1);
    }

    // The labels of the option buttons a player sees, top to bottom.
    std::vector<std::string> OptionLabels() {
        std::vector<std::string> labels;
        for (const char* button : {"Option1", "Option2", "Option3"}) {
            Engine::SceneObject* object = optionsPanel->FindChild(button);
            Engine::SceneObject* label = object ? object->FindChild("Label") : nullptr;
            if (object && object->IsActiveInHierarchy() && label)
                labels.push_back(label->GetComponent<Engine::Text>()->text);
        }
        return labels;
    }

    Engine::HeadlessServices headless_{nullptr, {}};
    Engine::SceneObject* optionsPanel = nullptr;
};

TEST_F(SpeechPlayTest, TapsThroughTheLinesAndChoosesOptions) {
    RunFrames(12);  // the menu shows what the line revealed up to the frame before
    ASSERT_NE(ShownSubtitleMenu(), nullptr);
    EXPECT_EQ(Subtitle("Name"), "Detective");
    // Typed out: partly shown, ruby kept with its base.
    EXPECT_NE(Subtitle("Line"), "この<r=へや>部屋</r>で<r=じけん>事件</r>が<r=お>起</r>きた。");
    EXPECT_EQ(Subtitle("Line").rfind("この", 0), 0u) << Subtitle("Line");
    Tap();  // completes the line
    EXPECT_EQ(Subtitle("Line"), "この<r=へや>部屋</r>で<r=じけん>事件</r>が<r=お>起</r>きた。");
    Tap();  // ends it; the next line starts
    RunFrames(6);
    EXPECT_NE(Subtitle("Line").find(">窓</r>"), std::string::npos) << Subtitle("Line");
    Tap();
    EXPECT_EQ(Subtitle("Line"), "<r=まど>窓</r>の<r=あしあと>足跡</r>が<r=き>気</r>になる。");
    Tap();
    RunFrames(2);

    // The conversation: the torn-page option stays hidden until the page is carried.
    ASSERT_TRUE(optionsPanel->IsActiveInHierarchy());
    EXPECT_EQ(ShownSubtitleMenu(), nullptr);
    EXPECT_EQ(OptionLabels(), (std::vector<std::string>{"<r=はんこう>犯行</r><r=じこく>時刻</r>は？",
                                                        "もう<r=じゅうぶん>十分</r>だ"}));
    Tap({640, 536});  // the first button
    RunFrames(30);    // the choice waits 0.3 s
    EXPECT_FALSE(optionsPanel->IsActiveInHierarchy());
    EXPECT_NE(Subtitle("Line").find("午"), std::string::npos) << Subtitle("Line");
    Tap();
    Tap();
    RunFrames(3);
    EXPECT_TRUE(Tavo::KickStarter::runtimeInventory()->IsCarryingItem(1));
    ASSERT_TRUE(optionsPanel->IsActiveInHierarchy());
    EXPECT_EQ(OptionLabels().size(), 3u);
    EXPECT_EQ(OptionLabels()[1], "<r=やぶ>破</r>れたページについて");

    Tap({640, 364});  // the third button ends the conversation
    RunFrames(25);
    Tap();
    Tap();
    RunFrames(6);
    EXPECT_FALSE(optionsPanel->IsActiveInHierarchy());
    EXPECT_EQ(Subtitle("Line").rfind("よ", 0), 0u) << Subtitle("Line");

    // The log of spoken lines, in order.
    std::vector<std::string> spoken;
    for (const Tavo::SpeechLog& entry : Tavo::KickStarter::runtimeVariables()->GetSpeechLog())
        spoken.push_back(entry.fullText);
    ASSERT_EQ(spoken.size(), 5u);
    EXPECT_EQ(spoken[0], "この<r=へや>部屋</r>で<r=じけん>事件</r>が<r=お>起</r>きた。");
    EXPECT_EQ(spoken[3], "わかった。");
    EXPECT_EQ(spoken[4], "よし、<r=しょさい>書斎</r>を<r=しら>調</r>べよう。");
}

// The name of the picture the detective's mouth shows.
std::string SpeechPlayMouthSprite() {
    Engine::SceneObject* mouth = Engine::World::Instance().FindObject("Mouth");
    const auto* renderer = mouth ? mouth->GetComponent<Engine::SpriteRenderer>() : nullptr;
    return renderer && renderer->GetSprite() ? renderer->GetSprite()->GetSpriteName() : std::string();
}

TEST_F(SpeechPlayTest, TheDetectivesMouthMovesWhileHisLineIsTyped) {
    EXPECT_EQ(SpeechPlayMouthSprite(), "MouthClosed");
    int openFrames = 0;
    int closedFrames = 0;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        (SpeechPlayMouthSprite() == "MouthOpen" ? openFrames : closedFrames) += 1;
    }
    // "この部屋で事件が…" at 12 characters a second: open for the first half of each one.
    EXPECT_GT(openFrames, 20);
    EXPECT_GT(closedFrames, 0);
    Tap();  // the whole line shows: the mouth closes
    RunFrames(1);
    EXPECT_EQ(SpeechPlayMouthSprite(), "MouthClosed");
}

TEST_F(SpeechPlayTest, InEnglishTheOptionsAndTheirAnswersAreTranslated) {
    auto* options = Tavo::KickStarter::options<Tavo::Options>();
    ASSERT_NE(options, nullptr);
    options->SetLanguage(1);  // the player's choice of English in the options
    RunFrames(12);
    Tap();
    EXPECT_EQ(Subtitle("Line"), "A crime happened in this room.");
    Tap();
    RunFrames(6);
    Tap();
    Tap();
    RunFrames(2);
    ASSERT_TRUE(optionsPanel->IsActiveInHierarchy());
    EXPECT_EQ(OptionLabels(), (std::vector<std::string>{"When did it happen?", "That's enough"}));
    Tap({640, 536});
    RunFrames(30);
    Tap();
    EXPECT_EQ(Subtitle("Line"), "Around nine in the evening. A page had fallen under the desk.");
    Tap();
    RunFrames(3);
    EXPECT_EQ(OptionLabels(),
              (std::vector<std::string>{"When did it happen?", "About the torn page", "That's enough"}));
    options->SetLanguage(0);
}

}  // namespace
