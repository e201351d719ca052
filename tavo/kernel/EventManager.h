/*
 * Declares the framework's broadcast points and the component methods that fire them. Listeners
 * attach to static Event members, so subscribing needs no object, whereas raising goes through
 * non-static methods and needs an EventManager instance. Data mostly flows one way, from raiser to
 * handlers, but a few events return a string or a list that travels back to the caller. The
 * aliases fix the exact handler signature of each event, and several events share one alias. A new
 * moment needs an alias that fits, a static member here with its definition, a raiser, and a place
 * in ClearAllSubscribers.
 */
#pragma once
// The event hub. Every noteworthy moment of the framework is a static event (119 of them), so
// listeners can subscribe before any scene exists and stay subscribed across scene changes.
// The events and raisers are defined in EventManager.cpp, so including this header costs only the
// declarations; an event's template code is instantiated where it is subscribed to or raised.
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

// Declares no per-instance data: the subscriber lists belong to the static members, so components
// in different scenes all fire into the same lists, and destroying one component leaves the
// subscriptions in place. Since the class is final, a test cannot override a raiser; it observes
// by subscribing instead.
class EventManager final : public Engine::Component {
public:
    // --- Speech --------------------------------------------------------------------------------
    static Delegate_StartSpeech OnStartSpeech;
    // Hands over the Speech object alone, while the plain event hands over speaker, text and line
    // ID. A listener subscribed to both runs twice for one line, first through the plain event.
    static Delegate_Speech OnStartSpeech_Alt;
    // Carries the speaker but neither text nor line ID, so a handler that must know which line
    // ended has to use the _Alt event or remember the line from OnStartSpeech.
    static Delegate_StopSpeech OnStopSpeech;
    static Delegate_Speech OnStopSpeech_Alt;
    static Delegate_StartSpeech OnStartSpeechScroll;
    static Delegate_Speech OnStartSpeechScroll_Alt;
    // Start, end and completion of a scroll share one signature. The compiler therefore accepts a
    // handler wired to the wrong one, and a handler wired to several cannot tell from its
    // arguments which one fired.
    static Delegate_StartSpeech OnEndSpeechScroll;
    static Delegate_Speech OnEndSpeechScroll_Alt;
    static Delegate_StartSpeech OnCompleteSpeechScroll;
    static Delegate_Speech OnCompleteSpeechScroll_Alt;
    // Returns nothing, so a handler here can react to a token but cannot change the text.
    // Replacing the token's text is the job of OnRequestSpeechTokenReplacement.
    static Delegate_SpeechToken OnSpeechToken;
    static Delegate_SpeechTokenAlt OnSpeechToken_Alt;
    // The handler's return value goes back towards the raiser, so this is a question rather than a
    // notice. The value used for "no answer" is an ordinary string, so the caller cannot tell
    // silence from a listener that returned that same text.
    static Delegate_OnRequestSpeechTokenReplacement OnRequestSpeechTokenReplacement;
    // Has no Speech argument, unlike the speech version, so a handler gets only the key and value
    // and cannot make its answer depend on a speaker or line.
    static Delegate_OnRequestTextTokenReplacement OnRequestTextTokenReplacement;
    static Delegate_OnLoadSpeechAssetBundle OnLoadSpeechAssetBundle;
    static Delegate_OnSkipSpeech OnSkipSpeech;

    // --- Game state and conversations ------------------------------------------------------------
    static Delegate_ChangeGameState OnExitGameState;
    // Each of the two state events carries one GameState, although the raiser receives both the
    // old and the new one. A handler that needs the pair must subscribe to both events and keep
    // the first value it is given.
    static Delegate_ChangeGameState OnEnterGameState;
    static Delegate_Conversation OnStartConversation;
    // The option ID means something only together with the conversation passed beside it, so a
    // handler should compare both.
    static Delegate_ConversationChoice OnClickConversation;
    static Delegate_Conversation OnEndConversation;

