#pragma once
// The game-wide settings asset: the control scheme, inventory rules, drag and touch thresholds,
// scene loading, the physics layer names, audio routing, the defaults of the player options and
// the logging level. Read through KickStarter::settingsManager(); never written at run time except
// by SavePrefix(). Every field is optional in the JSON; a left-out field keeps the default below
// (the value of a freshly created settings asset).
//
// The derived queries combine several settings into one answer; components read them rather than
// the raw fields wherever the answer depends on more than one setting. "Touch" below means
// inputMethod is TouchScreen; "touch without cursor" means touch with offsetTouchCursor off or
// movementMethod FirstPerson (the finger is the pointer).
//
// Fields whose type belongs to a later subsystem are held by their engine base: action-list
// assets and mixer groups as Engine::Asset references, player templates as SceneTemplate
// references.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneTemplate.h"
#include "tavo/kernel/SettingsEnums.h"
#include "tavo/kernel/SettingsRecords.h"
#include "tavo/kernel/services/AttributeServices.h"

namespace Tavo {

class SettingsManager final : public Engine::Asset {
public:
    // --- Saving ----------------------------------------------------------------------------------
    std::string saveFileName;
    SaveTimeDisplay saveTimeDisplay = SaveTimeDisplay::DateOnly;
    std::string customSaveFormat = "MMMM dd, yyyy";
    bool takeSaveScreenshots = false;
    float screenshotResolutionFactor = 1.0f;
    bool useProfiles = false;
    int maxSaves = 5;
    bool orderSavesByUpdateTime = false;
    bool reloadSceneWhenLoading = false;
    bool useJsonSerialization = false;

    // --- Start-up and players --------------------------------------------------------------------
    // The attribute definitions that every scene's SceneSettings::attributes list follows; nothing
    // reads them at run time. nullptr (and the field not declared) when the inventory subsystem's
    // types were not registered when this asset was made.
    std::unique_ptr<IAttributeList> sceneAttributes = IAttributeList::Create();
    Engine::AssetRef<Engine::Asset> actionListOnStart;  // an ActionListAsset
    bool blackOutWhenSkipping = false;
    PlayerSwitching playerSwitching = PlayerSwitching::DoNotAllow;
    Engine::AssetRef<Engine::SceneTemplate> player;  // the player template when players are not switched
    std::vector<PlayerPrefab> players;

    // --- Control and interaction methods ---------------------------------------------------------
    MovementMethod movementMethod = MovementMethod::PointAndClick;
    InputMethod inputMethod = InputMethod::MouseAndKeyboard;
    Tavo_InteractionMethod interactionMethod = Tavo_InteractionMethod::ContextSensitive;
    SelectInteractions selectInteractions = SelectInteractions::ClickingMenu;
    bool autoHideInteractionIcons = true;
    CancelInteractions cancelInteractions = CancelInteractions::CursorLeavesMenuOrHotspot;
    Tavo::SeeInteractions seeInteractions = Tavo::SeeInteractions::ClickOnHotspot;
    bool closeInteractionMenuIfTapHotspot = true;
    bool stopPlayerOnClickHotspot = false;
    bool cycleInventoryCursors = true;
    bool scaleCursorSpeedWithScreen = true;
    bool autoCycleWhenInteract = false;
    bool showHoverInteractionInHotspotLabel = false;
    bool allowDefaultinteractions = false;
    WhenReselectHotspot whenReselectHotspot = WhenReselectHotspot::RestoreHotspotIcon;
    bool lockCursorOnStart = false;
    bool hideLockedCursor = false;
    bool disableFreeAimWhenDragging = false;
    bool runConversationsWithKeys = false;
    bool clickUpInteractions = false;
    bool defaultMouseClicks = true;
    bool allowGameplayDuringConversations = false;

    // --- Inventory -------------------------------------------------------------------------------
    bool shareInventory = false;
    bool inventoryDragDrop = false;
    float dragDropThreshold = 0.0f;
    bool allowInventoryInteractionsDuringConversations = false;
    bool inventoryDropLook = false;
    InventoryInteractions inventoryInteractions = InventoryInteractions::Single;
    bool inventoryDisableLeft = true;
    bool allowDefaultInventoryInteractions = false;
    bool inventoryDisableUnhandled = true;
    bool inventoryDisableDefined = true;
    bool activeWhenHover = false;
    InventoryActiveEffect inventoryActiveEffect = InventoryActiveEffect::Simple;
    float inventoryPulseSpeed = 1.0f;
    bool activeWhenUnhandled = true;
    bool canReorderItems = false;
    SelectInventoryDisplay selectInventoryDisplay = SelectInventoryDisplay::NoChange;
    Tavo::RightClickInventory rightClickInventory = Tavo::RightClickInventory::DeselectsItem;
    bool reverseInventoryCombinations = false;
    bool canMoveWhenActive = true;
    bool selectInvWithUnhandled = false;
    int selectInvWithIconID = 0;
    bool giveInvWithUnhandled = false;
    int giveInvWithIconID = 0;
    bool autoDisableUnhandledHotspots = false;

