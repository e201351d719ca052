// Every event of the hub, raised through its Call_ operation: the subscriber receives the arguments in
// the order of the event's callback type. Then the raisers' own rules (guards, choices, defaults).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tavo/kernel/EventManager.h"
#include "tests/tavo/support/EventRecorder.h"

namespace {

using namespace Tavo;
using TavoTest::EventRecorder;

// Distinct addresses standing in for objects the hub only passes on.
alignas(16) unsigned char fakeObjects[256];
// Checks the event hub from both ends: a recorder subscribes to the events, a Call_ operation
// raises them, and the recorded arguments are compared as text. One table-driven test covers the
// registered events, and the EventManagerRules tests cover null subjects, odd values, defaults and
// answers. The events are static members of EventManager, so subscriptions are shared by all hub
// objects and outlive a test unless they are cleared. Recording therefore has to follow the
// clearing and come before the raise.
template <class T>
T* P(int index) {
    // Each index is 16 bytes further on, so index 5 gives byte 80, and the 256 bytes allow indices
    // 0 to 15. The type plays no part in the address: P<Speech>(1) and P<Char>(1) are equal, which
    // is why a call that takes several objects gives them different indices. The pointers must
    // never be dereferenced, as no object lives there.
    return reinterpret_cast<T*>(fakeObjects + 16 * index);
}
// Formats an expected value with the recorder's own conversion, so that a pointer or list in the
// table reads the same as the recorded argument.
template <class Value>
std::string Txt(const Value& value) {
    return EventRecorder::Text(value);
}
// Takes the expected text literally. Numbers and flags written this way, such as "1.5" or "true",
// also pin down how the recorder prints them.
std::string S(const char* text) {
    return text;
}

// Subscribes the recorder to the events the table covers. An event missing here would be recorded
// zero times and fail its row in the table test. The five events whose callbacks return a value
// are given a callback that supplies the answer.
void RecordAll(EventRecorder& recorder) {
    recorder.Record(EventManager::OnStartSpeech);
    // Raised by the same call as the event above. Call_OnStartSpeech with speech 1, character 2,
    // "hello" and 5 gives the plain event the character, the text and 5, and gives this one the
    // speech alone. The stop and scroll pairs below split their arguments likewise.
    recorder.Record(EventManager::OnStartSpeech_Alt);
    recorder.Record(EventManager::OnStopSpeech);
    recorder.Record(EventManager::OnStopSpeech_Alt);
    recorder.Record(EventManager::OnStartSpeechScroll);
    recorder.Record(EventManager::OnStartSpeechScroll_Alt);
    recorder.Record(EventManager::OnEndSpeechScroll);
    recorder.Record(EventManager::OnEndSpeechScroll_Alt);
    recorder.Record(EventManager::OnCompleteSpeechScroll);
    recorder.Record(EventManager::OnCompleteSpeechScroll_Alt);
    recorder.Record(EventManager::OnSpeechToken);
    // Unlike the other _Alt events this one carries more than the speech: it also gets the key and
    // the value, but not the number 9 that the plain event receives.
    recorder.Record(EventManager::OnSpeechToken_Alt);
    // The answer "r" is only there because the callback must return a string; no test compares it.
    recorder.Record(EventManager::OnRequestSpeechTokenReplacement,
                    Delegate_OnRequestSpeechTokenReplacement::Callback(
                        [](Speech*, const std::string&, const std::string&) { return std::string("r"); }));
    recorder.Record(EventManager::OnRequestTextTokenReplacement,
                    Delegate_OnRequestTextTokenReplacement::Callback(
                        [](const std::string&, const std::string&) { return std::string("r"); }));
    recorder.Record(EventManager::OnLoadSpeechAssetBundle);
    recorder.Record(EventManager::OnSkipSpeech);
    // One state change raises both this event and the next. Going from Cutscene to Paused reports
    // "1", the state being left, here and "3", the new state, to OnEnterGameState.
    recorder.Record(EventManager::OnExitGameState);
    recorder.Record(EventManager::OnEnterGameState);
    recorder.Record(EventManager::OnStartConversation);
    recorder.Record(EventManager::OnClickConversation);
    recorder.Record(EventManager::OnEndConversation);
    // Call_OnChangeHotspot picks between this event and the next by its flag: true selects, false
    // deselects. The flag itself is not passed on, so subscribers receive just the hotspot.
    recorder.Record(EventManager::OnHotspotSelect);
    recorder.Record(EventManager::OnHotspotDeselect);
    recorder.Record(EventManager::OnHotspotInteract);
    recorder.Record(EventManager::OnDoubleClickHotspot);
    // Chosen by a flag as well: Call_OnTurnHotspot raises this event for true and OnHotspotTurnOff
    // for false, with the hotspot as the only argument.
    recorder.Record(EventManager::OnHotspotTurnOn);
    recorder.Record(EventManager::OnHotspotTurnOff);
    recorder.Record(EventManager::OnHotspotStopMovingTo);
    recorder.Record(EventManager::OnHotspotReach);
    // Hands the list back unchanged, so recording does not alter the collection.
    recorder.Record(EventManager::OnModifyHotspotDetectorCollection,
                    Delegate_HotspotCollection::Callback(
                        [](DetectHotspots*, const std::vector<Hotspot*>& list) { return list; }));
    // Registering and unregistering share Call_OnRegisterHotspot; true leads here and false to the
    // event below.
    recorder.Record(EventManager::OnRegisterHotspot);
    recorder.Record(EventManager::OnUnregisterHotspot);
    recorder.Record(EventManager::OnRunTrigger);
    recorder.Record(EventManager::OnVariableChange);
    recorder.Record(EventManager::OnUploadVariable);
    recorder.Record(EventManager::OnDownloadVariable);
    recorder.Record(EventManager::OnMenuElementClick);
    // The raiser has a longer name than the event: it is Call_OnMouseOverMenuElement.
    recorder.Record(EventManager::OnMouseOverMenu);
    // Show and hide come from Call_OnMenuElementChangeVisibility, which uses its flag to choose
    // the event and then drops it.
    recorder.Record(EventManager::OnMenuElementShow);
    recorder.Record(EventManager::OnMenuElementHide);
    recorder.Record(EventManager::OnMenuElementShift);
    recorder.Record(EventManager::OnGenerateMenus);
    // Turning menus on and off has a raiser for each event, and here the flag does reach the
    // subscriber: the table expects "true" for this event and "false" for the next.
    recorder.Record(EventManager::OnMenuTurnOn);
    recorder.Record(EventManager::OnMenuTurnOff);
    recorder.Record(EventManager::OnUpdateDragLine);
    recorder.Record(EventManager::OnEnableInteractionMenus);
    // Adding and removing a page share Call_OnModifyJournalPage. Its last argument picks the
    // event, while the journal, the page and the number 3 go through to either one.
    recorder.Record(EventManager::OnJournalPageAdd);
    recorder.Record(EventManager::OnJournalPageRemove);
    recorder.Record(EventManager::OnRequestMenuElementHotspotLabel,
                    Delegate_OnRequestMenuElementHotspotLabel::Callback(
                        [](Menu*, MenuElement*, int, int) { return std::string("r"); }));
    recorder.Record(EventManager::OnChangeCursorMode);
    recorder.Record(EventManager::OnSetHardwareCursor);
    // Call_OnSave chooses among these three events by its state, and the arguments differ with it.
    // Given 3 and a save file, Before and Fail report "3", whereas After reports the file.
    recorder.Record(EventManager::OnBeforeSaving);
    recorder.Record(EventManager::OnFinishSaving);
    recorder.Record(EventManager::OnFailSaving);
    // Loading splits its arguments differently from saving. Given 3 and a save file, Before
    // reports the file, After reports nothing at all, and Fail reports "3".
    recorder.Record(EventManager::OnBeforeLoading);
    recorder.Record(EventManager::OnFinishLoading);
    recorder.Record(EventManager::OnFailLoading);
    // Importing has the same three states, but its events carry no arguments.
    recorder.Record(EventManager::OnBeforeImporting);
    recorder.Record(EventManager::OnFinishImporting);
    recorder.Record(EventManager::OnFailImporting);
    recorder.Record(EventManager::OnSwitchProfile);
    recorder.Record(EventManager::OnRestartGame);
    recorder.Record(EventManager::OnSetPlayer);
    // The last argument of Call_OnCharacterTimeline decides between entering and leaving; the
    // character, the component and the number are passed to both events.
    recorder.Record(EventManager::OnCharacterEnterTimeline);
    recorder.Record(EventManager::OnCharacterExitTimeline);
    recorder.Record(EventManager::OnCharacterEndPath);
    recorder.Record(EventManager::OnCharacterSetPath);
    recorder.Record(EventManager::OnCharacterReachNode);
    recorder.Record(EventManager::OnSetHeadTurnTarget);
    recorder.Record(EventManager::OnClearHeadTurnTarget);
    recorder.Record(EventManager::OnOccupyPlayerStart);
    recorder.Record(EventManager::OnPointAndClick);
    // Call_OnChangeInventory serves four events. Add and Remove pass the amount on, 2 and 3 in the
    // table, while Select and Deselect drop it: the table raises them with 9 and expects only the
    // item.
    recorder.Record(EventManager::OnInventoryAdd);
    recorder.Record(EventManager::OnInventoryRemove);
    recorder.Record(EventManager::OnInventorySelect);
    recorder.Record(EventManager::OnInventoryDeselect);
    // Call_OnUseInventory raises this event when its second item is null, with the item and the
    // number 4. With a second item it raises OnInventoryCombine instead, which receives both items
    // and no number.
    recorder.Record(EventManager::OnInventoryInteract);
    recorder.Record(EventManager::OnInventoryCombine);
    // True in Call_OnUseContainer leads here and false to OnContainerRemove. A failed removal has
    // a raiser of its own.
    recorder.Record(EventManager::OnContainerAdd);
    recorder.Record(EventManager::OnContainerRemove);
    recorder.Record(EventManager::OnContainerRemoveFail);
    recorder.Record(EventManager::OnCraftingSucceed);
    recorder.Record(EventManager::OnInventoryHighlight);
    recorder.Record(EventManager::OnGrabMoveable);
    recorder.Record(EventManager::OnDropMoveable);
    recorder.Record(EventManager::OnDraggableSnap);
    recorder.Record(EventManager::OnSwitchCamera);
    recorder.Record(EventManager::OnShakeCamera);
    recorder.Record(EventManager::OnUpdatePlayableScreenArea);
    recorder.Record(EventManager::OnChangeLanguage);
    recorder.Record(EventManager::OnChangeVoiceLanguage);
    recorder.Record(EventManager::OnChangeVolume);
    recorder.Record(EventManager::OnChangeSubtitles);
    recorder.Record(EventManager::OnBeforeChangeScene);
    recorder.Record(EventManager::OnAfterChangeScene);
    recorder.Record(EventManager::OnStartScene);
    recorder.Record(EventManager::OnCompleteScenePreload);
    recorder.Record(EventManager::OnAwaitSceneActivation);
    recorder.Record(EventManager::OnAddSubScene);
    // Call_OnManuallySwitchTavo raises this event for true and the next for false, neither with
    // arguments.
    recorder.Record(EventManager::OnManuallyTurnTavoOn);
    recorder.Record(EventManager::OnManuallyTurnTavoOff);
    recorder.Record(EventManager::OnInitialiseScene);
    // Returns the message as it came, so that recording leaves the logged text alone.
    recorder.Record(EventManager::OnDebugLog,
                    Delegate_OnDebugLog::Callback([](const std::string& message, DebugLogType,
                                                     const Engine::EngineObject*, bool) { return message; }));
    // Opening and closing share Call_OnHandleDocument, whose flag selects the event and is not
    // passed on.
    recorder.Record(EventManager::OnOpenDocument);
    recorder.Record(EventManager::OnCloseDocument);
    recorder.Record(EventManager::OnObjectiveUpdate);
    recorder.Record(EventManager::OnObjectiveSelect);
    // The second argument of Call_OnPlaySoundtrack picks music or ambience and is then dropped. A
    // call with 5, true, true, 1.5 and 100 arrives here as "5", "true", "1.5", "100", where the
    // remaining "true" is the third argument.
    recorder.Record(EventManager::OnPlayMusic);
    recorder.Record(EventManager::OnPlayAmbience);
    // The first argument of Call_OnStopSoundtrack picks the event, so the fade time is all that
    // subscribers receive.
    recorder.Record(EventManager::OnStopMusic);
    recorder.Record(EventManager::OnStopAmbience);
    recorder.Record(EventManager::OnPlayFootstepSound);
    recorder.Record(EventManager::OnPlaySound);
    recorder.Record(EventManager::OnStopSound);
    recorder.Record(EventManager::OnBeginActionList);
    recorder.Record(EventManager::OnEndActionList);
    recorder.Record(EventManager::OnPauseActionList);
    recorder.Record(EventManager::OnResumeActionList);
    recorder.Record(EventManager::OnSkipCutscene);
}

// One table entry: the event to look for, the call that should raise it and the argument texts
// expected in callback order. An empty args list means that the event must arrive without
// arguments.
struct Row {
    const char* event;
    std::function<void(EventManager&)> raise;
    std::vector<std::string> args;
};

// Raises the events one row at a time through a single hub, and looks in the recorder for the one
// call that belongs to the row.
TEST(EventManagerTest, EveryEventReachesItsSubscriberWithItsArguments) {
    // The subscriber lists are static, so listeners left by an earlier test would otherwise still
    // be called.
    EventManager::ClearAllSubscribers();
    EventManager hub;
    // Named here because the raiser takes the list by pointer and the row needs the same list
    // again for its expected text. The rows capture it by reference, so it has to outlive them.
    const std::vector<Hotspot*> hotspots{P<Hotspot>(5), P<Hotspot>(6)};
    const std::vector<Engine::Vector3> points{{1, 0, 0}, {2, 0, 0}};
    // Where one raiser serves several events there is a row for each event, often with an
    // identical call, as for OnStartSpeech and OnStartSpeech_Alt. Where arguments are dropped, the
    // row still passes them, so that a value leaking through would change the recorded list.
    // Objects in one call have different indices, which makes swapped arguments show up.
    const std::vector<Row> rows = {
        {"OnStartSpeech", [&](EventManager& e) { e.Call_OnStartSpeech(P<Speech>(1), P<Char>(2), "hello", 5); }, {Txt(P<Char>(2)), S("hello"), S("5")}},
        {"OnStartSpeech_Alt", [&](EventManager& e) { e.Call_OnStartSpeech(P<Speech>(1), P<Char>(2), "hello", 5); }, {Txt(P<Speech>(1))}},
        {"OnStopSpeech", [&](EventManager& e) { e.Call_OnStopSpeech(P<Speech>(1), P<Char>(2)); }, {Txt(P<Char>(2))}},
        {"OnStopSpeech_Alt", [&](EventManager& e) { e.Call_OnStopSpeech(P<Speech>(1), P<Char>(2)); }, {Txt(P<Speech>(1))}},
        {"OnStartSpeechScroll", [&](EventManager& e) { e.Call_OnStartSpeechScroll(P<Speech>(1), P<Char>(2), "a", 3); }, {Txt(P<Char>(2)), S("a"), S("3")}},
        {"OnStartSpeechScroll_Alt", [&](EventManager& e) { e.Call_OnStartSpeechScroll(P<Speech>(1), P<Char>(2), "a", 3); }, {Txt(P<Speech>(1))}},
        {"OnEndSpeechScroll", [&](EventManager& e) { e.Call_OnEndSpeechScroll(P<Speech>(1), P<Char>(2), "b", 4); }, {Txt(P<Char>(2)), S("b"), S("4")}},
        {"OnEndSpeechScroll_Alt", [&](EventManager& e) { e.Call_OnEndSpeechScroll(P<Speech>(1), P<Char>(2), "b", 4); }, {Txt(P<Speech>(1))}},
        {"OnCompleteSpeechScroll", [&](EventManager& e) { e.Call_OnCompleteSpeechScroll(P<Speech>(1), P<Char>(2), "c", 6); }, {Txt(P<Char>(2)), S("c"), S("6")}},
        {"OnCompleteSpeechScroll_Alt", [&](EventManager& e) { e.Call_OnCompleteSpeechScroll(P<Speech>(1), P<Char>(2), "c", 6); }, {Txt(P<Speech>(1))}},
        {"OnSpeechToken", [&](EventManager& e) { e.Call_OnSpeechToken(P<Speech>(1), P<Char>(2), 9, "key", "value"); }, {Txt(P<Char>(2)), S("9"), S("key"), S("value")}},
        {"OnSpeechToken_Alt", [&](EventManager& e) { e.Call_OnSpeechToken(P<Speech>(1), P<Char>(2), 9, "key", "value"); }, {Txt(P<Speech>(1)), S("key"), S("value")}},
        {"OnRequestSpeechTokenReplacement", [&](EventManager& e) { e.Call_OnRequestSpeechTokenReplacement(P<Speech>(1), "k", "v"); }, {Txt(P<Speech>(1)), S("k"), S("v")}},
        {"OnRequestTextTokenReplacement", [&](EventManager& e) { e.Call_OnRequestTextTokenReplacement("k", "v"); }, {S("k"), S("v")}},
        {"OnLoadSpeechAssetBundle", [&](EventManager& e) { e.Call_OnLoadSpeechAssetBundle(2); }, {S("2")}},
        {"OnSkipSpeech", [&](EventManager& e) { e.Call_OnSkipSpeech(P<Speech>(1), true); }, {Txt(P<Speech>(1)), S("true")}},
        {"OnExitGameState", [&](EventManager& e) { e.Call_OnChangeGameState(GameState::Cutscene, GameState::Paused); }, {S("1")}},
        {"OnEnterGameState", [&](EventManager& e) { e.Call_OnChangeGameState(GameState::Cutscene, GameState::Paused); }, {S("3")}},
        {"OnStartConversation", [&](EventManager& e) { e.Call_OnStartConversation(P<Conversation>(1)); }, {Txt(P<Conversation>(1))}},
        {"OnClickConversation", [&](EventManager& e) { e.Call_OnClickConversation(P<Conversation>(1), 4); }, {Txt(P<Conversation>(1)), S("4")}},
        {"OnEndConversation", [&](EventManager& e) { e.Call_OnEndConversation(P<Conversation>(1)); }, {Txt(P<Conversation>(1))}},
        {"OnHotspotSelect", [&](EventManager& e) { e.Call_OnChangeHotspot(P<Hotspot>(1), true); }, {Txt(P<Hotspot>(1))}},
        {"OnHotspotDeselect", [&](EventManager& e) { e.Call_OnChangeHotspot(P<Hotspot>(1), false); }, {Txt(P<Hotspot>(1))}},
        {"OnHotspotInteract", [&](EventManager& e) { e.Call_OnInteractHotspot(P<Hotspot>(1), P<Button>(2)); }, {Txt(P<Hotspot>(1)), Txt(P<Button>(2))}},
        {"OnDoubleClickHotspot", [&](EventManager& e) { e.Call_OnDoubleClickHotspot(P<Hotspot>(1)); }, {Txt(P<Hotspot>(1))}},
        {"OnHotspotTurnOn", [&](EventManager& e) { e.Call_OnTurnHotspot(P<Hotspot>(1), true); }, {Txt(P<Hotspot>(1))}},
        {"OnHotspotTurnOff", [&](EventManager& e) { e.Call_OnTurnHotspot(P<Hotspot>(1), false); }, {Txt(P<Hotspot>(1))}},
        {"OnHotspotStopMovingTo", [&](EventManager& e) { e.Call_OnHotspotStopMovingTo(P<Hotspot>(1)); }, {Txt(P<Hotspot>(1))}},
        {"OnHotspotReach", [&](EventManager& e) { e.Call_OnHotspotReach(P<Hotspot>(1), P<Button>(2)); }, {Txt(P<Hotspot>(1)), Txt(P<Button>(2))}},
        {"OnModifyHotspotDetectorCollection", [&](EventManager& e) { e.Call_OnModifyHotspotDetectorCollection(P<DetectHotspots>(1), &hotspots); }, {Txt(P<DetectHotspots>(1)), Txt(hotspots)}},
        {"OnRegisterHotspot", [&](EventManager& e) { e.Call_OnRegisterHotspot(P<Hotspot>(1), true); }, {Txt(P<Hotspot>(1))}},
        {"OnUnregisterHotspot", [&](EventManager& e) { e.Call_OnRegisterHotspot(P<Hotspot>(1), false); }, {Txt(P<Hotspot>(1))}},
        {"OnRunTrigger", [&](EventManager& e) { e.Call_OnRunTrigger(P<Tavo_Trigger>(1), P<Engine::SceneObject>(2)); }, {Txt(P<Tavo_Trigger>(1)), Txt(P<Engine::SceneObject>(2))}},
        {"OnVariableChange", [&](EventManager& e) { e.Call_OnVariableChange(P<GVar>(1)); }, {Txt(P<GVar>(1))}},
        {"OnUploadVariable", [&](EventManager& e) { e.Call_OnUploadVariable(P<GVar>(1), P<Variables>(2)); }, {Txt(P<GVar>(1)), Txt(P<Variables>(2))}},
        {"OnDownloadVariable", [&](EventManager& e) { e.Call_OnDownloadVariable(P<GVar>(1), P<Variables>(2)); }, {Txt(P<GVar>(1)), Txt(P<Variables>(2))}},
        {"OnMenuElementClick", [&](EventManager& e) { e.Call_OnMenuElementClick(P<Menu>(1), P<MenuElement>(2), 3, 1); }, {Txt(P<Menu>(1)), Txt(P<MenuElement>(2)), S("3"), S("1")}},
        {"OnMouseOverMenu", [&](EventManager& e) { e.Call_OnMouseOverMenuElement(P<Menu>(1), P<MenuElement>(2), 3); }, {Txt(P<Menu>(1)), Txt(P<MenuElement>(2)), S("3")}},
        {"OnMenuElementShow", [&](EventManager& e) { e.Call_OnMenuElementChangeVisibility(P<MenuElement>(1), true); }, {Txt(P<MenuElement>(1))}},
        {"OnMenuElementHide", [&](EventManager& e) { e.Call_OnMenuElementChangeVisibility(P<MenuElement>(1), false); }, {Txt(P<MenuElement>(1))}},
        {"OnMenuElementShift", [&](EventManager& e) { e.Call_OnMenuElementShift(P<MenuElement>(1), Tavo_ShiftInventory::ShiftNext); }, {Txt(P<MenuElement>(1)), S("1")}},
        {"OnGenerateMenus", [&](EventManager& e) { e.Call_OnGenerateMenus(); }, {}},
        {"OnMenuTurnOn", [&](EventManager& e) { e.Call_OnMenuTurnOn(P<Menu>(1), true); }, {Txt(P<Menu>(1)), S("true")}},
        {"OnMenuTurnOff", [&](EventManager& e) { e.Call_OnMenuTurnOff(P<Menu>(1), false); }, {Txt(P<Menu>(1)), S("false")}},
        {"OnUpdateDragLine", [&](EventManager& e) { e.Call_OnUpdateDragLine({1, 2}, {3, 4}); }, {S("(1, 2)"), S("(3, 4)")}},
        {"OnEnableInteractionMenus", [&](EventManager& e) { e.Call_OnEnableInteractionMenus(P<Hotspot>(1), P<InvItem>(2)); }, {Txt(P<Hotspot>(1)), Txt(P<InvItem>(2))}},
        {"OnJournalPageAdd", [&](EventManager& e) { e.Call_OnModifyJournalPage(P<MenuJournal>(1), P<JournalPage>(2), 3, true); }, {Txt(P<MenuJournal>(1)), Txt(P<JournalPage>(2)), S("3")}},
        {"OnJournalPageRemove", [&](EventManager& e) { e.Call_OnModifyJournalPage(P<MenuJournal>(1), P<JournalPage>(2), 3, false); }, {Txt(P<MenuJournal>(1)), Txt(P<JournalPage>(2)), S("3")}},
        {"OnRequestMenuElementHotspotLabel", [&](EventManager& e) { e.Call_OnRequestMenuElementHotspotLabel(P<Menu>(1), P<MenuElement>(2), 3, 1); }, {Txt(P<Menu>(1)), Txt(P<MenuElement>(2)), S("3"), S("1")}},
        {"OnChangeCursorMode", [&](EventManager& e) { e.Call_OnChangeCursorMode(2); }, {S("2")}},
        {"OnSetHardwareCursor", [&](EventManager& e) { e.Call_OnSetHardwareCursor(P<Engine::Texture>(1), {5, 6}); }, {Txt(P<Engine::Texture>(1)), S("(5, 6)")}},
        {"OnBeforeSaving", [&](EventManager& e) { e.Call_OnSave(FileAccessState::Before, 3, P<SaveFile>(1)); }, {S("3")}},
        {"OnFinishSaving", [&](EventManager& e) { e.Call_OnSave(FileAccessState::After, 3, P<SaveFile>(1)); }, {Txt(P<SaveFile>(1))}},
        {"OnFailSaving", [&](EventManager& e) { e.Call_OnSave(FileAccessState::Fail, 3, P<SaveFile>(1)); }, {S("3")}},
        {"OnBeforeLoading", [&](EventManager& e) { e.Call_OnLoad(FileAccessState::Before, 3, P<SaveFile>(1)); }, {Txt(P<SaveFile>(1))}},
        {"OnFinishLoading", [&](EventManager& e) { e.Call_OnLoad(FileAccessState::After, 3, P<SaveFile>(1)); }, {}},
        {"OnFailLoading", [&](EventManager& e) { e.Call_OnLoad(FileAccessState::Fail, 3, P<SaveFile>(1)); }, {S("3")}},
        {"OnBeforeImporting", [&](EventManager& e) { e.Call_OnImport(FileAccessState::Before); }, {}},
        {"OnFinishImporting", [&](EventManager& e) { e.Call_OnImport(FileAccessState::After); }, {}},
        {"OnFailImporting", [&](EventManager& e) { e.Call_OnImport(FileAccessState::Fail); }, {}},
        {"OnSwitchProfile", [&](EventManager& e) { e.Call_OnSwitchProfile(2); }, {S("2")}},
        {"OnRestartGame", [&](EventManager& e) { e.Call_OnRestartGame(); }, {}},
        {"OnSetPlayer", [&](EventManager& e) { e.Call_OnSetPlayer(P<Player>(1)); }, {Txt(P<Player>(1))}},
        {"OnCharacterEnterTimeline", [&](EventManager& e) { e.Call_OnCharacterTimeline(P<Char>(1), P<Engine::Component>(2), 3, true); }, {Txt(P<Char>(1)), Txt(P<Engine::Component>(2)), S("3")}},
        {"OnCharacterExitTimeline", [&](EventManager& e) { e.Call_OnCharacterTimeline(P<Char>(1), P<Engine::Component>(2), 3, false); }, {Txt(P<Char>(1)), Txt(P<Engine::Component>(2)), S("3")}},
        {"OnCharacterEndPath", [&](EventManager& e) { e.Call_OnCharacterEndPath(P<Char>(1), P<Paths>(2)); }, {Txt(P<Char>(1)), Txt(P<Paths>(2))}},
        {"OnCharacterSetPath", [&](EventManager& e) { e.Call_OnCharacterSetPath(P<Char>(1), P<Paths>(2)); }, {Txt(P<Char>(1)), Txt(P<Paths>(2))}},
        {"OnCharacterReachNode", [&](EventManager& e) { e.Call_OnCharacterReachNode(P<Char>(1), P<Paths>(2), 4); }, {Txt(P<Char>(1)), Txt(P<Paths>(2)), S("4")}},
        {"OnSetHeadTurnTarget", [&](EventManager& e) { e.Call_OnSetHeadTurnTarget(P<Char>(1), P<Engine::Transform>(2), {1, 2, 3}, true); }, {Txt(P<Char>(1)), Txt(P<Engine::Transform>(2)), S("(1, 2, 3)"), S("true")}},
        {"OnClearHeadTurnTarget", [&](EventManager& e) { e.Call_OnClearHeadTurnTarget(P<Char>(1), false); }, {Txt(P<Char>(1)), S("false")}},
        {"OnOccupyPlayerStart", [&](EventManager& e) { e.Call_OnOccupyPlayerStart(P<Player>(1), P<PlayerStart>(2)); }, {Txt(P<Player>(1)), Txt(P<PlayerStart>(2))}},
        {"OnPointAndClick", [&](EventManager& e) { e.Call_OnPointAndClick(points, true); }, {S("[(1, 0, 0), (2, 0, 0)]"), S("true")}},
        {"OnInventoryAdd", [&](EventManager& e) { e.Call_OnChangeInventory(P<InvItem>(1), InventoryEventType::Add, 2); }, {Txt(P<InvItem>(1)), S("2")}},
        {"OnInventoryRemove", [&](EventManager& e) { e.Call_OnChangeInventory(P<InvItem>(1), InventoryEventType::Remove, 3); }, {Txt(P<InvItem>(1)), S("3")}},
        {"OnInventorySelect", [&](EventManager& e) { e.Call_OnChangeInventory(P<InvItem>(1), InventoryEventType::Select, 9); }, {Txt(P<InvItem>(1))}},
        {"OnInventoryDeselect", [&](EventManager& e) { e.Call_OnChangeInventory(P<InvItem>(1), InventoryEventType::Deselect, 9); }, {Txt(P<InvItem>(1))}},
        {"OnInventoryInteract", [&](EventManager& e) { e.Call_OnUseInventory(P<InvItem>(1), 4, nullptr); }, {Txt(P<InvItem>(1)), S("4")}},
        {"OnInventoryCombine", [&](EventManager& e) { e.Call_OnUseInventory(P<InvItem>(1), 4, P<InvItem>(2)); }, {Txt(P<InvItem>(1)), Txt(P<InvItem>(2))}},
        {"OnContainerAdd", [&](EventManager& e) { e.Call_OnUseContainer(true, P<Container>(1), P<ContainerItem>(2)); }, {Txt(P<Container>(1)), Txt(P<ContainerItem>(2))}},
        {"OnContainerRemove", [&](EventManager& e) { e.Call_OnUseContainer(false, P<Container>(1), P<ContainerItem>(2)); }, {Txt(P<Container>(1)), Txt(P<ContainerItem>(2))}},
        {"OnContainerRemoveFail", [&](EventManager& e) { e.Call_OnUseContainerFail(P<Container>(1), P<ContainerItem>(2)); }, {Txt(P<Container>(1)), Txt(P<ContainerItem>(2))}},
        {"OnCraftingSucceed", [&](EventManager& e) { e.Call_OnCraftingSucceed(P<Recipe>(1)); }, {Txt(P<Recipe>(1))}},
        {"OnInventoryHighlight", [&](EventManager& e) { e.Call_OnInventoryHighlight(P<InvItem>(1), HighlightType::PulseOnce); }, {Txt(P<InvItem>(1)), S("2")}},
        {"OnGrabMoveable", [&](EventManager& e) { e.Call_OnGrabMoveable(P<DragBase>(1)); }, {Txt(P<DragBase>(1))}},
        {"OnDropMoveable", [&](EventManager& e) { e.Call_OnDropMoveable(P<DragBase>(1)); }, {Txt(P<DragBase>(1))}},
        {"OnDraggableSnap", [&](EventManager& e) { e.Call_OnDraggableSnap(P<DragBase>(1), P<DragTrack>(2), P<TrackSnapData>(3)); }, {Txt(P<DragBase>(1)), Txt(P<DragTrack>(2)), Txt(P<TrackSnapData>(3))}},
        {"OnSwitchCamera", [&](EventManager& e) { e.Call_OnSwitchCamera(P<_Camera>(1), P<_Camera>(2), 1.5f); }, {Txt(P<_Camera>(1)), Txt(P<_Camera>(2)), S("1.5")}},
        {"OnShakeCamera", [&](EventManager& e) { e.Call_OnShakeCamera(0.5f, 2.0f); }, {S("0.5"), S("2")}},
        {"OnUpdatePlayableScreenArea", [&](EventManager& e) { e.Call_OnUpdatePlayableScreenArea(); }, {}},
        {"OnChangeLanguage", [&](EventManager& e) { e.Call_OnChangeLanguage(1); }, {S("1")}},
        {"OnChangeVoiceLanguage", [&](EventManager& e) { e.Call_OnChangeVoiceLanguage(2); }, {S("2")}},
        {"OnChangeVolume", [&](EventManager& e) { e.Call_OnChangeVolume(SoundType::Music, 0.25f); }, {S("1"), S("0.25")}},
        {"OnChangeSubtitles", [&](EventManager& e) { e.Call_OnChangeSubtitles(true); }, {S("true")}},
        {"OnBeforeChangeScene", [&](EventManager& e) { e.Call_OnBeforeChangeScene(); }, {}},
        {"OnAfterChangeScene", [&](EventManager& e) { e.Call_OnAfterChangeScene(LoadingGame::InNewScene); }, {S("2")}},
        {"OnStartScene", [&](EventManager& e) { e.Call_OnStartScene(); }, {}},
        {"OnCompleteScenePreload", [&](EventManager& e) { e.Call_OnCompleteScenePreload(3); }, {S("3")}},
        {"OnAwaitSceneActivation", [&](EventManager& e) { e.Call_OnAwaitSceneActivation(4); }, {S("4")}},
        {"OnAddSubScene", [&](EventManager& e) { e.Call_OnAddSubScene(P<SubScene>(1)); }, {Txt(P<SubScene>(1))}},
        {"OnManuallyTurnTavoOn", [&](EventManager& e) { e.Call_OnManuallySwitchTavo(true); }, {}},
        {"OnManuallyTurnTavoOff", [&](EventManager& e) { e.Call_OnManuallySwitchTavo(false); }, {}},
        {"OnInitialiseScene", [&](EventManager& e) { e.Call_OnInitialiseScene(); }, {}},
        {"OnDebugLog", [&](EventManager& e) { e.Call_OnDebugLog("msg", DebugLogType::Warning, P<Engine::EngineObject>(1), true); }, {S("msg"), S("1"), Txt(P<Engine::EngineObject>(1)), S("true")}},
        {"OnOpenDocument", [&](EventManager& e) { e.Call_OnHandleDocument(P<Document>(1), true); }, {Txt(P<Document>(1))}},
        {"OnCloseDocument", [&](EventManager& e) { e.Call_OnHandleDocument(P<Document>(1), false); }, {Txt(P<Document>(1))}},
        {"OnObjectiveUpdate", [&](EventManager& e) { e.Call_OnObjectiveUpdate(P<Objective>(1), P<ObjectiveState>(2)); }, {Txt(P<Objective>(1)), Txt(P<ObjectiveState>(2))}},
        {"OnObjectiveSelect", [&](EventManager& e) { e.Call_OnObjectiveSelect(P<Objective>(1), P<ObjectiveState>(2)); }, {Txt(P<Objective>(1)), Txt(P<ObjectiveState>(2))}},
        {"OnPlayMusic", [&](EventManager& e) { e.Call_OnPlaySoundtrack(5, true, true, 1.5f, 100); }, {S("5"), S("true"), S("1.5"), S("100")}},
        {"OnPlayAmbience", [&](EventManager& e) { e.Call_OnPlaySoundtrack(6, false, false, 0.5f, 0); }, {S("6"), S("false"), S("0.5"), S("0")}},
        {"OnStopMusic", [&](EventManager& e) { e.Call_OnStopSoundtrack(true, 2.0f); }, {S("2")}},
        {"OnStopAmbience", [&](EventManager& e) { e.Call_OnStopSoundtrack(false, 3.0f); }, {S("3")}},
        {"OnPlayFootstepSound", [&](EventManager& e) { e.Call_OnPlayFootstepSound(P<Char>(1), P<FootstepSounds>(2), true, P<Engine::Component>(3), P<Engine::Asset>(4)); }, {Txt(P<Char>(1)), Txt(P<FootstepSounds>(2)), S("true"), Txt(P<Engine::Component>(3)), Txt(P<Engine::Asset>(4))}},
        {"OnPlaySound", [&](EventManager& e) { e.Call_OnPlaySound(P<Sound>(1), P<Engine::Component>(2), P<Engine::Asset>(3), 0.5f); }, {Txt(P<Sound>(1)), Txt(P<Engine::Component>(2)), Txt(P<Engine::Asset>(3)), S("0.5")}},
        {"OnStopSound", [&](EventManager& e) { e.Call_OnStopSound(P<Sound>(1), P<Engine::Component>(2), P<Engine::Asset>(3), 0.75f); }, {Txt(P<Sound>(1)), Txt(P<Engine::Component>(2)), Txt(P<Engine::Asset>(3)), S("0.75")}},
        {"OnBeginActionList", [&](EventManager& e) { e.Call_OnBeginActionList(P<ActionList>(1), P<ActionListAsset>(2), 3, true); }, {Txt(P<ActionList>(1)), Txt(P<ActionListAsset>(2)), S("3"), S("true")}},
        {"OnEndActionList", [&](EventManager& e) { e.Call_OnEndActionList(P<ActionList>(1), P<ActionListAsset>(2), false); }, {Txt(P<ActionList>(1)), Txt(P<ActionListAsset>(2)), S("false")}},
        {"OnPauseActionList", [&](EventManager& e) { e.Call_OnPauseActionList(P<ActionList>(1)); }, {Txt(P<ActionList>(1))}},
        {"OnResumeActionList", [&](EventManager& e) { e.Call_OnResumeActionList(P<ActionList>(1)); }, {Txt(P<ActionList>(1))}},
        {"OnSkipCutscene", [&](EventManager& e) { e.Call_OnSkipCutscene(); }, {}},
    };

    // Gathers the event names of the table in a set, to be compared with the registered names
    // regardless of order.
    std::set<std::string> covered;
    for (const Row& row : rows)
        covered.insert(row.event);
    std::set<std::string> all;
    // Asks the events themselves which of them exist, so that a new event without a row is
    // noticed.
    for (const EventBase* event : EventBase::All())
        all.insert(std::string(event->Name()));
    // Pins the number of distinct names. It also drops below the total if two events register
    // under the same name. Adding an event means changing this number, RecordAll and the table
    // together.
    EXPECT_EQ(all.size(), 119u);
    // Fails in both directions: for a registered event without a row, and for a row whose name
    // matches no event.
    EXPECT_EQ(covered, all);

    EventRecorder recorder;
    // Subscribes once for the whole table; the loop below only clears the recorded calls between
    // rows.
    RecordAll(recorder);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        // Removes the calls of the previous row but keeps the subscriptions, which the remaining
        // rows still depend on.
        recorder.Clear();
        row.raise(hub);
        const auto& calls = recorder.Calls();
        // Counts only calls to the row's own event, since a raiser may rightly raise others too:
        // Call_OnStartSpeech produces two calls, one for each of its rows. Requiring exactly one
        // catches both a silent and a repeated event, and guarantees that the search below finds
        // an entry.
        ASSERT_EQ(std::count_if(calls.begin(), calls.end(),
                                [&](const auto& call) { return call.event == row.event; }),
                  1);
        const auto call =
            std::find_if(calls.begin(), calls.end(), [&](const auto& c) { return c.event == row.event; });
        // Compares number, order and text of the arguments at once.
        EXPECT_EQ(call->args, row.args);
    }
}

