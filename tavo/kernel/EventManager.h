#pragma once
// The event hub. Every noteworthy moment of the framework is a static event (119 of them), so
// listeners can subscribe before any scene exists and stay subscribed across scene changes.
// Each moment is raised through one Call_ operation of the EventManager component that sits on
// each scene's game-engine object (found through KickStarter::eventManager()); a raiser that
// finds no event hub does not raise. Subscription rules, snapshots and the containment of
// subscriber errors are those of Event (tavo/kernel/Event.h).
//
// Framework components subscribe when they are enabled and unsubscribe when they are disabled:
//     EventManager::OnEnterGameState.Subscribe(this, &StateHandler::OnEnterGameState);
//     EventManager::OnEnterGameState.Unsubscribe(this, &StateHandler::OnEnterGameState);

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "tavo/kernel/Event.h"
#include "tavo/kernel/EventTypes.h"
#include "tavo/kernel/GameState.h"

namespace Tavo {

// --- Callback types ----------------------------------------------------------------------------
using Delegate_StartSpeech = Event<void(Char* speakingCharacter, const std::string& speechText, int lineID)>;
using Delegate_StopSpeech = Event<void(Char* speakingCharacter)>;
using Delegate_Speech = Event<void(Speech* speech)>;
using Delegate_SpeechToken = Event<void(Char* speakingCharacter, int lineID, const std::string& tokenKey,
                                        const std::string& tokenValue)>;
using Delegate_SpeechTokenAlt =
    Event<void(Speech* speech, const std::string& tokenKey, const std::string& tokenValue)>;
using Delegate_OnRequestSpeechTokenReplacement =
    Event<std::string(Speech* speech, const std::string& tokenKey, const std::string& tokenValue)>;
using Delegate_OnRequestTextTokenReplacement =
    Event<std::string(const std::string& tokenKey, const std::string& tokenValue)>;
using Delegate_OnLoadSpeechAssetBundle = Event<void(int language)>;
using Delegate_OnSkipSpeech = Event<void(Speech* speech, bool justCompletingScroll)>;
using Delegate_ChangeGameState = Event<void(GameState gameState)>;
using Delegate_Conversation = Event<void(Conversation* conversation)>;
using Delegate_ConversationChoice = Event<void(Conversation* conversation, int optionID)>;
using Delegate_ChangeHotspot = Event<void(Hotspot* hotspot)>;
using Delegate_InteractHotspot = Event<void(Hotspot* hotspot, Button* button)>;
using Delegate_HotspotCollection =
    Event<std::vector<Hotspot*>(DetectHotspots* hotspotDetector, const std::vector<Hotspot*>& hotspots)>;
using Delegate_OnRunTrigger = Event<void(Tavo_Trigger* trigger, Engine::SceneObject* collidingObject)>;
using Delegate_OnVariableChange = Event<void(GVar* variable)>;
using Delegate_OnVariableUpload = Event<void(GVar* variable, Variables* variables)>;
using Delegate_OnMenuElementClick =
    Event<void(Menu* menu, MenuElement* element, int slot, int buttonPressed)>;
using Delegate_OnMouseOverMenu = Event<void(Menu* menu, MenuElement* element, int slot)>;
using Delegate_OnMenuElementVisiblity = Event<void(MenuElement* element)>;
using Delegate_OnMenuElementShift = Event<void(MenuElement* element, Tavo_ShiftInventory shiftType)>;
using Delegate_OnMenuTurnOn = Event<void(Menu* menu, bool isInstant)>;
using Delegate_OnUpdateDragLine = Event<void(Engine::Vector2 startPosition, Engine::Vector2 endPosition)>;
using Delegate_OnEnableInteractionMenus = Event<void(Hotspot* hotspot, InvItem* invItem)>;
using Delegate_OnModifyJournalPage = Event<void(MenuJournal* journal, JournalPage* page, int index)>;
using Delegate_OnRequestMenuElementHotspotLabel =
    Event<std::string(Menu* menu, MenuElement* element, int slot, int language)>;
using Delegate_OnChangeCursorMode = Event<void(int cursorID)>;
using Delegate_OnSetHardwareCursor = Event<void(Engine::Texture* cursorTexture, Engine::Vector2 clickOffset)>;
using Delegate_Generic = Event<void()>;
using Delegate_SaveFile = Event<void(SaveFile* saveFile)>;
using Delegate_SaveID = Event<void(int saveID)>;
using Delegate_OnSwitchProfile = Event<void(int profileID)>;
using Delegate_SetPlayer = Event<void(Player* player)>;
using Delegate_OnCharacterTimeline =
    Event<void(Char* character, Engine::Component* director, int trackIndex)>;
using Delegate_OnCharacterEndPath = Event<void(Char* character, Paths* path)>;
using Delegate_OnCharacterSetPath = Event<void(Char* character, Paths* path)>;
using Delegate_OnCharacterReachNode = Event<void(Char* character, Paths* path, int node)>;
using Delegate_SetHeadTurnTarget =
    Event<void(Char* character, Engine::Transform* target, Engine::Vector3 targetOffset, bool isInstant)>;
using Delegate_ClearHeadTurnTarget = Event<void(Char* character, bool isInstant)>;
using Delegate_OnOccupyPlayerStart = Event<void(Player* player, PlayerStart* playerStart)>;
using Delegate_OnPointAndClick = Event<void(const std::vector<Engine::Vector3>& pointArray, bool run)>;
using Delegate_ChangeInventory = Event<void(InvItem* invItem, int value)>;
using Delegate_CombineInventory = Event<void(InvItem* invItem, InvItem* combineItem)>;
using Delegate_Inventory = Event<void(InvItem* invItem)>;
using Delegate_Container = Event<void(Container* container, ContainerItem* containerItem)>;
using Delegate_InventoryHighlight = Event<void(InvItem* invItem, HighlightType highlightType)>;
using Delegate_Crafting = Event<void(Recipe* recipe)>;
using Delegate_OnMoveable = Event<void(DragBase* dragBase)>;
using Delegate_OnDraggableSnap =
    Event<void(DragBase* dragBase, DragTrack* track, TrackSnapData* trackSnapData)>;
using Delegate_OnSwitchCamera = Event<void(_Camera* fromCamera, _Camera* toCamera, float transitionTime)>;
using Delegate_OnShakeCamera = Event<void(float intensity, float duration)>;
using Delegate_OnChangeLanguage = Event<void(int language)>;
using Delegate_OnChangeVolume = Event<void(SoundType soundType, float volume)>;
using Delegate_OnChangeSubtitles = Event<void(bool showSubtitles)>;
using Delegate_NoParameters = Event<void()>;
using Delegate_AfterSceneChange = Event<void(LoadingGame loadingGame)>;
using Delegate_OnCompleteScenePreload = Event<void(int sceneIndex)>;
using Delegate_Scene = Event<void(SubScene* subScene)>;
// The answer is the message to use from then on.
using Delegate_OnDebugLog = Event<std::string(const std::string& message, DebugLogType debugLogType,
                                              const Engine::EngineObject* context, bool isDisplayed)>;
using Delegate_HandleDocument = Event<void(Document* document)>;
using Delegate_HandleObjective = Event<void(Objective* objective, ObjectiveState* state)>;
using Delegate_OnPlaySoundtrack = Event<void(int trackID, bool loop, float fadeTime, int startingSample)>;
using Delegate_OnStopSoundtrack = Event<void(float fadeTime)>;
using Delegate_PlayFootstepSound =
    Event<void(Char* character, FootstepSounds* footstepSounds, bool isWalkingSound,
               Engine::Component* audioSource, Engine::Asset* audioClip)>;
using Delegate_OnHandleSound =
    Event<void(Sound* sound, Engine::Component* audioSource, Engine::Asset* audioClip, float fadeTime)>;
using Delegate_OnBeginActionList =
    Event<void(ActionList* actionList, ActionListAsset* actionListAsset, int startingIndex, bool isSkipping)>;
using Delegate_OnEndActionList =
    Event<void(ActionList* actionList, ActionListAsset* actionListAsset, bool isSkipping)>;
using Delegate_OnPauseActionList = Event<void(ActionList* actionList)>;

class EventManager final : public Engine::Component {
public:
    // --- Speech --------------------------------------------------------------------------------
    static inline Delegate_StartSpeech OnStartSpeech{"OnStartSpeech"};
    static inline Delegate_Speech OnStartSpeech_Alt{"OnStartSpeech_Alt"};
    static inline Delegate_StopSpeech OnStopSpeech{"OnStopSpeech"};
    static inline Delegate_Speech OnStopSpeech_Alt{"OnStopSpeech_Alt"};
    static inline Delegate_StartSpeech OnStartSpeechScroll{"OnStartSpeechScroll"};
    static inline Delegate_Speech OnStartSpeechScroll_Alt{"OnStartSpeechScroll_Alt"};
    static inline Delegate_StartSpeech OnEndSpeechScroll{"OnEndSpeechScroll"};
    static inline Delegate_Speech OnEndSpeechScroll_Alt{"OnEndSpeechScroll_Alt"};
    static inline Delegate_StartSpeech OnCompleteSpeechScroll{"OnCompleteSpeechScroll"};
    static inline Delegate_Speech OnCompleteSpeechScroll_Alt{"OnCompleteSpeechScroll_Alt"};
    static inline Delegate_SpeechToken OnSpeechToken{"OnSpeechToken"};
    static inline Delegate_SpeechTokenAlt OnSpeechToken_Alt{"OnSpeechToken_Alt"};
    static inline Delegate_OnRequestSpeechTokenReplacement OnRequestSpeechTokenReplacement{
        "OnRequestSpeechTokenReplacement"};
    static inline Delegate_OnRequestTextTokenReplacement OnRequestTextTokenReplacement{
        "OnRequestTextTokenReplacement"};
    static inline Delegate_OnLoadSpeechAssetBundle OnLoadSpeechAssetBundle{"OnLoadSpeechAssetBundle"};
    static inline Delegate_OnSkipSpeech OnSkipSpeech{"OnSkipSpeech"};