    // --- Player movement -------------------------------------------------------------------------
    Engine::AssetRef<Engine::SceneTemplate> clickMarkerTemplate;
    ClickMarkerPosition clickMarkerPosition = ClickMarkerPosition::ColliderContactPoint;
    float walkableClickRange = 0.5f;
    NavMeshSearchDirection navMeshSearchDirection = NavMeshSearchDirection::RadiallyOutwardsFromCursor;
    bool ignoreOffScreenNavMesh = true;
    DoubleClickMovement doubleClickMovement = DoubleClickMovement::MakesPlayerRun;
    bool magnitudeAffectsDirect = false;
    bool directTurnsInstantly = false;
    bool stopTurningWhenReleaseInput = false;
    bool disableMovementWhenInterationMenusAreOpen = false;
    DirectMovementType directMovementType = DirectMovementType::RelativeToCamera;
    LimitDirectMovement limitDirectMovement = LimitDirectMovement::NoLimit;
    bool directMovementPerspective = false;
    float destinationAccuracy = 0.8f;
    bool experimentalAccuracy = false;
    bool uiClicksAlwaysBlocks = false;
    float pathfindUpdateFrequency = 0.0f;
    float verticalReductionFactor = 0.7f;
    bool rotationsAffectedByVerticalReduction = true;
    float jumpSpeed = 4.0f;
    bool singleTapStraight = false;
    bool singleTapStraightPathfind = false;
    float clickHoldSeparationStraight = 0.3f;
    bool useFPCamDuringConversations = true;
    bool onlyInteractWhenCursorUnlocked = false;
    float freeAimSmoothSpeed = 50.0f;
    bool firstPersonMovementSmoothing = true;

    // --- Input -----------------------------------------------------------------------------------
    bool assumeInputsDefined = false;
    std::vector<ActiveInput> activeInputs;
    float freeAimTouchSpeed = 0.01f;
    float dragWalkThreshold = 5.0f;
    float dragRunThreshold = 20.0f;
    bool drawDragLine = false;
    float dragLineWidth = 3.0f;
    Engine::Color dragLineColor = Engine::Color::White();
    bool offsetTouchCursor = false;
    bool doubleTapHotspots = true;
    FirstPersonTouchScreen firstPersonTouchScreen = FirstPersonTouchScreen::OneTouchToMoveAndTurn;
    DirectTouchScreen directTouchScreen = DirectTouchScreen::DragBased;
    bool touchUpWhenPaused = false;

    // --- Screen and perspective ------------------------------------------------------------------
    bool forceAspectRatio = false;
    float wantedAspectRatio = 1.5f;
    bool landscapeModeOnly = true;
    Tavo::CameraPerspective cameraPerspective = Tavo::CameraPerspective::ThreeD;
    bool cacheCameraMain = false;
    bool relyOnSafeArea = true;
    MovingTurning movingTurning = MovingTurning::Engine2D;

    // --- Hotspots --------------------------------------------------------------------------------
    HotspotDetection hotspotDetection = HotspotDetection::MouseOver;
    bool closeInteractionMenusIfPlayerLeavesVicinity = false;
    bool placeDistantHotspotsOnSeparateLayer = true;
    HotspotsInVicinity hotspotsInVicinity = HotspotsInVicinity::NearestOnly;
    HotspotIconDisplay hotspotIconDisplay = HotspotIconDisplay::Never;
    HotspotIcon hotspotIcon = HotspotIcon::Texture;
    Engine::AssetRef<Engine::Texture> hotspotIconTexture;
    float hotspotIconSize = 0.04f;
    bool playerFacesHotspots = false;
    bool onlyFaceHotspotOnSelect = false;
    bool scaleHighlightWithMouseProximity = false;
    float highlightProximityFactor = 4.0f;
    bool occludeIcons = false;
    bool hideIconUnderInteractionMenu = false;
    ScreenWorld hotspotDrawing = ScreenWorld::ScreenSpace;
    bool hideUnhandledHotspots = false;

    // --- Raycasts and layers ---------------------------------------------------------------------
    float navMeshRaycastLength = 100.0f;
    float hotspotRaycastLength = 100.0f;
    float moveableRaycastLength = 30.0f;
    std::string hotspotLayer = "Default";
    std::string distantHotspotLayer = "DistantHotspot";
    std::string navMeshLayer = "NavMesh";
    std::string backgroundImageLayer = "BackgroundImage";
    std::string deactivatedLayer = "Ignore Raycast";

    // --- Scene loading ---------------------------------------------------------------------------
    bool useLoadingScreen = false;
    bool manualSceneActivation = false;
    ChooseSceneBy loadingSceneIs = ChooseSceneBy::Number;
    std::string loadingSceneName;
    int loadingScene = 0;
    bool useAsyncLoading = false;
    float loadingDelay = 0.0f;
    bool blackOutWhenInitialising = true;