// Gives each rule test a hub and a recorder of its own with no subscribers at the start. Tests
// subscribe what they need themselves, since some depend on an event having no listener.
class EventManagerRules : public ::testing::Test {
protected:
    EventManagerRules() { EventManager::ClearAllSubscribers(); }
    // The destructor body runs before the members are destroyed, so the subscriptions are gone
    // while the recorder they lead to still exists.
    ~EventManagerRules() override { EventManager::ClearAllSubscribers(); }
    EventManager hub;
    EventRecorder recorder;
};

TEST_F(EventManagerRules, GuardedRaisersStaySilentForAMissingSubject) {
    // Listens to everything in the table, so a guard that raised some other event instead would be
    // noticed too.
    RecordAll(recorder);
    hub.Call_OnStartConversation(nullptr);
    hub.Call_OnEndConversation(nullptr);
    hub.Call_OnChangeHotspot(nullptr, true);
    // A valid button does not help: without the hotspot the event stays silent.
    hub.Call_OnInteractHotspot(nullptr, P<Button>(1));
    hub.Call_OnTurnHotspot(nullptr, true);
    hub.Call_OnRunTrigger(nullptr, nullptr);
    hub.Call_OnCharacterTimeline(nullptr, nullptr, 0, true);
    // The player is what counts here; the valid start point alone raises nothing.
    hub.Call_OnOccupyPlayerStart(nullptr, P<PlayerStart>(1));
    hub.Call_OnChangeInventory(nullptr, InventoryEventType::Add, 1);
    hub.Call_OnUseInventory(nullptr, 1, nullptr);
    // For containers a missing item is enough to silence the event, even with a valid container.
    // The next call shows the reverse for a failed removal, with the container missing.
    hub.Call_OnUseContainer(true, P<Container>(1), nullptr);
    hub.Call_OnUseContainerFail(nullptr, P<ContainerItem>(1));
    hub.Call_OnInventoryHighlight(nullptr, HighlightType::Enable);
    // The camera being switched to must exist; a valid first camera is not enough.
    hub.Call_OnSwitchCamera(P<_Camera>(1), nullptr, 1.0f);
    EXPECT_TRUE(recorder.Calls().empty());
}