    // --- Game state and conversations ------------------------------------------------------------
    static inline Delegate_ChangeGameState OnExitGameState{"OnExitGameState"};
    static inline Delegate_ChangeGameState OnEnterGameState{"OnEnterGameState"};
    static inline Delegate_Conversation OnStartConversation{"OnStartConversation"};
    static inline Delegate_ConversationChoice OnClickConversation{"OnClickConversation"};
    static inline Delegate_Conversation OnEndConversation{"OnEndConversation"};

    // --- Hotspots and triggers -------------------------------------------------------------------
    static inline Delegate_ChangeHotspot OnHotspotSelect{"OnHotspotSelect"};
    static inline Delegate_ChangeHotspot OnHotspotDeselect{"OnHotspotDeselect"};
    static inline Delegate_InteractHotspot OnHotspotInteract{"OnHotspotInteract"};
    static inline Delegate_ChangeHotspot OnDoubleClickHotspot{"OnDoubleClickHotspot"};
    static inline Delegate_ChangeHotspot OnHotspotTurnOn{"OnHotspotTurnOn"};
    static inline Delegate_ChangeHotspot OnHotspotTurnOff{"OnHotspotTurnOff"};
    static inline Delegate_ChangeHotspot OnHotspotStopMovingTo{"OnHotspotStopMovingTo"};
    static inline Delegate_InteractHotspot OnHotspotReach{"OnHotspotReach"};
    static inline Delegate_HotspotCollection OnModifyHotspotDetectorCollection{
        "OnModifyHotspotDetectorCollection"};
    static inline Delegate_ChangeHotspot OnRegisterHotspot{"OnRegisterHotspot"};
    static inline Delegate_ChangeHotspot OnUnregisterHotspot{"OnUnregisterHotspot"};
    static inline Delegate_OnRunTrigger OnRunTrigger{"OnRunTrigger"};