    // --- Hotspots and triggers -------------------------------------------------------------------
    static Delegate_ChangeHotspot OnHotspotSelect;
    // Has the same signature as OnHotspotSelect, so one handler can be attached to both only if it
    // does not need to know the direction.
    static Delegate_ChangeHotspot OnHotspotDeselect;
    static Delegate_InteractHotspot OnHotspotInteract;
    static Delegate_ChangeHotspot OnDoubleClickHotspot;
    static Delegate_ChangeHotspot OnHotspotTurnOn;
    static Delegate_ChangeHotspot OnHotspotTurnOff;
    static Delegate_ChangeHotspot OnHotspotStopMovingTo;
    // Reaching and interacting both carry a Button besides the hotspot, unlike the other hotspot
    // events, so a handler for either can see which interaction is involved.
    static Delegate_InteractHotspot OnHotspotReach;
    // The incoming list is const, so a handler filters by building and returning a new vector.
    // Given A, B and C, it hides B by returning A and C. Only the pointers are copied, not the
    // hotspots. An empty vector is a real answer meaning no hotspots, so a handler with nothing to
    // change must return the list it received.
    static Delegate_HotspotCollection OnModifyHotspotDetectorCollection;
    static Delegate_ChangeHotspot OnRegisterHotspot;
    // A listener that stores hotspot pointers from OnRegisterHotspot should drop them here,
    // because a raw pointer does not show when its object is gone.
    static Delegate_ChangeHotspot OnUnregisterHotspot;
    static Delegate_OnRunTrigger OnRunTrigger;

    // --- Variables -------------------------------------------------------------------------------
    static Delegate_OnVariableChange OnVariableChange;
    // Upload and download also pass a Variables component, which OnVariableChange does not, so a
    // handler for plain changes has only the variable itself to work from.
    static Delegate_OnVariableUpload OnUploadVariable;
    static Delegate_OnVariableUpload OnDownloadVariable;

    // --- Menus and cursor ------------------------------------------------------------------------
    static Delegate_OnMenuElementClick OnMenuElementClick;
    // Has the menu, element and slot of a click but no button number, so a click handler cannot be
    // attached here unchanged.
    static Delegate_OnMouseOverMenu OnMouseOverMenu;
    // Passes the element without its menu, unlike the click and hover events. A handler that needs
    // the menu has to find it by another route.
    static Delegate_OnMenuElementVisiblity OnMenuElementShow;
    static Delegate_OnMenuElementVisiblity OnMenuElementHide;
    static Delegate_OnMenuElementShift OnMenuElementShift;
    static Delegate_Generic OnGenerateMenus;
    static Delegate_OnMenuTurnOn OnMenuTurnOn;
    static Delegate_OnMenuTurnOn OnMenuTurnOff;
    // Both points are passed by value, so a handler may keep them after the call, which is not
    // true of the strings and vectors other events pass by reference.
    static Delegate_OnUpdateDragLine OnUpdateDragLine;
    static Delegate_OnEnableInteractionMenus OnEnableInteractionMenus;
    static Delegate_OnModifyJournalPage OnJournalPageAdd;
    // Shares its signature with OnJournalPageAdd, so a handler attached to both cannot tell an
    // added page from a removed one.
    static Delegate_OnModifyJournalPage OnJournalPageRemove;
    // The language is passed in so that the answer can be localised. The handler must return a
    // string on every path, including for elements it does not care about.
    static Delegate_OnRequestMenuElementHotspotLabel OnRequestMenuElementHotspotLabel;
    static Delegate_OnChangeCursorMode OnChangeCursorMode;
    static Delegate_OnSetHardwareCursor OnSetHardwareCursor;

    // --- Saving, profiles, restart, player -------------------------------------------------------
    static Delegate_SaveID OnBeforeSaving;
    static Delegate_SaveFile OnFinishSaving;
    // Gets only the save ID, whereas OnFinishSaving gets the SaveFile. An error handler that needs
    // more about the save must look it up by that ID.
    static Delegate_SaveID OnFailSaving;
    // Loading does not mirror saving: this event carries a SaveFile where OnBeforeSaving carries
    // an ID, and OnFinishLoading carries nothing. A handler written for one side will not fit the
    // other without a change of signature.
    static Delegate_SaveFile OnBeforeLoading;
    static Delegate_Generic OnFinishLoading;
    static Delegate_SaveID OnFailLoading;
    // None of the three import events has an argument, so a handler learns the stage only from
    // which event it subscribed to.
    static Delegate_Generic OnBeforeImporting;
    static Delegate_Generic OnFinishImporting;
    static Delegate_Generic OnFailImporting;
    static Delegate_OnSwitchProfile OnSwitchProfile;
    static Delegate_Generic OnRestartGame;
    // Only one Player is passed, so a listener that must undo work on the previous player has to
    // remember that player itself.
    static Delegate_SetPlayer OnSetPlayer;