TEST_F(EventManagerRules, CombiningRaisesOnlyTheCombineEventEvenWithoutListeners) {
    // Nobody listens to the combine event here. The raiser must not fall back to the interact
    // event because of that, so the recorder has to stay empty.
    recorder.Record(EventManager::OnInventoryInteract);
    hub.Call_OnUseInventory(P<InvItem>(1), 4, P<InvItem>(2));
    EXPECT_TRUE(recorder.Calls().empty());
}

TEST_F(EventManagerRules, ValuesOutsideTheEnumsRaiseNothing) {
    // With the recorder on the whole table, a value that ended up in the wrong branch would show,
    // whichever event it raised.
    RecordAll(recorder);
    hub.Call_OnSave(static_cast<FileAccessState>(7), 1, nullptr);
    // A negative value checks the lower side of the range as well.
    hub.Call_OnLoad(static_cast<FileAccessState>(-1), 1, nullptr);
    hub.Call_OnImport(static_cast<FileAccessState>(3));
    // The item is valid on purpose, so the silence comes from the unknown type and not from the
    // guard against a missing item.
    hub.Call_OnChangeInventory(P<InvItem>(1), static_cast<InventoryEventType>(9), 1);
    EXPECT_TRUE(recorder.Calls().empty());
}

TEST_F(EventManagerRules, NegativeFadeTimesReachTheSoundtrackEventsAsZero) {
    recorder.Record(EventManager::OnPlayMusic);
    recorder.Record(EventManager::OnStopMusic);
    // True as the second argument selects the music event; the fade time of -2 must arrive as 0.
    hub.Call_OnPlaySoundtrack(1, true, false, -2.0f, 0);
    hub.Call_OnStopSoundtrack(true, -0.5f);
    // Calls are kept in the order they were raised, play before stop, and the size check protects
    // the indexing below.
    ASSERT_EQ(recorder.Calls().size(), 2u);
    // The fade time is the third argument here, after the number and the remaining flag; in the
    // stop event below it is the only one.
    EXPECT_EQ(recorder.Calls()[0].args[2], "0");
    EXPECT_EQ(recorder.Calls()[1].args[0], "0");
}

