// The menus that follow the speech, conversation and save systems, in the sample's room: a
// subtitle copy per spoken line, which lines a subtitle menu may show, the dialogue list of a
// shown conversation and the saves list's slots, with their bad input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/ScopedLogCapture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tavo/conversations/Conversation.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/MenuManager.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/menus/elements/MenuDialogList.h"
#include "tavo/menus/elements/MenuLabel.h"
#include "tavo/menus/elements/MenuSavesList.h"
#include "tavo/save/SaveSystem.h"
#include "tavo/speech/Dialog.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {
namespace {

// Runs the sample room for each test and checks the menus by their visible results. The usual path
// is to start a line, conversation or save on the owning system, run some frames so that the menus
// can react, then read back menu states, slot counts or the text on a canvas. Other tests build a
// menu or list in code and ask it directly, with no frames in between. All of them share the menus
// and dialog pointers, which SetUp fills once the scene is open.
class MenuSpeechAndListsTest : public FrameworkFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenContent("../../content/sample"));
        ASSERT_TRUE(OpenScene("Room"));
        RunFrames(5);
        menus = Tavo::KickStarter::playerMenus();
        dialog = Tavo::KickStarter::dialog();
        ASSERT_TRUE(menus && dialog);
    }
    // The title has to exist in the running menus, because the result of FindMenu is dereferenced
    // without a check.
    Tavo::Menu& MenuNamed(const char* title) const { return *menus->FindMenu(title); }
    static std::string CanvasText(const Tavo::Menu& menu, const char* path) {
        const Engine::SceneObject* object =
            menu.CanvasObject() ? menu.CanvasObject()->FindChild(path) : nullptr;
        return object ? object->GetComponent<Engine::Text>()->text : std::string("<none>");
    }

    // Borrowed from KickStarter, not owned. SetUp asserts both, so the tests use them without
    // checking again.
    Tavo::PlayerMenus* menus = nullptr;
    Tavo::Dialog* dialog = nullptr;
};

// Follows two lines that play side by side through their whole life: one copy each, removal of one
// while the other stays, then forcing the remaining copy off.
TEST_F(MenuSpeechAndListsTest, EachLineGetsItsOwnSubtitleCopyUntilTheLineIsRemoved) {
    Engine::World& world = Engine::World::Instance();
    // The third argument makes this background speech, as is the next line. The ForceOffSubtitles
    // checks further down depend on that.
    Tavo::Speech* first = dialog->StartDialog(world.CreateObject("Maid"), "first line", true, -1, true);
    Tavo::Speech* second = dialog->StartDialog(world.CreateObject("Butler"), "xyz", true, -1, true);
    ASSERT_TRUE(first && second);
    RunFrames(30);  // both lines are being typed out
    const std::vector<Tavo::Menu*> forFirst = menus->GetMenusAssignedToSpeech(first);
    const std::vector<Tavo::Menu*> forSecond = menus->GetMenusAssignedToSpeech(second);
    // The sizes are asserted before the vectors are indexed; an empty result would otherwise be
    // read out of bounds.
    ASSERT_EQ(forFirst.size(), 1u);
    ASSERT_EQ(forSecond.size(), 1u);
    EXPECT_TRUE(forFirst[0]->isDuplicate);
    // With a shared canvas the second line would overwrite the name and text of the first.
    EXPECT_NE(forFirst[0]->CanvasObject(), forSecond[0]->CanvasObject());
    EXPECT_EQ(CanvasText(*forFirst[0], "Speech/Name"), "Maid");
    // The line is still being typed, so only its first letter is certain. rfind with position 0
    // can match at index 0 alone: it gives 0 when the text starts with 'x' and npos otherwise.
    EXPECT_EQ(CanvasText(*forSecond[0], "Speech/Line").rfind('x', 0), 0u);
    // The authored menu shows nothing itself.
    EXPECT_FALSE(MenuNamed("Speech").IsEnabled());
    // A null speech is accepted and matches no menu.
    EXPECT_TRUE(menus->GetMenusAssignedToSpeech(nullptr).empty());

    dialog->RemoveSpeech(first);
    // The menus drop the copy while frames run, not inside RemoveSpeech, so the lists are read
    // only after this.
    RunFrames(2);
    EXPECT_TRUE(menus->GetMenusAssignedToSpeech(first).empty());
    ASSERT_EQ(menus->DupSpeechMenus().size(), 1u);
    EXPECT_EQ(menus->DupSpeechMenus().front()->GetSpeech(), second);
    // Forcing off is filtered by the kind of line: BlockingOnly passes this copy by,
    // BackgroundOnly turns it off. The copy stays in DupSpeechMenus even when off, so front()
    // remains valid until the line itself is removed.
    menus->ForceOffSubtitles(Tavo::SpeechMenuLimit::BlockingOnly);  // the line is background speech
    EXPECT_TRUE(menus->DupSpeechMenus().front()->IsEnabled());
    menus->ForceOffSubtitles(Tavo::SpeechMenuLimit::BackgroundOnly);
    EXPECT_FALSE(menus->DupSpeechMenus().front()->IsEnabled());
    dialog->RemoveSpeech(second);
    RunFrames(2);
    EXPECT_TRUE(menus->DupSpeechMenus().empty());
}