    // --- Characters and movement -----------------------------------------------------------------
    static Delegate_OnCharacterTimeline OnCharacterEnterTimeline;
    // The director arrives as a plain engine Component, so a handler must cast it before using
    // anything specific to a director, and should allow for the cast failing.
    static Delegate_OnCharacterTimeline OnCharacterExitTimeline;
    static Delegate_OnCharacterEndPath OnCharacterEndPath;
    static Delegate_OnCharacterSetPath OnCharacterSetPath;
    // The node number is an index that needs the Paths object beside it; the same number on
    // another path is a different node.
    static Delegate_OnCharacterReachNode OnCharacterReachNode;
    // The offset is a copy but the target is a raw pointer. A handler that stores the target must
    // cope with the object being destroyed before OnClearHeadTurnTarget arrives.
    static Delegate_SetHeadTurnTarget OnSetHeadTurnTarget;
    static Delegate_ClearHeadTurnTarget OnClearHeadTurnTarget;
    static Delegate_OnOccupyPlayerStart OnOccupyPlayerStart;
    // The points come by const reference, so the reference is sure to be valid only during the
    // call. A handler that walks the route over later frames must copy the vector.
    static Delegate_OnPointAndClick OnPointAndClick;

    // --- Inventory, containers, crafting, moveables ----------------------------------------------
    static Delegate_ChangeInventory OnInventoryAdd;
    static Delegate_ChangeInventory OnInventoryRemove;
    static Delegate_Inventory OnInventorySelect;
    static Delegate_Inventory OnInventoryDeselect;
    // Reuses the alias of add and remove, but here the integer is an icon ID, not an amount. Using
    // an item with icon 3 and no second item arrives as value 3, which a handler shared with
    // OnInventoryAdd would misread as three items.
    static Delegate_ChangeInventory OnInventoryInteract;
    // Carries the two items and no icon ID, so the icon passed to Call_OnUseInventory does not
    // reach handlers when a second item is given.
    static Delegate_CombineInventory OnInventoryCombine;
    static Delegate_Container OnContainerAdd;
    static Delegate_Container OnContainerRemove;
    // Has the same arguments as a successful removal and no reason for the failure, so a handler
    // must not update its own record of the contents here.
    static Delegate_Container OnContainerRemoveFail;
    static Delegate_Crafting OnCraftingSucceed;
    static Delegate_InventoryHighlight OnInventoryHighlight;
    static Delegate_OnMoveable OnGrabMoveable;
    static Delegate_OnMoveable OnDropMoveable;
    static Delegate_OnDraggableSnap OnDraggableSnap;

    // --- Camera, options, language ---------------------------------------------------------------
    static Delegate_OnSwitchCamera OnSwitchCamera;
    static Delegate_OnShakeCamera OnShakeCamera;
    // Says only that the area was updated. A handler has to read the new area for itself.
    static Delegate_Generic OnUpdatePlayableScreenArea;
    static Delegate_OnChangeLanguage OnChangeLanguage;
    // Voice language has its own event, with the same integer argument as OnChangeLanguage. A
    // listener that follows both settings needs two subscriptions, and two handlers if it must
    // tell them apart.
    static Delegate_OnChangeLanguage OnChangeVoiceLanguage;
    // One event serves every SoundType, so a handler that controls one kind of sound must check
    // the type before applying the volume.
    static Delegate_OnChangeVolume OnChangeVolume;
    static Delegate_OnChangeSubtitles OnChangeSubtitles;

