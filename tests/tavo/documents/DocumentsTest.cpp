// Documents: the collection, opening and closing with their events, pages and the last open page,
// the saved texts, the document Actions, and the menu that shows the open document.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/ScopedLogCapture.h"
#include "tavo/actions/library/document/ActionDocument.h"
#include "tavo/documents/RuntimeDocuments.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/MainData.h"
#include "tavo/localisation/RuntimeLanguages.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/MenuElement.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/menus/elements/MenuJournal.h"
#include "tavo/save/Options.h"
#include "tavo/save/PlayerData.h"
#include "tavo/save/SaveSystem.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {
namespace {

using Tavo::Document;
using Tavo::RuntimeDocuments;

// The tests lean on the content's own documents: 0 remembers its last page and is not held at the
// start, 1 is carried from the start and does not remember, and 3 exists as well. Changing that
// content changes the expected values below.
class DocumentsTest : public FrameworkFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenContent("localisation/game"));
        ASSERT_TRUE(OpenScene("Start"));
        RunFrames(2);
        documents = Tavo::KickStarter::runtimeDocuments<RuntimeDocuments>();
        ASSERT_NE(documents, nullptr);
        notes = documents->GetDocument(0);
        letter = documents->GetDocument(1);
        // Checked here so that the tests can dereference both without a test of their own.
        ASSERT_TRUE(notes && letter);
    }
    // Runs even when a test stops at a failed ASSERT, so no subscription to a recorder on that
    // test's stack outlives it and the language goes back to 0. Options are tested for null
    // because gtest also calls this after a SetUp that failed early.
    void TearDown() override {
        Tavo::EventManager::ClearAllSubscribers();
        if (auto* options = Tavo::KickStarter::options<Tavo::Options>())
            options->SetLanguage(0);
    }
    RuntimeDocuments* documents = nullptr;
    Document* notes = nullptr;
    Document* letter = nullptr;
};

TEST(DocumentRecordTest, NewIdsTitlesAndPages) {
    // A new ID starts at 0 and goes up by one whenever the walk meets an equal ID. For {0, 1, 3}
    // it goes 0, 1, 2, and 3 does not equal 2, so the gap is filled with 2.
    EXPECT_EQ(Document(std::vector<int>{}).ID, 0);
    EXPECT_EQ(Document(std::vector<int>{0, 1, 3}).ID, 2);
    EXPECT_EQ(Document(std::vector<int>{1, 0}).ID, 1);  // walked in order, not sorted
    Document untitled;
    EXPECT_EQ(untitled.Title(), "(Untitled)");
    untitled.pages = {{-1, "a"}, {-1, "b"}};
    // Page numbers start at 1, so 2 is the last page here. Numbers on either side of the range, 0
    // and 3, give an empty text instead of failing.
    EXPECT_EQ(untitled.GetPageText(2, 0), "b");
    EXPECT_EQ(untitled.GetPageText(0, 0), "");
    EXPECT_EQ(untitled.GetPageText(3, 0), "");
}

TEST_F(DocumentsTest, ANewGameHoldsTheCarriedDocumentsAndAddingTwiceKeepsOne) {
    EXPECT_EQ(documents->GetCollectedDocumentIDs(std::nullopt), (std::vector<int>{1}));
    documents->AddToCollection(*notes);
    documents->AddToCollection(*notes);
    // The IDs come in the order in which they were collected, not sorted: the carried 1 stays
    // ahead of the 0 added later.
    EXPECT_EQ(documents->GetCollectedDocumentIDs(std::nullopt), (std::vector<int>{1, 0}));
    // A list as argument narrows the result, while nullopt asks for everything. Both documents are
    // held here, but only 1 passes the filter of 2.
    EXPECT_EQ(documents->GetCollectedDocumentIDs(std::vector<int>{2}), (std::vector<int>{1}));
    documents->RemoveFromCollection(*letter);
    EXPECT_FALSE(documents->DocumentIsInCollection(1));
    documents->ClearCollection();
    EXPECT_TRUE(documents->GetCollectedDocumentIDs(std::nullopt).empty());
}