// Covers a menu whose canvas is an object of the scene. Such a canvas exists only once, so two
// lines at a time need copies of it.
TEST_F(MenuSpeechAndListsTest, CopiesOfASceneCanvasMenuEachGetACanvasOfTheirOwn) {
    Engine::World& world = Engine::World::Instance();
    Engine::SceneObject* canvas = world.CreateObject("LineCanvas");
    // The IDs tie the scene to the menu: 7100 is repeated in canvasID and 7101 in the label's
    // linkedUiID. If a pair differs, the menu has no canvas or the label no text to write to.
    canvas->AddComponent<Tavo::ConstantID>()->constantID = 7100;
    Engine::SceneObject* text = world.CreateObject("Line", nullptr, canvas);
    text->AddComponent<Tavo::ConstantID>()->constantID = 7101;
    text->AddComponent<Engine::Text>();
    Tavo::MenuManager manager;
    Tavo::Menu& lines = manager.menus.emplace_back();
    lines.title = "SceneLines";
    lines.menuSource = Tavo::MenuSource::UiInScene;
    lines.canvasID = 7100;
    lines.appearType = Tavo::AppearType::WhenSpeechPlays;
    // This setting gives each line a copy instead of letting the menu itself follow the speech.
    lines.oneMenuPerSpeech = true;
    lines.forceSubtitles = true;
    auto label = std::make_unique<Tavo::MenuLabel>();
    label->labelType = Tavo::MenuLabelType::DialogueLine;
    label->linkedUiID = 7101;
    // The menu takes ownership here and leaves label null, so its settings have to be made before
    // this line.
    lines.elements.push_back(std::move(label));
    // The running menus are built from this manager now, so the menu and its label must be
    // complete by this point.
    menus->RebuildMenus(&manager);
    // The scene canvas itself stays hidden: it is what the copies are made from.
    EXPECT_FALSE(canvas->IsActiveSelf());

    Tavo::Speech* one = dialog->StartDialog(world.CreateObject("Maid"), "one", true, -1);
    Tavo::Speech* two = dialog->StartDialog(world.CreateObject("Butler"), "two", true, -1);
    // Long enough for both three-letter lines to be typed out, since their whole text is compared
    // below.
    RunFrames(40);
    const std::vector<Tavo::Menu*> forOne = menus->GetMenusAssignedToSpeech(one);
    const std::vector<Tavo::Menu*> forTwo = menus->GetMenusAssignedToSpeech(two);
    ASSERT_EQ(forOne.size(), 1u);
    ASSERT_EQ(forTwo.size(), 1u);
    ASSERT_TRUE(forOne[0]->CanvasObject() && forTwo[0]->CanvasObject());
    // Each copy must differ from the source canvas as well as from the other copy.
    EXPECT_NE(forOne[0]->CanvasObject(), canvas);
    EXPECT_NE(forOne[0]->CanvasObject(), forTwo[0]->CanvasObject());
    EXPECT_EQ(CanvasText(*forOne[0], "Line"), "one");
    EXPECT_EQ(CanvasText(*forTwo[0], "Line"), "two");
    // Checked again while the copies are showing, because making and showing them must not switch
    // on their source.
    EXPECT_FALSE(canvas->IsActiveSelf());
}

// One row of filter settings with the expected answer for two fixed lines: a blocking one spoken
// by Maid and a background one without a speaker.
struct MenuSpeechFilterCase {
    Tavo::SpeechMenuType type;
    Tavo::SpeechMenuLimit limit;
    // Character names separated by semicolons. The space in "Butler; Maid" does not stop Maid from
    // matching, and the trailing semicolon in "Butler;" does not add an empty name that would shut
    // out narration.
    const char* names;
    bool showsMaidsBlockingLine;
    bool showsBackgroundNarration;
};