    // --- Scenes and framework --------------------------------------------------------------------
    static Delegate_NoParameters OnBeforeChangeScene;
    // Unlike OnBeforeChangeScene it carries a LoadingGame value, which lets a handler treat an
    // arrival differently according to that value.
    static Delegate_AfterSceneChange OnAfterChangeScene;
    static Delegate_NoParameters OnStartScene;
    static Delegate_OnCompleteScenePreload OnCompleteScenePreload;
    static Delegate_OnCompleteScenePreload OnAwaitSceneActivation;
    static Delegate_Scene OnAddSubScene;
    static Delegate_NoParameters OnManuallyTurnTavoOn;
    static Delegate_NoParameters OnManuallyTurnTavoOff;
    static Delegate_NoParameters OnInitialiseScene;
    // A handler's return value stands in for the message, so one that only wants to observe must
    // still return the message it was given. Returning something else changes the text for the
    // caller.
    static Delegate_OnDebugLog OnDebugLog;

    // --- Documents, objectives, sound ------------------------------------------------------------
    static Delegate_HandleDocument OnOpenDocument;
    static Delegate_HandleDocument OnCloseDocument;
    static Delegate_HandleObjective OnObjectiveUpdate;
    static Delegate_HandleObjective OnObjectiveSelect;
    static Delegate_OnPlaySoundtrack OnPlayMusic;
    static Delegate_OnPlaySoundtrack OnPlayAmbience;
    // Stop events carry only the fade time, with no track ID. A listener that needs to know which
    // track stopped must remember it from the matching play event.
    static Delegate_OnStopSoundtrack OnStopMusic;
    static Delegate_OnStopSoundtrack OnStopAmbience;
    static Delegate_PlayFootstepSound OnPlayFootstepSound;
    static Delegate_OnHandleSound OnPlaySound;
    static Delegate_OnHandleSound OnStopSound;

    // --- Action lists ----------------------------------------------------------------------------
    static Delegate_OnBeginActionList OnBeginActionList;
    // Unlike OnBeginActionList it has no starting index, but it does repeat the skipping flag, so
    // a handler can tell a skipped run without having stored it.
    static Delegate_OnEndActionList OnEndActionList;
    static Delegate_OnPauseActionList OnPauseActionList;
    // Pause and resume carry the ActionList alone, without the ActionListAsset that begin and end
    // provide, so listeners that keep their records by asset need another way to match them.
    static Delegate_OnPauseActionList OnResumeActionList;
    static Delegate_Generic OnSkipCutscene;

    // Drops every subscriber of every event (tests start from a clean hub with it).
    static void ClearAllSubscribers();

    // === Raising operations =======================================================================
    // Speech. The paired raisers call the plain event first, then the _Alt event.
    void Call_OnStartSpeech(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                            int lineID);
    // Takes no text or line ID because neither stop event has a place for them.
    void Call_OnStopSpeech(Speech* speech, Char* speakingCharacter);
    void Call_OnStartSpeechScroll(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                  int lineID);
    // Needs both the Speech and its separate parts, since the plain event is fed from the parts
    // and the _Alt event from the object. The caller must keep them in agreement, or the two
    // groups of listeners hear about different lines.
    void Call_OnEndSpeechScroll(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                int lineID);
    void Call_OnCompleteSpeechScroll(Speech* speech, Char* speakingCharacter, const std::string& speechText,
                                     int lineID);
    // The plain event gets the line's speaker and line ID, which the caller passes in.
    void Call_OnSpeechToken(Speech* speech, Char* speakingCharacter, int lineID, const std::string& tokenKey,
                            const std::string& tokenValue);
    // "" when nobody answers.
    std::string Call_OnRequestSpeechTokenReplacement(Speech* speech, const std::string& tokenKey,
                                                     const std::string& tokenValue);
    // "" when nobody answers.
    std::string Call_OnRequestTextTokenReplacement(const std::string& tokenKey,
                                                   const std::string& tokenValue);
    void Call_OnLoadSpeechAssetBundle(int language);
    void Call_OnSkipSpeech(Speech* speech, bool justCompletingScroll);

    // Game state and conversations.
    void Call_OnChangeGameState(GameState oldGameState, GameState newGameState);
    void Call_OnStartConversation(Conversation* conversation);
    void Call_OnClickConversation(Conversation* conversation, int optionID);
    void Call_OnEndConversation(Conversation* conversation);