TEST_F(EventManagerRules, AnsweringRaisersHaveTheirDefaultsWithoutListeners) {
    EXPECT_EQ(hub.Call_OnRequestSpeechTokenReplacement(nullptr, "k", "v"), "");
    EXPECT_EQ(hub.Call_OnRequestTextTokenReplacement("k", "v"), "");
    EXPECT_EQ(hub.Call_OnRequestMenuElementHotspotLabel(nullptr, nullptr, 0, 0), "");
    // Without a listener the message comes back as it was passed in.
    EXPECT_EQ(hub.Call_OnDebugLog("as given", DebugLogType::Info, nullptr, true), "as given");
    const std::vector<Hotspot*> hotspots{P<Hotspot>(1)};
    // The detector may be null; only a missing list makes the answer empty, as the next test
    // shows. With no listener the list is returned with the same contents.
    EXPECT_EQ(hub.Call_OnModifyHotspotDetectorCollection(nullptr, &hotspots), hotspots);
}

TEST_F(EventManagerRules, AMissingHotspotListAnswersNoneWithoutCallingListeners) {
    recorder.Record(EventManager::OnModifyHotspotDetectorCollection,
                    Delegate_HotspotCollection::Callback([](DetectHotspots*, const std::vector<Hotspot*>&) {
                        // Answers with an empty list, which differs from no answer at all. If the
                        // listener were called, the result would be this list and not nullopt.
                        return std::vector<Hotspot*>{};
                    }));
    // The detector is valid, so the missing list alone is the cause.
    EXPECT_EQ(hub.Call_OnModifyHotspotDetectorCollection(P<DetectHotspots>(1), nullptr), std::nullopt);
    EXPECT_TRUE(recorder.Calls().empty());
}

TEST_F(EventManagerRules, TheLastListenerAnswers) {
    // Only the addresses of these two variables matter: they give the two subscriptions different
    // keys.
    int first = 0, second = 0;
    EventManager::OnRequestTextTokenReplacement.Subscribe(
        SubscriberKey(&first), [](const std::string&, const std::string&) { return std::string("first"); });
    // Subscribed second, so its answer must win. It builds the answer from the key, turning "name"
    // into "name!", which also shows that the arguments reached it.
    EventManager::OnRequestTextTokenReplacement.Subscribe(
        SubscriberKey(&second), [](const std::string& key, const std::string&) { return key + "!"; });
    EXPECT_EQ(hub.Call_OnRequestTextTokenReplacement("name", "v"), "name!");
}

}  // namespace
