/*
 * Defines the hub's static event objects and the functions that raise them. A caller reports an
 * occurrence through a Call_ function, which may drop a null subject, pick one event of a group by
 * a flag or enum, and then runs the subscribers before it returns. Notifications return nothing,
 * while the functions with a result hand back what the subscribers answered. The only state kept
 * here is the subscriber lists, so listeners see events in exactly the order in which the calls
 * are made.
 */
#include "tavo/kernel/EventManager.h"

namespace Tavo {

// The event objects, in the order EventBase::All() lists them.
Delegate_StartSpeech EventManager::OnStartSpeech{"OnStartSpeech"};
// The _Alt events pass the Speech object, where their plain partners pass the speaking character
// and details such as the line ID. Both are raised for one occurrence, so a listener subscribed to
// the two is called twice.
Delegate_Speech EventManager::OnStartSpeech_Alt{"OnStartSpeech_Alt"};
Delegate_StopSpeech EventManager::OnStopSpeech{"OnStopSpeech"};
Delegate_Speech EventManager::OnStopSpeech_Alt{"OnStopSpeech_Alt"};
Delegate_StartSpeech EventManager::OnStartSpeechScroll{"OnStartSpeechScroll"};
Delegate_Speech EventManager::OnStartSpeechScroll_Alt{"OnStartSpeechScroll_Alt"};
Delegate_StartSpeech EventManager::OnEndSpeechScroll{"OnEndSpeechScroll"};
Delegate_Speech EventManager::OnEndSpeechScroll_Alt{"OnEndSpeechScroll_Alt"};
Delegate_StartSpeech EventManager::OnCompleteSpeechScroll{"OnCompleteSpeechScroll"};
Delegate_Speech EventManager::OnCompleteSpeechScroll_Alt{"OnCompleteSpeechScroll_Alt"};
Delegate_SpeechToken EventManager::OnSpeechToken{"OnSpeechToken"};
Delegate_SpeechTokenAlt EventManager::OnSpeechToken_Alt{"OnSpeechToken_Alt"};
// An event whose signature has a result is raised with Ask instead of Raise. Besides this one,
// that holds for the text token, hotspot detector collection, menu element hotspot label and debug
// log events.
Delegate_OnRequestSpeechTokenReplacement EventManager::OnRequestSpeechTokenReplacement{
    "OnRequestSpeechTokenReplacement"};
Delegate_OnRequestTextTokenReplacement EventManager::OnRequestTextTokenReplacement{
    "OnRequestTextTokenReplacement"};
Delegate_OnLoadSpeechAssetBundle EventManager::OnLoadSpeechAssetBundle{"OnLoadSpeechAssetBundle"};
// The constructor stores the name as a bare pointer, so it has to be a string literal or something
// else that outlives the event. Subscriber errors are logged under this name, so a copied line
// with a stale name would blame the wrong event.
Delegate_OnSkipSpeech EventManager::OnSkipSpeech{"OnSkipSpeech"};
// These objects are built during static initialisation, whose order across translation units is
// not fixed. Static initialisers elsewhere must therefore not subscribe here; subscribing is
// possible once main has begun.
Delegate_ChangeGameState EventManager::OnExitGameState{"OnExitGameState"};
Delegate_ChangeGameState EventManager::OnEnterGameState{"OnEnterGameState"};
Delegate_Conversation EventManager::OnStartConversation{"OnStartConversation"};
Delegate_ConversationChoice EventManager::OnClickConversation{"OnClickConversation"};
Delegate_Conversation EventManager::OnEndConversation{"OnEndConversation"};
// Events raised through one flag, such as this and the next, need the same delegate type: the
// conditional expression that picks between them must yield a reference to one of the two, since
// events cannot be copied.
Delegate_ChangeHotspot EventManager::OnHotspotSelect{"OnHotspotSelect"};
Delegate_ChangeHotspot EventManager::OnHotspotDeselect{"OnHotspotDeselect"};
Delegate_InteractHotspot EventManager::OnHotspotInteract{"OnHotspotInteract"};
Delegate_ChangeHotspot EventManager::OnDoubleClickHotspot{"OnDoubleClickHotspot"};
Delegate_ChangeHotspot EventManager::OnHotspotTurnOn{"OnHotspotTurnOn"};
Delegate_ChangeHotspot EventManager::OnHotspotTurnOff{"OnHotspotTurnOff"};
Delegate_ChangeHotspot EventManager::OnHotspotStopMovingTo{"OnHotspotStopMovingTo"};
Delegate_InteractHotspot EventManager::OnHotspotReach{"OnHotspotReach"};
Delegate_HotspotCollection EventManager::OnModifyHotspotDetectorCollection{
    "OnModifyHotspotDetectorCollection"};
Delegate_ChangeHotspot EventManager::OnRegisterHotspot{"OnRegisterHotspot"};
Delegate_ChangeHotspot EventManager::OnUnregisterHotspot{"OnUnregisterHotspot"};
Delegate_OnRunTrigger EventManager::OnRunTrigger{"OnRunTrigger"};
Delegate_OnVariableChange EventManager::OnVariableChange{"OnVariableChange"};
Delegate_OnVariableUpload EventManager::OnUploadVariable{"OnUploadVariable"};
Delegate_OnVariableUpload EventManager::OnDownloadVariable{"OnDownloadVariable"};
Delegate_OnMenuElementClick EventManager::OnMenuElementClick{"OnMenuElementClick"};
Delegate_OnMouseOverMenu EventManager::OnMouseOverMenu{"OnMouseOverMenu"};
Delegate_OnMenuElementVisiblity EventManager::OnMenuElementShow{"OnMenuElementShow"};
Delegate_OnMenuElementVisiblity EventManager::OnMenuElementHide{"OnMenuElementHide"};
Delegate_OnMenuElementShift EventManager::OnMenuElementShift{"OnMenuElementShift"};
Delegate_Generic EventManager::OnGenerateMenus{"OnGenerateMenus"};
Delegate_OnMenuTurnOn EventManager::OnMenuTurnOn{"OnMenuTurnOn"};
Delegate_OnMenuTurnOn EventManager::OnMenuTurnOff{"OnMenuTurnOff"};
Delegate_OnUpdateDragLine EventManager::OnUpdateDragLine{"OnUpdateDragLine"};
Delegate_OnEnableInteractionMenus EventManager::OnEnableInteractionMenus{"OnEnableInteractionMenus"};
Delegate_OnModifyJournalPage EventManager::OnJournalPageAdd{"OnJournalPageAdd"};
Delegate_OnModifyJournalPage EventManager::OnJournalPageRemove{"OnJournalPageRemove"};
Delegate_OnRequestMenuElementHotspotLabel EventManager::OnRequestMenuElementHotspotLabel{
    "OnRequestMenuElementHotspotLabel"};
Delegate_OnChangeCursorMode EventManager::OnChangeCursorMode{"OnChangeCursorMode"};
Delegate_OnSetHardwareCursor EventManager::OnSetHardwareCursor{"OnSetHardwareCursor"};
// The save and load events differ in what they carry. Saving passes the ID before and on failure
// and the SaveFile on success; loading passes the SaveFile before, nothing on success and the ID
// on failure. Import events carry nothing.
Delegate_SaveID EventManager::OnBeforeSaving{"OnBeforeSaving"};
Delegate_SaveFile EventManager::OnFinishSaving{"OnFinishSaving"};
Delegate_SaveID EventManager::OnFailSaving{"OnFailSaving"};
Delegate_SaveFile EventManager::OnBeforeLoading{"OnBeforeLoading"};
Delegate_Generic EventManager::OnFinishLoading{"OnFinishLoading"};
Delegate_SaveID EventManager::OnFailLoading{"OnFailLoading"};
Delegate_Generic EventManager::OnBeforeImporting{"OnBeforeImporting"};
Delegate_Generic EventManager::OnFinishImporting{"OnFinishImporting"};
Delegate_Generic EventManager::OnFailImporting{"OnFailImporting"};
Delegate_OnSwitchProfile EventManager::OnSwitchProfile{"OnSwitchProfile"};
Delegate_Generic EventManager::OnRestartGame{"OnRestartGame"};
Delegate_SetPlayer EventManager::OnSetPlayer{"OnSetPlayer"};
Delegate_OnCharacterTimeline EventManager::OnCharacterEnterTimeline{"OnCharacterEnterTimeline"};
Delegate_OnCharacterTimeline EventManager::OnCharacterExitTimeline{"OnCharacterExitTimeline"};
Delegate_OnCharacterEndPath EventManager::OnCharacterEndPath{"OnCharacterEndPath"};
Delegate_OnCharacterSetPath EventManager::OnCharacterSetPath{"OnCharacterSetPath"};
Delegate_OnCharacterReachNode EventManager::OnCharacterReachNode{"OnCharacterReachNode"};
Delegate_SetHeadTurnTarget EventManager::OnSetHeadTurnTarget{"OnSetHeadTurnTarget"};
Delegate_ClearHeadTurnTarget EventManager::OnClearHeadTurnTarget{"OnClearHeadTurnTarget"};
Delegate_OnOccupyPlayerStart EventManager::OnOccupyPlayerStart{"OnOccupyPlayerStart"};
Delegate_OnPointAndClick EventManager::OnPointAndClick{"OnPointAndClick"};
Delegate_ChangeInventory EventManager::OnInventoryAdd{"OnInventoryAdd"};
Delegate_ChangeInventory EventManager::OnInventoryRemove{"OnInventoryRemove"};
Delegate_Inventory EventManager::OnInventorySelect{"OnInventorySelect"};
Delegate_Inventory EventManager::OnInventoryDeselect{"OnInventoryDeselect"};
Delegate_ChangeInventory EventManager::OnInventoryInteract{"OnInventoryInteract"};
Delegate_CombineInventory EventManager::OnInventoryCombine{"OnInventoryCombine"};
Delegate_Container EventManager::OnContainerAdd{"OnContainerAdd"};
Delegate_Container EventManager::OnContainerRemove{"OnContainerRemove"};
Delegate_Container EventManager::OnContainerRemoveFail{"OnContainerRemoveFail"};
Delegate_Crafting EventManager::OnCraftingSucceed{"OnCraftingSucceed"};
Delegate_InventoryHighlight EventManager::OnInventoryHighlight{"OnInventoryHighlight"};
Delegate_OnMoveable EventManager::OnGrabMoveable{"OnGrabMoveable"};
Delegate_OnMoveable EventManager::OnDropMoveable{"OnDropMoveable"};
Delegate_OnDraggableSnap EventManager::OnDraggableSnap{"OnDraggableSnap"};
Delegate_OnSwitchCamera EventManager::OnSwitchCamera{"OnSwitchCamera"};
Delegate_OnShakeCamera EventManager::OnShakeCamera{"OnShakeCamera"};
Delegate_Generic EventManager::OnUpdatePlayableScreenArea{"OnUpdatePlayableScreenArea"};
Delegate_OnChangeLanguage EventManager::OnChangeLanguage{"OnChangeLanguage"};
Delegate_OnChangeLanguage EventManager::OnChangeVoiceLanguage{"OnChangeVoiceLanguage"};
Delegate_OnChangeVolume EventManager::OnChangeVolume{"OnChangeVolume"};
Delegate_OnChangeSubtitles EventManager::OnChangeSubtitles{"OnChangeSubtitles"};
Delegate_NoParameters EventManager::OnBeforeChangeScene{"OnBeforeChangeScene"};
Delegate_AfterSceneChange EventManager::OnAfterChangeScene{"OnAfterChangeScene"};
Delegate_NoParameters EventManager::OnStartScene{"OnStartScene"};
Delegate_OnCompleteScenePreload EventManager::OnCompleteScenePreload{"OnCompleteScenePreload"};
Delegate_OnCompleteScenePreload EventManager::OnAwaitSceneActivation{"OnAwaitSceneActivation"};
Delegate_Scene EventManager::OnAddSubScene{"OnAddSubScene"};
Delegate_NoParameters EventManager::OnManuallyTurnTavoOn{"OnManuallyTurnTavoOn"};
Delegate_NoParameters EventManager::OnManuallyTurnTavoOff{"OnManuallyTurnTavoOff"};
Delegate_NoParameters EventManager::OnInitialiseScene{"OnInitialiseScene"};
Delegate_OnDebugLog EventManager::OnDebugLog{"OnDebugLog"};
Delegate_HandleDocument EventManager::OnOpenDocument{"OnOpenDocument"};
Delegate_HandleDocument EventManager::OnCloseDocument{"OnCloseDocument"};
Delegate_HandleObjective EventManager::OnObjectiveUpdate{"OnObjectiveUpdate"};
Delegate_HandleObjective EventManager::OnObjectiveSelect{"OnObjectiveSelect"};
Delegate_OnPlaySoundtrack EventManager::OnPlayMusic{"OnPlayMusic"};
Delegate_OnPlaySoundtrack EventManager::OnPlayAmbience{"OnPlayAmbience"};
Delegate_OnStopSoundtrack EventManager::OnStopMusic{"OnStopMusic"};
Delegate_OnStopSoundtrack EventManager::OnStopAmbience{"OnStopAmbience"};
Delegate_PlayFootstepSound EventManager::OnPlayFootstepSound{"OnPlayFootstepSound"};
Delegate_OnHandleSound EventManager::OnPlaySound{"OnPlaySound"};
Delegate_OnHandleSound EventManager::OnStopSound{"OnStopSound"};
Delegate_OnBeginActionList EventManager::OnBeginActionList{"OnBeginActionList"};
Delegate_OnEndActionList EventManager::OnEndActionList{"OnEndActionList"};
Delegate_OnPauseActionList EventManager::OnPauseActionList{"OnPauseActionList"};
Delegate_OnPauseActionList EventManager::OnResumeActionList{"OnResumeActionList"};
Delegate_Generic EventManager::OnSkipCutscene{"OnSkipCutscene"};

// The plain event goes out completely before the _Alt one. The second raise takes its own snapshot
// of subscribers, so a plain listener that subscribes to the _Alt event is already called for this
// same speech.
void EventManager::Call_OnStartSpeech(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                      int lineID) {
    OnStartSpeech.Raise(speakingCharacter, speechText, lineID);
    OnStartSpeech_Alt.Raise(speech);
}

// Only the character reaches plain listeners here, without text or line ID; a listener that has to
// tell which speech ended needs the _Alt event.
void EventManager::Call_OnStopSpeech(Speech* speech, Char* speakingCharacter) {
    OnStopSpeech.Raise(speakingCharacter);
    OnStopSpeech_Alt.Raise(speech);
}

// Neither pointer is tested, here or in the other speech functions, so listeners receive a null
// speech or character just as the caller passed it.
void EventManager::Call_OnStartSpeechScroll(Speech* speech, Char* speakingCharacter,
                                            const std::string& speechText, int lineID) {
    OnStartSpeechScroll.Raise(speakingCharacter, speechText, lineID);
    OnStartSpeechScroll_Alt.Raise(speech);
}

void EventManager::Call_OnEndSpeechScroll(Speech* speech, Char* speakingCharacter,
                                          const std::string& speechText, int lineID) {
    OnEndSpeechScroll.Raise(speakingCharacter, speechText, lineID);
    OnEndSpeechScroll_Alt.Raise(speech);
}

// Separate from the end-of-scroll pair above: one call raises only its own two events, so a
// listener interested in both moments must subscribe to both.
void EventManager::Call_OnCompleteSpeechScroll(Speech* speech, Char* speakingCharacter,
                                               const std::string& speechText, int lineID) {
    OnCompleteSpeechScroll.Raise(speakingCharacter, speechText, lineID);
    OnCompleteSpeechScroll_Alt.Raise(speech);
}

// The line ID goes to plain listeners only. The _Alt event replaces the character and line ID with
// the Speech object, while the token key and value reach both.
void EventManager::Call_OnSpeechToken(Speech* speech, Char* speakingCharacter, int lineID,
                                      const std::string& tokenKey, const std::string& tokenValue) {
    OnSpeechToken.Raise(speakingCharacter, lineID, tokenKey, tokenValue);
    OnSpeechToken_Alt.Raise(speech, tokenKey, tokenValue);
}

// Subscribers do not build on each other's answers. If one returns "A" and a later one "B", the
// result is "B", so a listener that does not handle the key still overrides an earlier answer with
// whatever it returns. With no subscriber the result is an empty string.
std::string EventManager::Call_OnRequestSpeechTokenReplacement(Speech* speech, const std::string& tokenKey,
                                                               const std::string& tokenValue) {
    return OnRequestSpeechTokenReplacement.Ask(std::string(), speech, tokenKey, tokenValue);
}

// Works like the speech version, but without a Speech object, so subscribers have only the key and
// value to decide by.
std::string EventManager::Call_OnRequestTextTokenReplacement(const std::string& tokenKey,
                                                             const std::string& tokenValue) {
    return OnRequestTextTokenReplacement.Ask(std::string(), tokenKey, tokenValue);
}

void EventManager::Call_OnLoadSpeechAssetBundle(int language) {
    OnLoadSpeechAssetBundle.Raise(language);
}

void EventManager::Call_OnSkipSpeech(Speech* speech, bool justCompletingScroll) {
    OnSkipSpeech.Raise(speech, justCompletingScroll);
}

// Exit listeners finish with the old state before enter listeners hear of the new one, so clean-up
// precedes set-up. The two states are not compared: passing the same state twice still raises both
// events.
void EventManager::Call_OnChangeGameState(GameState oldGameState, GameState newGameState) {
    OnExitGameState.Raise(oldGameState);
    OnEnterGameState.Raise(newGameState);
}

void EventManager::Call_OnStartConversation(Conversation* conversation) {
    if (conversation)
        OnStartConversation.Raise(conversation);
}

// Unlike the start and end calls, this one has no null test, so listeners may be handed a null
// conversation with the option ID.
void EventManager::Call_OnClickConversation(Conversation* conversation, int optionID) {
    OnClickConversation.Raise(conversation, optionID);
}

void EventManager::Call_OnEndConversation(Conversation* conversation) {
    if (conversation)
        OnEndConversation.Raise(conversation);
}

// One call reports one side of a change. Moving from one hotspot to another therefore takes two
// calls, false for the one left and true for the one gained, and a null on either side is dropped.
void EventManager::Call_OnChangeHotspot(Hotspot* hotspot, bool wasSelected) {
    if (!hotspot)
        return;
    (wasSelected ? OnHotspotSelect : OnHotspotDeselect).Raise(hotspot);
}

// Only the hotspot is required. A null button is passed on, so listeners must test it before use.
void EventManager::Call_OnInteractHotspot(Hotspot* hotspot, Button* button) {
    if (hotspot)
        OnHotspotInteract.Raise(hotspot, button);
}

void EventManager::Call_OnDoubleClickHotspot(Hotspot* hotspot) {
    if (hotspot)
        OnDoubleClickHotspot.Raise(hotspot);
}

// The flag says which event to raise and is not compared with the hotspot's current state, so
// repeated calls with the same value notify listeners again.
void EventManager::Call_OnTurnHotspot(Hotspot* hotspot, bool isOn) {
    if (!hotspot)
        return;
    (isOn ? OnHotspotTurnOn : OnHotspotTurnOff).Raise(hotspot);
}

void EventManager::Call_OnHotspotStopMovingTo(Hotspot* hotspot) {
    if (hotspot)
        OnHotspotStopMovingTo.Raise(hotspot);
}

// As with interaction, the button may be null while the hotspot may not.
void EventManager::Call_OnHotspotReach(Hotspot* hotspot, Button* button) {
    if (hotspot)
        OnHotspotReach.Raise(hotspot, button);
}

// A null list gives nullopt without calling a subscriber, which the caller can tell apart from an
// empty list that was given or answered.
std::optional<std::vector<Hotspot*>> EventManager::Call_OnModifyHotspotDetectorCollection(
    DetectHotspots* hotspotDetector, const std::vector<Hotspot*>* hotspots) {
    if (!hotspots)
        return std::nullopt;
    // The list serves both as fallback and as argument, so without subscribers the caller gets a
    // copy of its own list. Filters do not chain: for {A, B, C}, if one subscriber drops A and a
    // later one drops B, the answer is {A, C}, because each starts from the original list.
    return OnModifyHotspotDetectorCollection.Ask(*hotspots, hotspotDetector, *hotspots);
}

// Has no null test, unlike the select and turn-on calls, so listeners of both events can receive a
// null hotspot.
void EventManager::Call_OnRegisterHotspot(Hotspot* hotspot, bool wasRegistered) {
    (wasRegistered ? OnRegisterHotspot : OnUnregisterHotspot).Raise(hotspot);
}

// The colliding object is optional to this function and is passed on even when null; only a
// missing trigger suppresses the event.
void EventManager::Call_OnRunTrigger(Tavo_Trigger* trigger, Engine::SceneObject* collidingObject) {
    if (trigger)
        OnRunTrigger.Raise(trigger, collidingObject);
}

void EventManager::Call_OnVariableChange(GVar* variable) {
    OnVariableChange.Raise(variable);
}

// Listeners run synchronously, so any change they make to the variable or its component is in
// place when the caller continues. The download call below works the same way.
void EventManager::Call_OnUploadVariable(GVar* variable, Variables* variables) {
    OnUploadVariable.Raise(variable, variables);
}

void EventManager::Call_OnDownloadVariable(GVar* variable, Variables* variables) {
    OnDownloadVariable.Raise(variable, variables);
}

// Menu, element and slot are passed through untested, so listeners have to cope with a null
// pointer or an unexpected slot themselves.
void EventManager::Call_OnMenuElementClick(Menu* menu, MenuElement* element, int slot, int buttonPressed) {
    OnMenuElementClick.Raise(menu, element, slot, buttonPressed);
}

void EventManager::Call_OnMouseOverMenuElement(Menu* menu, MenuElement* element, int slot) {
    OnMouseOverMenu.Raise(menu, element, slot);
}

// Each call raises show or hide for one element, whether or not its visibility really changed;
// callers should call only on a change if listeners count the two.
void EventManager::Call_OnMenuElementChangeVisibility(MenuElement* element, bool isVisible) {
    (isVisible ? OnMenuElementShow : OnMenuElementHide).Raise(element);
}

void EventManager::Call_OnMenuElementShift(MenuElement* element, Tavo_ShiftInventory shiftType) {
    OnMenuElementShift.Raise(element, shiftType);
}

void EventManager::Call_OnGenerateMenus() {
    OnGenerateMenus.Raise();
}

// Turning on and off are two separate functions here rather than one with a flag, since the flag
// taken is isInstant and is itself handed to listeners.
void EventManager::Call_OnMenuTurnOn(Menu* menu, bool isInstant) {
    OnMenuTurnOn.Raise(menu, isInstant);
}

void EventManager::Call_OnMenuTurnOff(Menu* menu, bool isInstant) {
    OnMenuTurnOff.Raise(menu, isInstant);
}

void EventManager::Call_OnUpdateDragLine(Engine::Vector2 startPosition, Engine::Vector2 endPosition) {
    OnUpdateDragLine.Raise(startPosition, endPosition);
}

// Hotspot and item are both forwarded without a test, so a listener has to check which of the two
// it was given.
void EventManager::Call_OnEnableInteractionMenus(Hotspot* hotspot, InvItem* invItem) {
    OnEnableInteractionMenus.Raise(hotspot, invItem);
}

// The index is forwarded as given for both events. On removal a listener should use the page
// pointer instead of looking the index up in the journal, because this function does not guarantee
// that the page is still there.
void EventManager::Call_OnModifyJournalPage(MenuJournal* journal, JournalPage* page, int index,
                                            bool wasAdded) {
    (wasAdded ? OnJournalPageAdd : OnJournalPageRemove).Raise(journal, page, index);
}

// An empty result can mean that no subscriber exists or that the last one answered with an empty
// label; the caller cannot tell these apart.
std::string EventManager::Call_OnRequestMenuElementHotspotLabel(Menu* menu, MenuElement* element, int slot,
                                                                int language) {
    return OnRequestMenuElementHotspotLabel.Ask(std::string(), menu, element, slot, language);
}

void EventManager::Call_OnChangeCursorMode(int cursorID) {
    OnChangeCursorMode.Raise(cursorID);
}

void EventManager::Call_OnSetHardwareCursor(Engine::Texture* cursorTexture, Engine::Vector2 clickOffset) {
    OnSetHardwareCursor.Raise(cursorTexture, clickOffset);
}

void EventManager::Call_OnSwitchProfile(int profileID) {
    OnSwitchProfile.Raise(profileID);
}

void EventManager::Call_OnRestartGame() {
    OnRestartGame.Raise();
}

// A null player is still announced, so listeners must not use the pointer without testing it.
void EventManager::Call_OnSetPlayer(Player* player) {
    OnSetPlayer.Raise(player);
}

// Entering and leaving share the null test on the character, while the director and track index go
// through as they are.
void EventManager::Call_OnCharacterTimeline(Char* character, Engine::Component* director, int trackIndex,
                                            bool isEntering) {
    if (!character)
        return;
    (isEntering ? OnCharacterEnterTimeline : OnCharacterExitTimeline).Raise(character, director, trackIndex);
}

// The three path calls test neither character nor path, so their listeners need their own null
// checks.
void EventManager::Call_OnCharacterEndPath(Char* character, Paths* path) {
    OnCharacterEndPath.Raise(character, path);
}

void EventManager::Call_OnCharacterSetPath(Char* character, Paths* path) {
    OnCharacterSetPath.Raise(character, path);
}

void EventManager::Call_OnCharacterReachNode(Char* character, Paths* path, int node) {
    OnCharacterReachNode.Raise(character, path, node);
}

void EventManager::Call_OnSetHeadTurnTarget(Char* character, Engine::Transform* target,
                                            Engine::Vector3 targetOffset, bool isInstant) {
    OnSetHeadTurnTarget.Raise(character, target, targetOffset, isInstant);
}

void EventManager::Call_OnClearHeadTurnTarget(Char* character, bool isInstant) {
    OnClearHeadTurnTarget.Raise(character, isInstant);
}

// The player is required but the start is not: a listener can be called with a null playerStart.
void EventManager::Call_OnOccupyPlayerStart(Player* player, PlayerStart* playerStart) {
    if (player)
        OnOccupyPlayerStart.Raise(player, playerStart);
}

void EventManager::Call_OnPointAndClick(const std::vector<Engine::Vector3>& pointArray, bool run) {
    OnPointAndClick.Raise(pointArray, run);
}

// Raises at most one event. With an iconID of 3 and no second item, listeners get
// OnInventoryInteract with 3; with a second item they get OnInventoryCombine and the 3 is dropped.
// A null invItem raises nothing, even if combineItem is set.
void EventManager::Call_OnUseInventory(InvItem* invItem, int iconID, InvItem* combineItem) {
    if (!invItem)
        return;
    if (combineItem) {
        OnInventoryCombine.Raise(invItem, combineItem);
    } else {
        OnInventoryInteract.Raise(invItem, iconID);
    }
}

// Both pointers are required here, so listeners of the container events can use them without a
// test. The flag gives the direction: true means the item goes into the container, false that it
// comes out.
void EventManager::Call_OnUseContainer(bool transferringToContainer, Container* container,
                                       ContainerItem* containerItem) {
    if (!container || !containerItem)
        return;
    (transferringToContainer ? OnContainerAdd : OnContainerRemove).Raise(container, containerItem);
}

// Reports a failed removal only. It does not raise OnContainerRemove, so a listener to that event
// hears nothing of the attempt.
void EventManager::Call_OnUseContainerFail(Container* container, ContainerItem* containerItem) {
    if (container && containerItem)
        OnContainerRemoveFail.Raise(container, containerItem);
}

void EventManager::Call_OnCraftingSucceed(Recipe* recipe) {
    OnCraftingSucceed.Raise(recipe);
}

// Item highlights need an item, but the highlight type is forwarded whatever its value, so
// listeners should tolerate types they do not handle.
void EventManager::Call_OnInventoryHighlight(InvItem* invItem, HighlightType highlightType) {
    if (invItem)
        OnInventoryHighlight.Raise(invItem, highlightType);
}

void EventManager::Call_OnGrabMoveable(DragBase* dragBase) {
    OnGrabMoveable.Raise(dragBase);
}

void EventManager::Call_OnDropMoveable(DragBase* dragBase) {
    OnDropMoveable.Raise(dragBase);
}

// No pointer is tested, and the snap data is passed as a pointer to the caller's object, so what a
// listener changes through it is visible to the caller.
void EventManager::Call_OnDraggableSnap(DragBase* dragBase, DragTrack* track, TrackSnapData* trackSnapData) {
    OnDraggableSnap.Raise(dragBase, track, trackSnapData);
}

// A switch needs a target, yet fromCamera may be null, so listeners must allow for having no
// previous camera. The transition time is not clamped.
void EventManager::Call_OnSwitchCamera(_Camera* fromCamera, _Camera* toCamera, float transitionTime) {
    if (toCamera)
        OnSwitchCamera.Raise(fromCamera, toCamera, transitionTime);
}

void EventManager::Call_OnShakeCamera(float intensity, float duration) {
    OnShakeCamera.Raise(intensity, duration);
}

void EventManager::Call_OnUpdatePlayableScreenArea() {
    OnUpdatePlayableScreenArea.Raise();
}

void EventManager::Call_OnChangeLanguage(int language) {
    OnChangeLanguage.Raise(language);
}

void EventManager::Call_OnChangeVoiceLanguage(int voiceLanguage) {
    OnChangeVoiceLanguage.Raise(voiceLanguage);
}

// The volume is forwarded as given; a listener that needs a fixed range must limit it itself.
void EventManager::Call_OnChangeVolume(SoundType soundType, float volume) {
    OnChangeVolume.Raise(soundType, volume);
}

void EventManager::Call_OnChangeSubtitles(bool showSubtitles) {
    OnChangeSubtitles.Raise(showSubtitles);
}

void EventManager::Call_OnBeforeChangeScene() {
    OnBeforeChangeScene.Raise();
}

// The LoadingGame value is the only hint listeners get about the kind of scene change, since the
// matching before-change event carries no arguments.
void EventManager::Call_OnAfterChangeScene(LoadingGame loadingGame) {
    OnAfterChangeScene.Raise(loadingGame);
}

void EventManager::Call_OnStartScene() {
    OnStartScene.Raise();
}

void EventManager::Call_OnCompleteScenePreload(int preloadedSceneIndex) {
    OnCompleteScenePreload.Raise(preloadedSceneIndex);
}

void EventManager::Call_OnAwaitSceneActivation(int nextSceneIndex) {
    OnAwaitSceneActivation.Raise(nextSceneIndex);
}

void EventManager::Call_OnAddSubScene(SubScene* subScene) {
    OnAddSubScene.Raise(subScene);
}

// Raises only the event for the requested direction and switches nothing itself, so the caller
// remains responsible for the actual change.
void EventManager::Call_OnManuallySwitchTavo(bool turnOn) {
    (turnOn ? OnManuallyTurnTavoOn : OnManuallyTurnTavoOff).Raise();
}

void EventManager::Call_OnInitialiseScene() {
    OnInitialiseScene.Raise();
}

// The message doubles as fallback, so it comes back unchanged without subscribers. Each subscriber
// is given the original text: if one turns "x" into "x1" and a later one appends 2, the result is
// "x2", not "x12". A listener that only watches the log must return the message it received, or it
// alters the result.
std::string EventManager::Call_OnDebugLog(const std::string& message, DebugLogType debugLogType,
                                          const Engine::EngineObject* context, bool isDisplayed) {
    return OnDebugLog.Ask(message, message, debugLogType, context, isDisplayed);
}

void EventManager::Call_OnHandleDocument(Document* document, bool isOpening) {
    (isOpening ? OnOpenDocument : OnCloseDocument).Raise(document);
}

void EventManager::Call_OnObjectiveUpdate(Objective* objective, ObjectiveState* state) {
    OnObjectiveUpdate.Raise(objective, state);
}

void EventManager::Call_OnObjectiveSelect(Objective* objective, ObjectiveState* state) {
    OnObjectiveSelect.Raise(objective, state);
}

// Negative fade times become 0, so listeners can divide by or count down from the value after
// testing only for zero: -1 arrives as 0 and 2.5 stays 2.5. A NaN also becomes 0, because its
// comparison is false. The starting sample is not limited this way.
void EventManager::Call_OnPlaySoundtrack(int trackID, bool isMusic, bool loop, float fadeTime,
                                         int startingSample) {
    (isMusic ? OnPlayMusic : OnPlayAmbience)
        .Raise(trackID, loop, fadeTime > 0 ? fadeTime : 0.0f, startingSample);
}

// Applies the same limit to the fade as starting a track does. No track ID is passed, so listeners
// learn only whether music or ambience stops.
void EventManager::Call_OnStopSoundtrack(bool isMusic, float fadeTime) {
    (isMusic ? OnStopMusic : OnStopAmbience).Raise(fadeTime > 0 ? fadeTime : 0.0f);
}

void EventManager::Call_OnPlayFootstepSound(Char* character, FootstepSounds* footstepSounds,
                                            bool isWalkingSound, Engine::Component* audioSource,
                                            Engine::Asset* audioClip) {
    OnPlayFootstepSound.Raise(character, footstepSounds, isWalkingSound, audioSource, audioClip);
}

// Unlike the soundtrack calls, the fade times of single sounds are forwarded unclamped, here and
// in the stop call below, so listeners may see negative values.
void EventManager::Call_OnPlaySound(Sound* sound, Engine::Component* audioSource, Engine::Asset* audioClip,
                                    float fadeInTime) {
    OnPlaySound.Raise(sound, audioSource, audioClip, fadeInTime);
}

void EventManager::Call_OnStopSound(Sound* sound, Engine::Component* audioSource, Engine::Asset* audioClip,
                                    float fadeOutTime) {
    OnStopSound.Raise(sound, audioSource, audioClip, fadeOutTime);
}

// Both the list and the asset are forwarded without a test, so a listener should check each
// pointer before deciding which one identifies the run.
void EventManager::Call_OnBeginActionList(ActionList* actionList, ActionListAsset* actionListAsset,
                                          int startingIndex, bool isSkipping) {
    OnBeginActionList.Raise(actionList, actionListAsset, startingIndex, isSkipping);
}

void EventManager::Call_OnEndActionList(ActionList* actionList, ActionListAsset* actionListAsset,
                                        bool isSkipping) {
    OnEndActionList.Raise(actionList, actionListAsset, isSkipping);
}

// Pausing and resuming pass the ActionList alone, without the asset that the begin and end events
// add, so a listener that tracks runs by asset cannot match these events directly.
void EventManager::Call_OnPauseActionList(ActionList* actionList) {
    OnPauseActionList.Raise(actionList);
}

void EventManager::Call_OnResumeActionList(ActionList* actionList) {
    OnResumeActionList.Raise(actionList);
}

void EventManager::Call_OnSkipCutscene() {
    OnSkipCutscene.Raise();
}

// Covers every live event object in the program, including any defined outside this hub. Owners
// are not told; their later Unsubscribe simply returns false. A raise already under way still
// finishes with the subscribers it started with.
void EventManager::ClearAllSubscribers() {
    for (EventBase* event : EventBase::All())
        event->ClearSubscribers();
}

// Only the argument the state needs is read: the ID before and on failure, the file on success. A
// caller may therefore pass a null saveFile for the first and last, but listeners of
// OnFinishSaving get whatever pointer is given.
void EventManager::Call_OnSave(FileAccessState fileAccessState, int saveID, SaveFile* saveFile) {
    switch (fileAccessState) {
        case FileAccessState::Before:
            OnBeforeSaving.Raise(saveID);
            break;
        case FileAccessState::After:
            OnFinishSaving.Raise(saveFile);
            break;
        case FileAccessState::Fail:
            OnFailSaving.Raise(saveID);
            break;
    }
}

// The arguments are used differently from saving: the file matters before the load, the ID only on
// failure, and neither reaches OnFinishLoading. A listener that needs the file after loading must
// keep what it requires from OnBeforeLoading.
void EventManager::Call_OnLoad(FileAccessState fileAccessState, int saveID, SaveFile* saveFile) {
    switch (fileAccessState) {
        case FileAccessState::Before:
            OnBeforeLoading.Raise(saveFile);
            break;
        case FileAccessState::After:
            OnFinishLoading.Raise();
            break;
        case FileAccessState::Fail:
            OnFailLoading.Raise(saveID);
            break;
    }
}

// Takes no ID or file, so listeners learn the stage of an import but not its source.
void EventManager::Call_OnImport(FileAccessState fileAccessState) {
    switch (fileAccessState) {
        case FileAccessState::Before:
            OnBeforeImporting.Raise();
            break;
        case FileAccessState::After:
            OnFinishImporting.Raise();
            break;
        case FileAccessState::Fail:
            OnFailImporting.Raise();
            break;
    }
}

// The amount counts only for adding and removing: Add with 3 reaches listeners as 3, while Select
// with 3 drops it. Using or combining an item is reported through Call_OnUseInventory instead. A
// new enum value raises nothing until it gets a case here.
void EventManager::Call_OnChangeInventory(InvItem* invItem, InventoryEventType inventoryEventType,
                                          int amount) {
    if (!invItem)
        return;
    switch (inventoryEventType) {
        case InventoryEventType::Add:
            OnInventoryAdd.Raise(invItem, amount);
            break;
        case InventoryEventType::Remove:
            OnInventoryRemove.Raise(invItem, amount);
            break;
        case InventoryEventType::Select:
            OnInventorySelect.Raise(invItem);
            break;
        case InventoryEventType::Deselect:
            OnInventoryDeselect.Raise(invItem);
            break;
    }
}

}  // namespace Tavo