    // --- Variables -------------------------------------------------------------------------------
    static inline Delegate_OnVariableChange OnVariableChange{"OnVariableChange"};
    static inline Delegate_OnVariableUpload OnUploadVariable{"OnUploadVariable"};
    static inline Delegate_OnVariableUpload OnDownloadVariable{"OnDownloadVariable"};

    // --- Menus and cursor ------------------------------------------------------------------------
    static inline Delegate_OnMenuElementClick OnMenuElementClick{"OnMenuElementClick"};
    static inline Delegate_OnMouseOverMenu OnMouseOverMenu{"OnMouseOverMenu"};
    static inline Delegate_OnMenuElementVisiblity OnMenuElementShow{"OnMenuElementShow"};
    static inline Delegate_OnMenuElementVisiblity OnMenuElementHide{"OnMenuElementHide"};
    static inline Delegate_OnMenuElementShift OnMenuElementShift{"OnMenuElementShift"};
    static inline Delegate_Generic OnGenerateMenus{"OnGenerateMenus"};
    static inline Delegate_OnMenuTurnOn OnMenuTurnOn{"OnMenuTurnOn"};
    static inline Delegate_OnMenuTurnOn OnMenuTurnOff{"OnMenuTurnOff"};
    static inline Delegate_OnUpdateDragLine OnUpdateDragLine{"OnUpdateDragLine"};
    static inline Delegate_OnEnableInteractionMenus OnEnableInteractionMenus{"OnEnableInteractionMenus"};
    static inline Delegate_OnModifyJournalPage OnJournalPageAdd{"OnJournalPageAdd"};
    static inline Delegate_OnModifyJournalPage OnJournalPageRemove{"OnJournalPageRemove"};
    static inline Delegate_OnRequestMenuElementHotspotLabel OnRequestMenuElementHotspotLabel{
        "OnRequestMenuElementHotspotLabel"};
    static inline Delegate_OnChangeCursorMode OnChangeCursorMode{"OnChangeCursorMode"};
    static inline Delegate_OnSetHardwareCursor OnSetHardwareCursor{"OnSetHardwareCursor"};