TEST_F(DocumentsTest, OpeningAnotherDocumentClosesTheFirstAndReopeningRaisesNothing) {
    std::vector<std::string> events;
    struct Recorder {
        std::vector<std::string>* events;
        void Open(Document* d) { events->push_back("open " + std::to_string(d->ID)); }
        void Close(Document* d) { events->push_back("close " + std::to_string(d->ID)); }
    } recorder{&events};
    Tavo::EventManager::OnOpenDocument.Subscribe(&recorder, &Recorder::Open);
    Tavo::EventManager::OnCloseDocument.Subscribe(&recorder, &Recorder::Close);

    // Opening 0 again raises nothing. Opening 1 first closes 0, so the close event comes before
    // the open one. The IDs -1 and 42 match no document and leave 1 open, which shows in the
    // "close 1" raised afterwards; the second CloseDocument finds nothing open and stays silent.
    documents->OpenDocument(0);
    documents->OpenDocument(0);
    documents->OpenDocument(1);
    documents->OpenDocument(-1);
    documents->OpenDocument(42);
    documents->CloseDocument();
    documents->CloseDocument();
    EXPECT_EQ(events, (std::vector<std::string>{"open 0", "close 0", "open 1", "close 1"}));
    // The recorder is a local object, so it is unsubscribed before it goes out of scope; later
    // events would otherwise call into a dead one.
    Tavo::EventManager::OnOpenDocument.Unsubscribe(&recorder, &Recorder::Open);
    Tavo::EventManager::OnCloseDocument.Unsubscribe(&recorder, &Recorder::Close);
}

TEST_F(DocumentsTest, OnlyDocumentsThatRememberKeepTheirLastPage) {
    documents->SetLastOpenPage(*notes, 2);
    // The letter does not remember its page, so the 5 is dropped and reading it back gives the
    // first page, 1.
    documents->SetLastOpenPage(*letter, 5);
    EXPECT_EQ(documents->GetLastOpenPage(*notes), 2);
    EXPECT_EQ(documents->GetLastOpenPage(*letter), 1);
}