    // Hotspots and triggers; silent for a missing hotspot or trigger.
    void Call_OnChangeHotspot(Hotspot* hotspot, bool wasSelected);
    void Call_OnInteractHotspot(Hotspot* hotspot, Button* button);
    void Call_OnDoubleClickHotspot(Hotspot* hotspot);
    void Call_OnTurnHotspot(Hotspot* hotspot, bool isOn);
    void Call_OnHotspotStopMovingTo(Hotspot* hotspot);
    void Call_OnHotspotReach(Hotspot* hotspot, Button* button);
    // A missing list answers none without calling listeners; with no listener the list itself.
    std::optional<std::vector<Hotspot*>> Call_OnModifyHotspotDetectorCollection(
        DetectHotspots* hotspotDetector, const std::vector<Hotspot*>* hotspots);
    // Serves both registration events; there is no separate raiser for unregistering. The flag is
    // the only thing that tells the two apart, so a wrong value reports the opposite change.
    void Call_OnRegisterHotspot(Hotspot* hotspot, bool wasRegistered);
    void Call_OnRunTrigger(Tavo_Trigger* trigger, Engine::SceneObject* collidingObject);

    // Variables.
    void Call_OnVariableChange(GVar* variable);
    void Call_OnUploadVariable(GVar* variable, Variables* variables);
    void Call_OnDownloadVariable(GVar* variable, Variables* variables);

    // Menus and cursor.
    void Call_OnMenuElementClick(Menu* menu, MenuElement* element, int slot, int buttonPressed);
    // The event behind this raiser is OnMouseOverMenu, without "Element", which matters when
    // searching for its subscribers.
    void Call_OnMouseOverMenuElement(Menu* menu, MenuElement* element, int slot);
    // The caller passes the element's new visibility, which chooses the event.
    void Call_OnMenuElementChangeVisibility(MenuElement* element, bool isVisible);
    void Call_OnMenuElementShift(MenuElement* element, Tavo_ShiftInventory shiftType);
    void Call_OnGenerateMenus();
    void Call_OnMenuTurnOn(Menu* menu, bool isInstant);
    // Turning menus on and off has two raisers, while element visibility uses one raiser with a
    // flag.
    void Call_OnMenuTurnOff(Menu* menu, bool isInstant);
    void Call_OnUpdateDragLine(Engine::Vector2 startPosition, Engine::Vector2 endPosition);
    void Call_OnEnableInteractionMenus(Hotspot* hotspot, InvItem* invItem);
    // The last argument decides whether the page counts as added or removed, since both journal
    // events share this one raiser.
    void Call_OnModifyJournalPage(MenuJournal* journal, JournalPage* page, int index, bool wasAdded);
    // "" when nobody answers.
    std::string Call_OnRequestMenuElementHotspotLabel(Menu* menu, MenuElement* element, int slot,
                                                      int language);
    void Call_OnChangeCursorMode(int cursorID);
    void Call_OnSetHardwareCursor(Engine::Texture* cursorTexture, Engine::Vector2 clickOffset);

    // Saving, profiles, restart, player. Before and Fail pass the save ID, After the save file.
    void Call_OnSave(FileAccessState fileAccessState, int saveID, SaveFile* saveFile);
    // Accepts both an ID and a SaveFile because the loading events differ in what they carry. The
    // caller must fill in the argument that the given state uses; OnFinishLoading passes on
    // neither.
    void Call_OnLoad(FileAccessState fileAccessState, int saveID, SaveFile* saveFile);
    void Call_OnImport(FileAccessState fileAccessState);
    void Call_OnSwitchProfile(int profileID);
    void Call_OnRestartGame();
    void Call_OnSetPlayer(Player* player);

    // Characters and movement.
    void Call_OnCharacterTimeline(Char* character, Engine::Component* director, int trackIndex,
                                  bool isEntering);
    void Call_OnCharacterEndPath(Char* character, Paths* path);
    void Call_OnCharacterSetPath(Char* character, Paths* path);
    void Call_OnCharacterReachNode(Char* character, Paths* path, int node);
    void Call_OnSetHeadTurnTarget(Char* character, Engine::Transform* target, Engine::Vector3 targetOffset,
                                  bool isInstant);
    void Call_OnClearHeadTurnTarget(Char* character, bool isInstant);
    void Call_OnOccupyPlayerStart(Player* player, PlayerStart* playerStart);
    void Call_OnPointAndClick(const std::vector<Engine::Vector3>& pointArray, bool run);