    // --- Saving, profiles, restart, player -------------------------------------------------------
    static inline Delegate_SaveID OnBeforeSaving{"OnBeforeSaving"};
    static inline Delegate_SaveFile OnFinishSaving{"OnFinishSaving"};
    static inline Delegate_SaveID OnFailSaving{"OnFailSaving"};
    static inline Delegate_SaveFile OnBeforeLoading{"OnBeforeLoading"};
    static inline Delegate_Generic OnFinishLoading{"OnFinishLoading"};
    static inline Delegate_SaveID OnFailLoading{"OnFailLoading"};
    static inline Delegate_Generic OnBeforeImporting{"OnBeforeImporting"};
    static inline Delegate_Generic OnFinishImporting{"OnFinishImporting"};
    static inline Delegate_Generic OnFailImporting{"OnFailImporting"};
    static inline Delegate_OnSwitchProfile OnSwitchProfile{"OnSwitchProfile"};
    static inline Delegate_Generic OnRestartGame{"OnRestartGame"};
    static inline Delegate_SetPlayer OnSetPlayer{"OnSetPlayer"};

    // --- Characters and movement -----------------------------------------------------------------
    static inline Delegate_OnCharacterTimeline OnCharacterEnterTimeline{"OnCharacterEnterTimeline"};
    static inline Delegate_OnCharacterTimeline OnCharacterExitTimeline{"OnCharacterExitTimeline"};
    static inline Delegate_OnCharacterEndPath OnCharacterEndPath{"OnCharacterEndPath"};
    static inline Delegate_OnCharacterSetPath OnCharacterSetPath{"OnCharacterSetPath"};
    static inline Delegate_OnCharacterReachNode OnCharacterReachNode{"OnCharacterReachNode"};
    static inline Delegate_SetHeadTurnTarget OnSetHeadTurnTarget{"OnSetHeadTurnTarget"};
    static inline Delegate_ClearHeadTurnTarget OnClearHeadTurnTarget{"OnClearHeadTurnTarget"};
    static inline Delegate_OnOccupyPlayerStart OnOccupyPlayerStart{"OnOccupyPlayerStart"};
    static inline Delegate_OnPointAndClick OnPointAndClick{"OnPointAndClick"};

    // --- Inventory, containers, crafting, moveables ----------------------------------------------
    static inline Delegate_ChangeInventory OnInventoryAdd{"OnInventoryAdd"};
    static inline Delegate_ChangeInventory OnInventoryRemove{"OnInventoryRemove"};
    static inline Delegate_Inventory OnInventorySelect{"OnInventorySelect"};
    static inline Delegate_Inventory OnInventoryDeselect{"OnInventoryDeselect"};
    static inline Delegate_ChangeInventory OnInventoryInteract{"OnInventoryInteract"};
    static inline Delegate_CombineInventory OnInventoryCombine{"OnInventoryCombine"};
    static inline Delegate_Container OnContainerAdd{"OnContainerAdd"};
    static inline Delegate_Container OnContainerRemove{"OnContainerRemove"};
    static inline Delegate_Container OnContainerRemoveFail{"OnContainerRemoveFail"};
    static inline Delegate_Crafting OnCraftingSucceed{"OnCraftingSucceed"};
    static inline Delegate_InventoryHighlight OnInventoryHighlight{"OnInventoryHighlight"};
    static inline Delegate_OnMoveable OnGrabMoveable{"OnGrabMoveable"};
    static inline Delegate_OnMoveable OnDropMoveable{"OnDropMoveable"};
    static inline Delegate_OnDraggableSnap OnDraggableSnap{"OnDraggableSnap"};

    // --- Camera, options, language ---------------------------------------------------------------
    static inline Delegate_OnSwitchCamera OnSwitchCamera{"OnSwitchCamera"};
    static inline Delegate_OnShakeCamera OnShakeCamera{"OnShakeCamera"};
    static inline Delegate_Generic OnUpdatePlayableScreenArea{"OnUpdatePlayableScreenArea"};
    static inline Delegate_OnChangeLanguage OnChangeLanguage{"OnChangeLanguage"};
    static inline Delegate_OnChangeLanguage OnChangeVoiceLanguage{"OnChangeVoiceLanguage"};
    static inline Delegate_OnChangeVolume OnChangeVolume{"OnChangeVolume"};
    static inline Delegate_OnChangeSubtitles OnChangeSubtitles{"OnChangeSubtitles"};

    // --- Scenes and framework --------------------------------------------------------------------
    static inline Delegate_NoParameters OnBeforeChangeScene{"OnBeforeChangeScene"};
    static inline Delegate_AfterSceneChange OnAfterChangeScene{"OnAfterChangeScene"};
    static inline Delegate_NoParameters OnStartScene{"OnStartScene"};
    static inline Delegate_OnCompleteScenePreload OnCompleteScenePreload{"OnCompleteScenePreload"};
    static inline Delegate_OnCompleteScenePreload OnAwaitSceneActivation{"OnAwaitSceneActivation"};
    static inline Delegate_Scene OnAddSubScene{"OnAddSubScene"};
    static inline Delegate_NoParameters OnManuallyTurnTavoOn{"OnManuallyTurnTavoOn"};
    static inline Delegate_NoParameters OnManuallyTurnTavoOff{"OnManuallyTurnTavoOff"};
    static inline Delegate_NoParameters OnInitialiseScene{"OnInitialiseScene"};
    static inline Delegate_OnDebugLog OnDebugLog{"OnDebugLog"};