TEST_F(DocumentsTest, TheSavedTextsRoundTripAndMalformedPiecesAreSkipped) {
    documents->ClearCollection();
    documents->AddToCollection(*documents->GetDocument(3));
    documents->AddToCollection(*notes);
    documents->SetLastOpenPage(*notes, 2);
    documents->OpenDocument(0);
    Tavo::PlayerData saved;
    documents->SavePlayerDocuments(saved);
    // The open document is saved by its ID, the collection as IDs joined by "|" in the order they
    // were added, and the pages as ID:page pairs.
    EXPECT_EQ(saved.activeDocumentID, 0);
    EXPECT_EQ(saved.collectedDocumentData, "3|0");
    EXPECT_EQ(saved.lastOpenDocumentPagesData, "0:2");

    // Both are emptied before loading, so the collection and the open document checked below can
    // only come from the saved values. activeDocumentID still holds 0 from the save, which is why
    // the load opens that document again.
    documents->CloseDocument();
    documents->ClearCollection();
    Engine::ScopedLogCapture log;
    // Each text mixes good and bad pieces, with good ones after bad ones, to show that a bad piece
    // costs a warning and is passed over without ending the read.
    saved.collectedDocumentData = "3|x|0|-2|7";
    saved.lastOpenDocumentPagesData = "3:2|7:5|0:1|bad|1:y";
    documents->AssignPlayerDocuments(saved);
    EXPECT_EQ(documents->GetCollectedDocumentIDs(std::nullopt), (std::vector<int>{3, 0, 7}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 4);  // "x", "-2", "bad", "1:y"
    ASSERT_NE(documents->ActiveDocument(), nullptr);
    EXPECT_EQ(documents->ActiveDocument()->ID, 0);
    Tavo::PlayerData again;
    documents->SavePlayerDocuments(again);
    EXPECT_EQ(again.lastOpenDocumentPagesData, "3:2|7:5");  // page 1 is never restored
}

TEST_F(DocumentsTest, TheActionsCollectOpenAndCheck) {
    Tavo::ActionDocumentOpen open;
    open.documentID = 0;
    open.addToCollection = true;
    // Each Action is set up in the same order: fields first, then AssignValues, then Run or
    // CheckCondition. The nullptr means that no parameters are supplied, so the ID set in the
    // field is the one used.
    open.AssignValues(nullptr);
    EXPECT_EQ(open.Run(), 0.0f);
    EXPECT_TRUE(documents->DocumentIsInCollection(0));
    ASSERT_NE(documents->ActiveDocument(), nullptr);

    Tavo::ActionDocumentCheck check;
    check.documentID = 0;
    check.AssignValues(nullptr);
    EXPECT_TRUE(check.CheckCondition());

    Tavo::ActionDocumentCollection remove;
    remove.documentID = 0;
    remove.documentCollectionMethod = Tavo::DocumentCollectionMethod::Remove;
    remove.AssignValues(nullptr);
    remove.Run();
    // The same check object is asked again without a new AssignValues, so its answer has to come
    // from the collection as it is now, not from a result kept earlier.
    EXPECT_FALSE(check.CheckCondition());

    Engine::ScopedLogCapture log;
    Tavo::ActionDocumentCollection clear;
    clear.documentID = 42;  // Clear still needs a document that exists
    clear.documentCollectionMethod = Tavo::DocumentCollectionMethod::Clear;
    clear.AssignValues(nullptr);
    clear.Run();
    // Document 1 has been held since the start of the game; finding it still there shows that the
    // Clear did nothing.
    EXPECT_TRUE(documents->DocumentIsInCollection(1));
    EXPECT_TRUE(log.Contains("Cannot find a document with ID 42."));
}

TEST_F(DocumentsTest, TheDocumentMenuShowsTheOpenDocumentPageByPageInTheOptionLanguage) {
    auto* menus = Tavo::KickStarter::playerMenus();
    auto* menu = dynamic_cast<Tavo::Menu*>(menus->GetMenuWithName("Notes"));
    auto* title = Tavo::PlayerMenus::GetElementWithName("Notes", "Title");
    auto* page = dynamic_cast<Tavo::MenuJournal*>(Tavo::PlayerMenus::GetElementWithName("Notes", "Page"));
    ASSERT_TRUE(menu && title && page);
    EXPECT_FALSE(menu->IsOn());

    documents->OpenDocument(0);
    // The menu follows the open document through its frame updates, so it needs frames to turn on
    // before its labels are read.
    RunFrames(2);
    EXPECT_TRUE(menu->IsEnabled());
    EXPECT_EQ(title->GetLabel(0, 0), "捜査メモ");
    EXPECT_EQ(page->GetLabel(0, 0), "一頁目");
    page->TurnPages(1, false);
    EXPECT_EQ(page->GetLabel(0, 0), "二頁目");
    page->TurnPages(1, false);  // no third page
    // showPage counts from 1, so it stays on the second and last page. Turning pages in the menu
    // also stores the last open page, which the reopening at the end depends on.
    EXPECT_EQ(page->showPage, 2);
    EXPECT_EQ(documents->GetLastOpenPage(*notes), 2);

    // The labels must change while the menu is open, with the page kept: the journal still shows
    // page two, now in the other language.
    Tavo::KickStarter::options<Tavo::Options>()->SetLanguage(1);
    RunFrames(1);
    EXPECT_EQ(title->GetLabel(0, 0), "Case notes");
    EXPECT_EQ(page->GetLabel(0, 0), "Page two");

    // Turning the menu off closes the document; reopening starts at the remembered page.
    menu->TurnOff(false);
    EXPECT_EQ(documents->ActiveDocument(), nullptr);
    RunFrames(2);
    EXPECT_FALSE(menu->IsEnabled());
    documents->OpenDocument(0);
    RunFrames(2);
    EXPECT_EQ(page->showPage, 2);
}

TEST_F(DocumentsTest, ASaveGameKeepsTheDocumentsAndTheSpokenLines) {
    auto* saves = Tavo::KickStarter::saveSystem<Tavo::SaveSystem>();
    auto* languages = Tavo::KickStarter::runtimeLanguages<Tavo::RuntimeLanguages>();
    ASSERT_TRUE(saves && languages);
    documents->AddToCollection(*notes);
    documents->SetLastOpenPage(*notes, 2);
    documents->OpenDocument(0);
    // Marking gives true only for a line that was not yet marked. The same call at the end of the
    // test must give false, which proves that the mark came back with the save.
    ASSERT_TRUE(languages->MarkLineAsSpoken(11));
    saves->SaveGame(1);
    // Saving may take several frames, so each round runs one and then lets the save finish. The
    // limit of 200 makes a save that never ends fail the test rather than hang it.
    for (int i = 0; i < 200 && saves->IsSaving(); ++i) {
        RunFrames(1);
        saves->FinishPendingSave();
    }

    documents->CloseDocument();
    documents->ClearCollection();
    // Loading an empty MainData makes the languages forget the spoken line. Without it the last
    // check would pass on the mark left from before the save.
    Tavo::MainData forgotten;
    languages->LoadMainData(forgotten);
    saves->LoadGame(1);
    RunFrames(3);
    EXPECT_EQ(documents->GetCollectedDocumentIDs(std::nullopt), (std::vector<int>{1, 0}));
    EXPECT_EQ(documents->GetLastOpenPage(*notes), 2);
    ASSERT_NE(documents->ActiveDocument(), nullptr);
    EXPECT_EQ(documents->ActiveDocument()->ID, 0);
    EXPECT_FALSE(languages->MarkLineAsSpoken(11));
}

}  // namespace
}  // namespace TavoTest