TEST_F(MenuSpeechAndListsTest, ASubtitleMenuShowsTheLinesItsFiltersLetThrough) {
    using Limit = Tavo::SpeechMenuLimit;
    using Type = Tavo::SpeechMenuType;
    // Type and limit must both let a line through. With CharactersOnly and no limit, Maid's line
    // passes and the narration fails for want of a speaker; with all types and BackgroundOnly it
    // is the other way round. Narration is never one of the specific characters, so it fails
    // SpecificCharactersOnly and passes AllExceptSpecificCharacters whatever names are given.
    const MenuSpeechFilterCase cases[] = {
        {Type::All, Limit::All, "", true, true},
        {Type::All, Limit::BlockingOnly, "", true, false},
        {Type::All, Limit::BackgroundOnly, "", false, true},
        {Type::CharactersOnly, Limit::All, "", true, false},
        {Type::NarrationOnly, Limit::All, "", false, true},
        {Type::SpecificCharactersOnly, Limit::All, "Butler; Maid", true, false},
        {Type::SpecificCharactersOnly, Limit::All, "Butler", false, false},
        {Type::AllExceptSpecificCharacters, Limit::All, "Maid", false, true},
        {Type::AllExceptSpecificCharacters, Limit::All, "Butler;", true, true},
    };
    Tavo::Speech* maid = dialog->StartDialog(Engine::World::Instance().CreateObject("Maid"), "a", false, -1);
    // A null speaker is what makes this line narration.
    Tavo::Speech* narration = dialog->StartDialog(nullptr, "b", true, -1);
    ASSERT_TRUE(maid && narration);
    for (const MenuSpeechFilterCase& c : cases) {
        // A new menu for each row keeps the settings of one case out of the next. It needs no
        // canvas, as CanShowSpeech is asked directly.
        Tavo::Menu menu;
        menu.speechMenuType = c.type;
        menu.speechMenuLimit = c.limit;
        menu.limitToCharacters = c.names;
        EXPECT_EQ(menu.CanShowSpeech(*maid), c.showsMaidsBlockingLine) << c.names;
        EXPECT_EQ(menu.CanShowSpeech(*narration), c.showsBackgroundNarration) << c.names;
    }
}

// Takes a conversation from its first display to a chosen option, with taps at the wrong time and
// on a missing slot along the way.
TEST_F(MenuSpeechAndListsTest, TheDialogueListShowsTheOptionsAndATapChoosesOne) {
    Tavo::Menu& menu = MenuNamed("Conversation");
    // The cast to a reference throws std::bad_cast if "Options" is another kind of element, so a
    // changed menu fails here and not later.
    auto& list = dynamic_cast<Tavo::MenuDialogList&>(*menu.GetElementWithName("Options"));
    auto* conversation = Engine::World::Instance().CreateObject("Chat")->AddComponent<Tavo::Conversation>();
    // The hidden option sits in the middle on purpose: slot numbers and option indices then
    // differ, and slot 1 stands for options[2].
    conversation->options.resize(3);
    // The tag must reach the canvas text unchanged; the list is not to strip or split it.
    conversation->options[0].label = "<r=だれ>誰</r>？";
    conversation->options[1].label = "Hidden";
    conversation->options[1].ID = 2;
    conversation->options[1].isOn = false;
    conversation->options[2].label = "Leave";
    conversation->options[2].ID = 3;

    // Outside the DialogOptions state a tap chooses nothing.
    list.ProcessClick(menu, 0, Tavo::MouseState::SingleClick);
    EXPECT_EQ(dialog->GetPendingOptionConversation(), nullptr);

    conversation->Interact();
    RunFrames(2);
    // Asserted because the taps below count only in this state.
    ASSERT_EQ(Tavo::KickStarter::stateHandler()->gameState(), Tavo::GameState::DialogOptions);
    EXPECT_TRUE(menu.IsEnabled());
    ASSERT_EQ(list.GetNumSlots(), 2);
    EXPECT_EQ(CanvasText(menu, "Options/Option1/Label"), "<r=だれ>誰</r>？");
    EXPECT_EQ(CanvasText(menu, "Options/Option2/Label"), "Leave");
    // The canvas has a third slot object, which is switched off when only two options are listed.
    EXPECT_FALSE(menu.CanvasObject()->FindChild("Options/Option3")->IsActiveSelf());

    list.ProcessClick(menu, 7, Tavo::MouseState::SingleClick);  // no such slot
    EXPECT_EQ(dialog->GetPendingOptionConversation(), nullptr);
    // The tap only records the conversation as pending. The option is marked as chosen once the
    // delay has passed, which is why hasBeenChosen is read after more frames.
    list.ProcessClick(menu, 1, Tavo::MouseState::SingleClick);
    EXPECT_EQ(dialog->GetPendingOptionConversation(), conversation);
    RunFrames(30);  // the choice waits out the conversation delay
    // The second shown slot is the third option.
    EXPECT_TRUE(conversation->options[2].hasBeenChosen);
    EXPECT_FALSE(conversation->options[0].hasBeenChosen);

    // An override naming no conversation in the scene lists nothing.
    list.overrideConversation = 4242;
    list.RefreshOptions(menu);
    EXPECT_EQ(list.LinkedConversation(), nullptr);
    EXPECT_EQ(list.GetNumSlots(), 0);
}