    // --- Documents, objectives, sound ------------------------------------------------------------
    static inline Delegate_HandleDocument OnOpenDocument{"OnOpenDocument"};
    static inline Delegate_HandleDocument OnCloseDocument{"OnCloseDocument"};
    static inline Delegate_HandleObjective OnObjectiveUpdate{"OnObjectiveUpdate"};
    static inline Delegate_HandleObjective OnObjectiveSelect{"OnObjectiveSelect"};
    static inline Delegate_OnPlaySoundtrack OnPlayMusic{"OnPlayMusic"};
    static inline Delegate_OnPlaySoundtrack OnPlayAmbience{"OnPlayAmbience"};
    static inline Delegate_OnStopSoundtrack OnStopMusic{"OnStopMusic"};
    static inline Delegate_OnStopSoundtrack OnStopAmbience{"OnStopAmbience"};
    static inline Delegate_PlayFootstepSound OnPlayFootstepSound{"OnPlayFootstepSound"};
    static inline Delegate_OnHandleSound OnPlaySound{"OnPlaySound"};
    static inline Delegate_OnHandleSound OnStopSound{"OnStopSound"};

    // --- Action lists ----------------------------------------------------------------------------
    static inline Delegate_OnBeginActionList OnBeginActionList{"OnBeginActionList"};
    static inline Delegate_OnEndActionList OnEndActionList{"OnEndActionList"};
    static inline Delegate_OnPauseActionList OnPauseActionList{"OnPauseActionList"};
    static inline Delegate_OnPauseActionList OnResumeActionList{"OnResumeActionList"};
    static inline Delegate_Generic OnSkipCutscene{"OnSkipCutscene"};

    // Drops every subscriber of every event (tests start from a clean hub with it).
    static void ClearAllSubscribers();

    // === Raising operations =======================================================================
    // Speech. The paired raisers call the plain event first, then the _Alt event.
    void Call_OnStartSpeech(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                            int lineID) {
        OnStartSpeech.Raise(speakingCharacter, speechText, lineID);
        OnStartSpeech_Alt.Raise(speech);
    }
    void Call_OnStopSpeech(Speech* speech, Char* speakingCharacter) {
        OnStopSpeech.Raise(speakingCharacter);
        OnStopSpeech_Alt.Raise(speech);
    }
    void Call_OnStartSpeechScroll(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                  int lineID) {
        OnStartSpeechScroll.Raise(speakingCharacter, speechText, lineID);
        OnStartSpeechScroll_Alt.Raise(speech);
    }
    void Call_OnEndSpeechScroll(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                int lineID) {
        OnEndSpeechScroll.Raise(speakingCharacter, speechText, lineID);
        OnEndSpeechScroll_Alt.Raise(speech);
    }
    void Call_OnCompleteSpeechScroll(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                     int lineID) {
        OnCompleteSpeechScroll.Raise(speakingCharacter, speechText, lineID);
        OnCompleteSpeechScroll_Alt.Raise(speech);
    }
    // The plain event gets the line's speaker and line ID, which the caller passes in.
    void Call_OnSpeechToken(Speech* speech, Char* speakingCharacter, int lineID, const std::string& tokenKey,
                            const std::string& tokenValue) {
        OnSpeechToken.Raise(speakingCharacter, lineID, tokenKey, tokenValue);
        OnSpeechToken_Alt.Raise(speech, tokenKey, tokenValue);
    }
    // "" when nobody answers.
    std::string Call_OnRequestSpeechTokenReplacement(Speech* speech, const std::string& tokenKey,
                                                     const std::string& tokenValue) {
        return OnRequestSpeechTokenReplacement.Ask(std::string(), speech, tokenKey, tokenValue);
    }
    // "" when nobody answers.
    std::string Call_OnRequestTextTokenReplacement(const std::string& tokenKey,
                                                   const std::string& tokenValue) {
        return OnRequestTextTokenReplacement.Ask(std::string(), tokenKey, tokenValue);
    }
    void Call_OnLoadSpeechAssetBundle(int language) { OnLoadSpeechAssetBundle.Raise(language); }
    void Call_OnSkipSpeech(Speech* speech, bool justCompletingScroll) {
        OnSkipSpeech.Raise(speech, justCompletingScroll);
    }