    // --- Audio -----------------------------------------------------------------------------------
    bool playMusicWhilePaused = false;
    std::vector<MusicStorage> musicStorages;
    std::vector<MusicStorage> ambienceStorages;
    VolumeControl volumeControl = VolumeControl::Sources;
    Engine::AssetRef<Engine::Asset> musicMixerGroup;
    Engine::AssetRef<Engine::Asset> sfxMixerGroup;
    Engine::AssetRef<Engine::Asset> speechMixerGroup;
    std::string musicAttentuationParameter = "musicVolume";
    std::string sfxAttentuationParameter = "sfxVolume";
    std::string speechAttentuationParameter = "speechVolume";

    // --- Defaults of the player options ----------------------------------------------------------
    int defaultLanguage = 0;
    int defaultVoiceLanguage = 0;
    bool defaultShowSubtitles = false;
    float defaultSfxVolume = 0.9f;
    float defaultMusicVolume = 0.6f;
    float defaultSpeechVolume = 1.0f;

    // --- Debugging -------------------------------------------------------------------------------
    ShowDebugLogs showDebugLogs = ShowDebugLogs::Always;
    bool printActionCommentsInConsole = false;
    DebugWindowDisplays showActiveActionLists = DebugWindowDisplays::Never;

    void VisitFields(Engine::FieldVisitor& visitor) override;

    // === Interaction queries ======================================================================
    // ClickOnHotspot for touch without cursor; otherwise seeInteractions.
    Tavo::SeeInteractions SeeInteractions() const;
    // ClickingMenu for touch; selectInteractions with ChooseHotspotThenInteraction; else ClickingMenu.
    Tavo::SelectInteractions SelectInteractionMethod() const;
    // Touch: clickUpInteractions. Otherwise clickUpInteractions only with
    // ChooseHotspotThenInteraction and ClickingMenu; else false.
    bool ReleaseClickInteractions() const;
    // True with cancelInteractions ClickOffMenu; otherwise only for touch without cursor.
    bool CanClickOffInteractionMenu() const;
    // seeInteractions CursorOverHotspot, except for touch without cursor.
    bool MouseOverForInteractionMenu() const;
    // True when not touch. For touch: true when the pointer is over no hotspot and no inventory
    // item is hovered; otherwise closeInteractionMenuIfTapHotspot.
    bool ShouldCloseInteractionMenu() const;
    bool ShowHoverInteractionInHotspotLabel() const;

    // === Inventory queries ========================================================================
    // False with ChooseHotspotThenInteraction + CyclingCursorAndClickingHotspot +
    // cycleInventoryCursors (items are then part of the interaction cycle); with showError that
    // case logs a warning.
    bool CanSelectItems(bool showError) const;
    bool CanGiveItems() const;
    bool InventoryDragDrop() const;
    bool AutoDisableUnhandledHotspots() const;
    // What a secondary click on an inventory item does.
    Tavo::RightClickInventory RightClickInventory() const;

    // === Touch, first-person and screen queries ===================================================
    bool IsTouch() const { return inputMethod == InputMethod::TouchScreen; }
    bool CanDragCursor() const;
    bool IsFirstPersonDragComplex() const;
    bool IsFirstPersonDragMovement() const;
    // FirstPerson movement, or the active player's first-person camera is the main camera's
    // attached game camera; any missing link gives false.
    bool IsInFirstPerson() const;
    // wantedAspectRatio when forceAspectRatio, otherwise -1.
    float AspectRatio() const;
    // offset + 1 - destinationAccuracy.
    float GetDestinationThreshold(float offset = 0.1f) const;
    // True only with useLoadingScreen when the active scene is the loading scene, compared by build
    // index (loadingSceneIs Number) or by name (Name).
    bool IsInLoadingScene() const;

    // === Saving and player-list queries ===========================================================
    // saveFileName; when empty, the name of the content folder (the folder that holds the game's
    // resources/ data folder), which is then stored in saveFileName for later reads. Either way it
    // keeps only file-name-safe characters, and "Game" stands in when nothing usable is left (see
    // SavePrefixText.h).
    const std::string& SavePrefix();
    int GetDefaultPlayerID() const;
    // None (nullptr) with DoNotAllow; else the first entry with that ID.
    const PlayerPrefab* GetPlayerPrefab(int ID) const;
    int GetEmptyPlayerID() const;
    // DoNotAllow: `player`. Otherwise the default entry's template; missing ones log a warning when
    // showError. nullptr when there is none.
    Engine::SceneTemplate* GetDefaultPlayer(bool showError) const;
    // The first entry marked default, whatever playerSwitching says.
    const PlayerPrefab* GetDefaultPlayerPrefab() const;

private:
    bool IsTouchWithoutCursor() const;
};

}  // namespace Tavo