// One row of list settings with the slot labels expected when save 2 is the only save.
struct MenuSavesListCase {
    const char* name;
    Tavo::SaveListType type;
    bool allowEmptySlots;
    bool showNewSaveOption;
    bool fixedOption;
    // The save ID to show, used when fixedOption is set. An ID that is out of range gives no slot
    // at all, not an empty one.
    int optionToShow;
    std::vector<std::string> labels;  // "L" stands for the label of save 2
};

TEST_F(MenuSpeechAndListsTest, TheSavesListsSlotsFollowItsSettingsAndTheSavesFound) {
    Tavo::SaveSystem* saves = Tavo::KickStarter::saveSystem();
    saves->GatherSaveFiles();
    // Loops over a copy, because DeleteSave may change foundSaveFiles and so invalidate the
    // iterators of a loop over it.
    for (const Tavo::SaveFile& file : std::vector<Tavo::SaveFile>(saves->foundSaveFiles))
        saves->DeleteSave(file.saveID);
    saves->SaveGame(2);
    RunFrames(2);
    // The save must be finished before the files are gathered again, or save 2 might not be among
    // them.
    saves->FinishPendingSave();
    saves->GatherSaveFiles();
    ASSERT_NE(saves->GetSaveFile(2), nullptr);
    const std::string saved = saves->GetSaveFile(2)->label;

    using Type = Tavo::SaveListType;
    // With empty slots allowed the slots stand for the IDs 1 to maxSlots: three slots are 1, 2 and
    // 3, so save 2 lands in the middle one. Without them only found saves are listed, and "New
    // save" follows for a Save list alone; a Load list ignores showNewSaveOption.
    const MenuSavesListCase cases[] = {
        {"fixed IDs", Type::Save, true, true, false, 1, {"-", "L", "-"}},
        {"found, for loading", Type::Load, false, true, false, 1, {"L"}},
        {"found, then a new save", Type::Save, false, true, false, 1, {"L", "New save"}},
        {"found, no new save", Type::Save, false, false, false, 1, {"L"}},
        {"one fixed slot", Type::Load, false, true, true, 2, {"L"}},
        {"a fixed ID out of range", Type::Load, false, true, true, 99, {}},
        {"import lists nothing", Type::Import, true, true, false, 1, {}},
    };
    for (const MenuSavesListCase& c : cases) {
        Tavo::MenuSavesList list;
        list.saveListType = c.type;
        list.maxSlots = 3;
        list.emptySlotText = "-";
        list.allowEmptySlots = c.allowEmptySlots;
        list.showNewSaveOption = c.showNewSaveOption;
        list.fixedOption = c.fixedOption;
        list.optionToShow = c.optionToShow;
        // Slots are worked out here, so every setting has to be in place first. No canvas is
        // involved.
        list.RefreshSlots();
        std::vector<std::string> labels;
        // The label of the real save is not known beforehand, so it is swapped for "L" before
        // comparing.
        for (int slot = 0; slot < list.GetNumSlots(); ++slot)
            labels.push_back(list.GetLabel(slot, 0) == saved ? "L" : list.GetLabel(slot, 0));
        EXPECT_EQ(labels, c.labels) << c.name;
    }

    // A tap on an empty slot of a load list loads nothing; saving while locked saves nothing.
    Tavo::Menu& loadMenu = MenuNamed("LoadMenu");
    loadMenu.TurnOnMenu(false);
    auto& loadSlots = dynamic_cast<Tavo::MenuSavesList&>(*loadMenu.GetElementWithName("Slots"));
    loadSlots.RefreshSlots();
    loadSlots.ProcessClick(loadMenu, 0, Tavo::MouseState::SingleClick);
    // The menu staying open is the sign that the tap did nothing.
    EXPECT_TRUE(loadMenu.IsEnabled());
    loadMenu.ForceOff(true);

    // Has to exist before the tap, as the refusal is checked through the message it logs.
    Engine::ScopedLogCapture log;
    Tavo::Menu& saveMenu = MenuNamed("SaveMenu");
    saveMenu.TurnOnMenu(false);
    auto& saveSlots = dynamic_cast<Tavo::MenuSavesList&>(*saveMenu.GetElementWithName("Slots"));
    saveSlots.RefreshSlots();
    menus->SetLockSave(true);
    saveSlots.ProcessClick(saveMenu, 0, Tavo::MouseState::SingleClick);
    EXPECT_TRUE(log.Contains("Cannot save at this time - saving has been manually locked."));
    EXPECT_FALSE(saves->IsSaving());
    EXPECT_TRUE(saveMenu.IsEnabled());
    menus->SetLockSave(false);
}