    // Game state and conversations.
    void Call_OnChangeGameState(GameState oldGameState, GameState newGameState) {
        OnExitGameState.Raise(oldGameState);
        OnEnterGameState.Raise(newGameState);
    }
    void Call_OnStartConversation(Conversation* conversation) {
        if (conversation)
            OnStartConversation.Raise(conversation);
    }
    void Call_OnClickConversation(Conversation* conversation, int optionID) {
        OnClickConversation.Raise(conversation, optionID);
    }
    void Call_OnEndConversation(Conversation* conversation) {
        if (conversation)
            OnEndConversation.Raise(conversation);
    }

    // Hotspots and triggers; silent for a missing hotspot or trigger.
    void Call_OnChangeHotspot(Hotspot* hotspot, bool wasSelected) {
        if (!hotspot)
            return;
        (wasSelected ? OnHotspotSelect : OnHotspotDeselect).Raise(hotspot);
    }
    void Call_OnInteractHotspot(Hotspot* hotspot, Button* button) {
        if (hotspot)
            OnHotspotInteract.Raise(hotspot, button);
    }
    void Call_OnDoubleClickHotspot(Hotspot* hotspot) {
        if (hotspot)
            OnDoubleClickHotspot.Raise(hotspot);
    }
    void Call_OnTurnHotspot(Hotspot* hotspot, bool isOn) {
        if (!hotspot)
            return;
        (isOn ? OnHotspotTurnOn : OnHotspotTurnOff).Raise(hotspot);
    }
    void Call_OnHotspotStopMovingTo(Hotspot* hotspot) {
        if (hotspot)
            OnHotspotStopMovingTo.Raise(hotspot);
    }
    void Call_OnHotspotReach(Hotspot* hotspot, Button* button) {
        if (hotspot)
            OnHotspotReach.Raise(hotspot, button);
    }
    // A missing list answers none without calling listeners; with no listener the list itself.
    std::optional<std::vector<Hotspot*>> Call_OnModifyHotspotDetectorCollection(
        DetectHotspots* hotspotDetector, const std::vector<Hotspot*>* hotspots) {
        if (!hotspots)
            return std::nullopt;
        return OnModifyHotspotDetectorCollection.Ask(*hotspots, hotspotDetector, *hotspots);
    }
    void Call_OnRegisterHotspot(Hotspot* hotspot, bool wasRegistered) {
        (wasRegistered ? OnRegisterHotspot : OnUnregisterHotspot).Raise(hotspot);
    }
    void Call_OnRunTrigger(Tavo_Trigger* trigger, Engine::SceneObject* collidingObject) {
        if (trigger)
            OnRunTrigger.Raise(trigger, collidingObject);
    }

    // Variables.
    void Call_OnVariableChange(GVar* variable) { OnVariableChange.Raise(variable); }
    void Call_OnUploadVariable(GVar* variable, Variables* variables) {
        OnUploadVariable.Raise(variable, variables);
    }
    void Call_OnDownloadVariable(GVar* variable, Variables* variables) {
        OnDownloadVariable.Raise(variable, variables);
    }

    // Menus and cursor.
    void Call_OnMenuElementClick(Menu* menu, MenuElement* element, int slot, int buttonPressed) {
        OnMenuElementClick.Raise(menu, element, slot, buttonPressed);
    }
    void Call_OnMouseOverMenuElement(Menu* menu, MenuElement* element, int slot) {
        OnMouseOverMenu.Raise(menu, element, slot);
    }
    // The caller passes the element's new visibility, which chooses the event.
    void Call_OnMenuElementChangeVisibility(MenuElement* element, bool isVisible) {
        (isVisible ? OnMenuElementShow : OnMenuElementHide).Raise(element);
    }
    void Call_OnMenuElementShift(MenuElement* element, Tavo_ShiftInventory shiftType) {
        OnMenuElementShift.Raise(element, shiftType);
    }
    void Call_OnGenerateMenus() { OnGenerateMenus.Raise(); }
    void Call_OnMenuTurnOn(Menu* menu, bool isInstant) { OnMenuTurnOn.Raise(menu, isInstant); }
    void Call_OnMenuTurnOff(Menu* menu, bool isInstant) { OnMenuTurnOff.Raise(menu, isInstant); }
    void Call_OnUpdateDragLine(Engine::Vector2 startPosition, Engine::Vector2 endPosition) {
        OnUpdateDragLine.Raise(startPosition, endPosition);
    }
    void Call_OnEnableInteractionMenus(Hotspot* hotspot, InvItem* invItem) {
        OnEnableInteractionMenus.Raise(hotspot, invItem);
    }
    void Call_OnModifyJournalPage(MenuJournal* journal, JournalPage* page, int index, bool wasAdded) {
        (wasAdded ? OnJournalPageAdd : OnJournalPageRemove).Raise(journal, page, index);
    }
    // "" when nobody answers.
    std::string Call_OnRequestMenuElementHotspotLabel(Menu* menu, MenuElement* element, int slot,
                                                      int language) {
        return OnRequestMenuElementHotspotLabel.Ask(std::string(), menu, element, slot, language);
    }
    void Call_OnChangeCursorMode(int cursorID) { OnChangeCursorMode.Raise(cursorID); }
    void Call_OnSetHardwareCursor(Engine::Texture* cursorTexture, Engine::Vector2 clickOffset) {
        OnSetHardwareCursor.Raise(cursorTexture, clickOffset);
    }