    // Inventory, containers, crafting, moveables; silent for a missing item or container.
    // Select and Deselect ignore the amount.
    void Call_OnChangeInventory(InvItem* invItem, InventoryEventType inventoryEventType, int amount);
    // With a second item only OnInventoryCombine is raised; without one, OnInventoryInteract with
    // the icon ID as its value.
    void Call_OnUseInventory(InvItem* invItem, int iconID, InvItem* combineItem);
    // Covers both directions of a transfer, told apart by the leading flag. A failed transfer does
    // not belong here but in Call_OnUseContainerFail.
    void Call_OnUseContainer(bool transferringToContainer, Container* container,
                             ContainerItem* containerItem);
    void Call_OnUseContainerFail(Container* container, ContainerItem* containerItem);
    void Call_OnCraftingSucceed(Recipe* recipe);
    void Call_OnInventoryHighlight(InvItem* invItem, HighlightType highlightType);
    void Call_OnGrabMoveable(DragBase* dragBase);
    void Call_OnDropMoveable(DragBase* dragBase);
    void Call_OnDraggableSnap(DragBase* dragBase, DragTrack* track, TrackSnapData* trackSnapData);

    // Camera, options, language.
    void Call_OnSwitchCamera(_Camera* fromCamera, _Camera* toCamera, float transitionTime);
    void Call_OnShakeCamera(float intensity, float duration);
    void Call_OnUpdatePlayableScreenArea();
    void Call_OnChangeLanguage(int language);
    void Call_OnChangeVoiceLanguage(int voiceLanguage);
    void Call_OnChangeVolume(SoundType soundType, float volume);
    void Call_OnChangeSubtitles(bool showSubtitles);

    // Scenes and framework.
    void Call_OnBeforeChangeScene();
    void Call_OnAfterChangeScene(LoadingGame loadingGame);
    void Call_OnStartScene();
    void Call_OnCompleteScenePreload(int preloadedSceneIndex);
    void Call_OnAwaitSceneActivation(int nextSceneIndex);
    void Call_OnAddSubScene(SubScene* subScene);
    // One flag covers both manual switch events. They have no arguments, so the handlers cannot
    // check the direction for themselves.
    void Call_OnManuallySwitchTavo(bool turnOn);
    void Call_OnInitialiseScene();
    // The message unchanged when nobody answers.
    std::string Call_OnDebugLog(const std::string& message, DebugLogType debugLogType,
                                const Engine::EngineObject* context, bool isDisplayed);

    // Documents, objectives, sound.
    void Call_OnHandleDocument(Document* document, bool isOpening);
    // The caller passes the objective instance's objective and its current state.
    void Call_OnObjectiveUpdate(Objective* objective, ObjectiveState* state);
    void Call_OnObjectiveSelect(Objective* objective, ObjectiveState* state);
    // A fade time of 0 or less is passed as 0.
    void Call_OnPlaySoundtrack(int trackID, bool isMusic, bool loop, float fadeTime, int startingSample);
    // The flag picks between the music and ambience events. In Call_OnPlaySoundtrack it stands
    // directly before another bool, the loop flag, and swapping the two still compiles.
    void Call_OnStopSoundtrack(bool isMusic, float fadeTime);
    void Call_OnPlayFootstepSound(Char* character, FootstepSounds* footstepSounds, bool isWalkingSound,
                                  Engine::Component* audioSource, Engine::Asset* audioClip);
    void Call_OnPlaySound(Sound* sound, Engine::Component* audioSource, Engine::Asset* audioClip,
                          float fadeInTime);
    // The fade-out time here and the fade-in time of Call_OnPlaySound both reach handlers as the
    // same fadeTime argument, so a handler attached to both sound events cannot tell which kind of
    // fade it received.
    void Call_OnStopSound(Sound* sound, Engine::Component* audioSource, Engine::Asset* audioClip,
                          float fadeOutTime);

    // Action lists.
    void Call_OnBeginActionList(ActionList* actionList, ActionListAsset* actionListAsset, int startingIndex,
                                bool isSkipping);
    void Call_OnEndActionList(ActionList* actionList, ActionListAsset* actionListAsset, bool isSkipping);
    void Call_OnPauseActionList(ActionList* actionList);
    void Call_OnResumeActionList(ActionList* actionList);
    void Call_OnSkipCutscene();
};

}  // namespace Tavo