// Uses an invented save with a known texture, so the picture can be checked without a real
// screenshot.
TEST_F(MenuSpeechAndListsTest, ASavesListShowsTheSavesScreenshotOnItsSlotPicture) {
    Tavo::SaveSystem* saves = Tavo::KickStarter::saveSystem();
    auto shot = std::make_shared<Engine::Texture>(16, 9, Engine::Color::White());
    Tavo::SaveFile file;
    file.saveID = 3;
    file.label = "With a picture";
    file.screenShot = shot;
    // Put straight into the found saves. Gathering before the checks would rebuild this list and
    // lose the entry.
    saves->foundSaveFiles = {file};

    Engine::World& world = Engine::World::Instance();
    Engine::SceneObject* canvas = world.CreateObject("SavesCanvas");
    canvas->AddComponent<Tavo::ConstantID>()->constantID = 7200;
    Engine::SceneObject* slot = world.CreateObject("Slot", nullptr, canvas);
    slot->AddComponent<Tavo::ConstantID>()->constantID = 7201;
    slot->AddComponent<Engine::Button>();
    // The picture has no ID of its own; the list reaches it as a child of the slot object, which
    // is the one linked by 7201.
    auto* picture = world.CreateObject("Picture", nullptr, slot)->AddComponent<Engine::RawImage>();
    auto list = std::make_unique<Tavo::MenuSavesList>();
    list->title = "Slots";
    list->saveListType = Tavo::SaveListType::Load;
    list->displayType = Tavo::SaveDisplayType::LabelAndScreenshot;
    list->uiSlots = {7201};
    auto menu = std::make_unique<Tavo::Menu>();
    menu->title = "Pictures";
    menu->menuSource = Tavo::MenuSource::UiInScene;
    menu->canvasID = 7200;
    menu->elements.push_back(std::move(list));
    // Taken before the move below, which leaves the menu pointer null while the menu itself lives
    // on.
    Tavo::Menu& made = *menu;
    menus->RegisterCustomMenu(std::move(menu));
    auto& slots = dynamic_cast<Tavo::MenuSavesList&>(*made.GetElementWithName("Slots"));
    slots.RefreshSlots();
    ASSERT_EQ(slots.GetNumSlots(), 1);
    EXPECT_EQ(slots.GetLabel(0, 0), "With a picture");
    // Compares addresses: the slot must show the save's own texture, not a copy.
    EXPECT_EQ(picture->texture.Get(), shot.get());
    // A label-only list leaves the picture alone.
    slots.displayType = Tavo::SaveDisplayType::LabelOnly;
    // Cleared first, since the texture set by the earlier refresh would otherwise still be there
    // and hide the difference.
    picture->texture = nullptr;
    slots.RefreshSlots();
    EXPECT_EQ(picture->texture.Get(), nullptr);
    // The menus own this menu, so neither made nor slots is used after this call.
    menus->UnregisterCustomMenu(&made);
    // Replaces the invented save with what the save system really finds.
    saves->GatherSaveFiles();
}

TEST_F(MenuSpeechAndListsTest, AMenuFadingInCountsAsTurnedOnForWaits) {
    Tavo::Menu& pause = MenuNamed("Pause");
    // True asks for a fade. No frame is run afterwards, so the menu is still at the start of it
    // when it is queried.
    pause.TurnOnMenu(true);
    ASSERT_TRUE(pause.IsFading());
    // The queries go through IMenu, so it is the interface's answers that are checked.
    const Tavo::IMenu& seen = pause;
    EXPECT_FALSE(seen.IsOn());
    EXPECT_TRUE(seen.IsTurnedOn());
    pause.TurnOffMenu(true);
    // Turning off takes effect on this answer at once, even though no frame has passed to play the
    // fade.
    EXPECT_FALSE(seen.IsTurnedOn());
}

}  // namespace
}  // namespace TavoTest