    // Saving, profiles, restart, player. Before and Fail pass the save ID, After the save file.
    void Call_OnSave(FileAccessState fileAccessState, int saveID, SaveFile* saveFile);
    void Call_OnLoad(FileAccessState fileAccessState, int saveID, SaveFile* saveFile);
    void Call_OnImport(FileAccessState fileAccessState);
    void Call_OnSwitchProfile(int profileID) { OnSwitchProfile.Raise(profileID); }
    void Call_OnRestartGame() { OnRestartGame.Raise(); }
    void Call_OnSetPlayer(Player* player) { OnSetPlayer.Raise(player); }

    // Characters and movement.
    void Call_OnCharacterTimeline(Char* character, Engine::Component* director, int trackIndex,
                                  bool isEntering) {
        if (!character)
            return;
        (isEntering ? OnCharacterEnterTimeline : OnCharacterExitTimeline)
            .Raise(character, director, trackIndex);
    }
    void Call_OnCharacterEndPath(Char* character, Paths* path) { OnCharacterEndPath.Raise(character, path); }
    void Call_OnCharacterSetPath(Char* character, Paths* path) { OnCharacterSetPath.Raise(character, path); }
    void Call_OnCharacterReachNode(Char* character, Paths* path, int node) {
        OnCharacterReachNode.Raise(character, path, node);
    }
    void Call_OnSetHeadTurnTarget(Char* character, Engine::Transform* target, Engine::Vector3 targetOffset,
                                  bool isInstant) {
        OnSetHeadTurnTarget.Raise(character, target, targetOffset, isInstant);
    }
    void Call_OnClearHeadTurnTarget(Char* character, bool isInstant) {
        OnClearHeadTurnTarget.Raise(character, isInstant);
    }
    void Call_OnOccupyPlayerStart(Player* player, PlayerStart* playerStart) {
        if (player)
            OnOccupyPlayerStart.Raise(player, playerStart);
    }
    void Call_OnPointAndClick(const std::vector<Engine::Vector3>& pointArray, bool run) {
        OnPointAndClick.Raise(pointArray, run);
    }

    // Inventory, containers, crafting, moveables; silent for a missing item or container.
    // Select and Deselect ignore the amount.
    void Call_OnChangeInventory(InvItem* invItem, InventoryEventType inventoryEventType, int amount);
    // With a second item only OnInventoryCombine is raised; without one, OnInventoryInteract with
    // the icon ID as its value.
    void Call_OnUseInventory(InvItem* invItem, int iconID, InvItem* combineItem) {
        if (!invItem)
            return;
        if (combineItem) {
            OnInventoryCombine.Raise(invItem, combineItem);
        } else {
            OnInventoryInteract.Raise(invItem, iconID);
        }
    }
    void Call_OnUseContainer(bool transferringToContainer, Container* container,
                             ContainerItem* containerItem) {
        if (!container || !containerItem)
            return;
        (transferringToContainer ? OnContainerAdd : OnContainerRemove).Raise(container, containerItem);
    }
    void Call_OnUseContainerFail(Container* container, ContainerItem* containerItem) {
        if (container && containerItem)
            OnContainerRemoveFail.Raise(container, containerItem);
    }
    void Call_OnCraftingSucceed(Recipe* recipe) { OnCraftingSucceed.Raise(recipe); }
    void Call_OnInventoryHighlight(InvItem* invItem, HighlightType highlightType) {
        if (invItem)
            OnInventoryHighlight.Raise(invItem, highlightType);
    }
    void Call_OnGrabMoveable(DragBase* dragBase) { OnGrabMoveable.Raise(dragBase); }
    void Call_OnDropMoveable(DragBase* dragBase) { OnDropMoveable.Raise(dragBase); }
    void Call_OnDraggableSnap(DragBase* dragBase, DragTrack* track, TrackSnapData* trackSnapData) {
        OnDraggableSnap.Raise(dragBase, track, trackSnapData);
    }

    // Camera, options, language.
    void Call_OnSwitchCamera(_Camera* fromCamera, _Camera* toCamera, float transitionTime) {
        if (toCamera)
            OnSwitchCamera.Raise(fromCamera, toCamera, transitionTime);
    }
    void Call_OnShakeCamera(float intensity, float duration) { OnShakeCamera.Raise(intensity, duration); }
    void Call_OnUpdatePlayableScreenArea() { OnUpdatePlayableScreenArea.Raise(); }
    void Call_OnChangeLanguage(int language) { OnChangeLanguage.Raise(language); }
    void Call_OnChangeVoiceLanguage(int voiceLanguage) { OnChangeVoiceLanguage.Raise(voiceLanguage); }
    void Call_OnChangeVolume(SoundType soundType, float volume) { OnChangeVolume.Raise(soundType, volume); }
    void Call_OnChangeSubtitles(bool showSubtitles) { OnChangeSubtitles.Raise(showSubtitles); }

    // Scenes and framework.
    void Call_OnBeforeChangeScene() { OnBeforeChangeScene.Raise(); }
    void Call_OnAfterChangeScene(LoadingGame loadingGame) { OnAfterChangeScene.Raise(loadingGame); }
    void Call_OnStartScene() { OnStartScene.Raise(); }
    void Call_OnCompleteScenePreload(int preloadedSceneIndex) {
        OnCompleteScenePreload.Raise(preloadedSceneIndex);
    }
    void Call_OnAwaitSceneActivation(int nextSceneIndex) { OnAwaitSceneActivation.Raise(nextSceneIndex); }
    void Call_OnAddSubScene(SubScene* subScene) { OnAddSubScene.Raise(subScene); }
    void Call_OnManuallySwitchTavo(bool turnOn) {
        (turnOn ? OnManuallyTurnTavoOn : OnManuallyTurnTavoOff).Raise();
    }
    void Call_OnInitialiseScene() { OnInitialiseScene.Raise(); }
    // The message unchanged when nobody answers.
    std::string Call_OnDebugLog(const std::string& message, DebugLogType debugLogType,
                                const Engine::EngineObject* context, bool isDisplayed) {
        return OnDebugLog.Ask(message, message, debugLogType, context, isDisplayed);
    }

    // Documents, objectives, sound.
    void Call_OnHandleDocument(Document* document, bool isOpening) {
        (isOpening ? OnOpenDocument : OnCloseDocument).Raise(document);
    }
    // The caller passes the objective instance's objective and its current state.
    void Call_OnObjectiveUpdate(Objective* objective, ObjectiveState* state) {
        OnObjectiveUpdate.Raise(objective, state);
    }
    void Call_OnObjectiveSelect(Objective* objective, ObjectiveState* state) {
        OnObjectiveSelect.Raise(objective, state);
    }
    // A fade time of 0 or less is passed as 0.
    void Call_OnPlaySoundtrack(int trackID, bool isMusic, bool loop, float fadeTime, int startingSample) {
        (isMusic ? OnPlayMusic : OnPlayAmbience)
            .Raise(trackID, loop, fadeTime > 0 ? fadeTime : 0.0f, startingSample);
    }
    void Call_OnStopSoundtrack(bool isMusic, float fadeTime) {
        (isMusic ? OnStopMusic : OnStopAmbience).Raise(fadeTime > 0 ? fadeTime : 0.0f);
    }
    void Call_OnPlayFootstepSound(Char* character, FootstepSounds* footstepSounds, bool isWalkingSound,
                                  Engine::Component* audioSource, Engine::Asset* audioClip) {
        OnPlayFootstepSound.Raise(character, footstepSounds, isWalkingSound, audioSource, audioClip);
    }
    void Call_OnPlaySound(Sound* sound, Engine::Component* audioSource, Engine::Asset* audioClip,
                          float fadeInTime) {
        OnPlaySound.Raise(sound, audioSource, audioClip, fadeInTime);
    }
    void Call_OnStopSound(Sound* sound, Engine::Component* audioSource, Engine::Asset* audioClip,
                          float fadeOutTime) {
        OnStopSound.Raise(sound, audioSource, audioClip, fadeOutTime);
    }

    // Action lists.
    void Call_OnBeginActionList(ActionList* actionList, ActionListAsset* actionListAsset, int startingIndex,
                                bool isSkipping) {
        OnBeginActionList.Raise(actionList, actionListAsset, startingIndex, isSkipping);
    }
    void Call_OnEndActionList(ActionList* actionList, ActionListAsset* actionListAsset, bool isSkipping) {
        OnEndActionList.Raise(actionList, actionListAsset, isSkipping);
    }
    void Call_OnPauseActionList(ActionList* actionList) { OnPauseActionList.Raise(actionList); }
    void Call_OnResumeActionList(ActionList* actionList) { OnResumeActionList.Raise(actionList); }
    void Call_OnSkipCutscene() { OnSkipCutscene.Raise(); }
};

}  // namespace Tavo
