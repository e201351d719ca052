/*
 * Implements the settings asset in two halves: VisitFields() ties each stored key to a member, and
 * the queries turn those raw members into answers. The queries compute afresh on each call, so a
 * changed setting shows at once; SavePrefix() is the exception, as it writes its result back into
 * saveFileName. IsTouchWithoutCursor() and CanSelectItems() are the shared conditions on which
 * several other queries rest. A few queries also look at live objects through KickStarter, the
 * active scene or the content store, and each has a fallback for when these are absent.
 */
#include "tavo/kernel/SettingsManager.h"

#include <filesystem>
#include <utility>

#include "engine/core/World.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SavePrefixText.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/CameraServices.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/kernel/services/InventoryServices.h"

namespace Tavo {

// The strings are the keys of the stored settings and must stay letter for letter, including
// spellings such as allowDefaultinteractions. A key that no longer matches the content counts as
// left out, and its member then keeps the default from the header.
void SettingsManager::VisitFields(Engine::FieldVisitor& v) {
    // SavePrefix() can replace this member, so a visit after that call sees the cleaned or derived
    // name instead of the authored one.
    v.Field("saveFileName", saveFileName);
    v.Field("saveTimeDisplay", saveTimeDisplay);
    v.Field("customSaveFormat", customSaveFormat);
    v.Field("takeSaveScreenshots", takeSaveScreenshots);
    v.Field("screenshotResolutionFactor", screenshotResolutionFactor);
    v.Field("useProfiles", useProfiles);
    v.Field("maxSaves", maxSaves);
    v.Field("orderSavesByUpdateTime", orderSavesByUpdateTime);
    v.Field("reloadSceneWhenLoading", reloadSceneWhenLoading);
    v.Field("useJsonSerialization", useJsonSerialization);

    // The list is null when its type was not registered at construction, hence the test. It
    // declares itself under the key passed here rather than going through Field().
    if (sceneAttributes)
        sceneAttributes->VisitAttributes(v, "sceneAttributes");
    v.Field("actionListOnStart", actionListOnStart);
    v.Field("blackOutWhenSkipping", blackOutWhenSkipping);
    v.Field("playerSwitching", playerSwitching);
    v.Field("player", player);
    v.Field("players", players);

    v.Field("movementMethod", movementMethod);
    v.Field("inputMethod", inputMethod);
    v.Field("interactionMethod", interactionMethod);
    v.Field("selectInteractions", selectInteractions);
    v.Field("autoHideInteractionIcons", autoHideInteractionIcons);
    v.Field("cancelInteractions", cancelInteractions);
    // The raw member is visited, not the SeeInteractions() query. The query may replace the
    // authored value on touch, and it returns a copy that could not receive a loaded value.
    v.Field("seeInteractions", seeInteractions);
    v.Field("closeInteractionMenuIfTapHotspot", closeInteractionMenuIfTapHotspot);
    v.Field("stopPlayerOnClickHotspot", stopPlayerOnClickHotspot);
    v.Field("cycleInventoryCursors", cycleInventoryCursors);
    v.Field("scaleCursorSpeedWithScreen", scaleCursorSpeedWithScreen);
    v.Field("autoCycleWhenInteract", autoCycleWhenInteract);
    v.Field("showHoverInteractionInHotspotLabel", showHoverInteractionInHotspotLabel);
    v.Field("allowDefaultinteractions", allowDefaultinteractions);
    v.Field("whenReselectHotspot", whenReselectHotspot);
    v.Field("lockCursorOnStart", lockCursorOnStart);
    v.Field("hideLockedCursor", hideLockedCursor);
    v.Field("disableFreeAimWhenDragging", disableFreeAimWhenDragging);
    v.Field("runConversationsWithKeys", runConversationsWithKeys);
    v.Field("clickUpInteractions", clickUpInteractions);
    v.Field("defaultMouseClicks", defaultMouseClicks);
    v.Field("allowGameplayDuringConversations", allowGameplayDuringConversations);

    v.Field("shareInventory", shareInventory);
    v.Field("inventoryDragDrop", inventoryDragDrop);
    v.Field("dragDropThreshold", dragDropThreshold);
    v.Field("allowInventoryInteractionsDuringConversations", allowInventoryInteractionsDuringConversations);
    v.Field("inventoryDropLook", inventoryDropLook);
    v.Field("inventoryInteractions", inventoryInteractions);
    v.Field("inventoryDisableLeft", inventoryDisableLeft);
    v.Field("allowDefaultInventoryInteractions", allowDefaultInventoryInteractions);
    v.Field("inventoryDisableUnhandled", inventoryDisableUnhandled);
    v.Field("inventoryDisableDefined", inventoryDisableDefined);
    v.Field("activeWhenHover", activeWhenHover);
    v.Field("inventoryActiveEffect", inventoryActiveEffect);
    v.Field("inventoryPulseSpeed", inventoryPulseSpeed);
    v.Field("activeWhenUnhandled", activeWhenUnhandled);
    v.Field("canReorderItems", canReorderItems);
    v.Field("selectInventoryDisplay", selectInventoryDisplay);
    v.Field("rightClickInventory", rightClickInventory);
    v.Field("reverseInventoryCombinations", reverseInventoryCombinations);
    v.Field("canMoveWhenActive", canMoveWhenActive);
    v.Field("selectInvWithUnhandled", selectInvWithUnhandled);
    v.Field("selectInvWithIconID", selectInvWithIconID);
    v.Field("giveInvWithUnhandled", giveInvWithUnhandled);
    v.Field("giveInvWithIconID", giveInvWithIconID);
    v.Field("autoDisableUnhandledHotspots", autoDisableUnhandledHotspots);

    v.Field("clickMarkerTemplate", clickMarkerTemplate);
    v.Field("clickMarkerPosition", clickMarkerPosition);
    v.Field("walkableClickRange", walkableClickRange);
    v.Field("navMeshSearchDirection", navMeshSearchDirection);
    v.Field("ignoreOffScreenNavMesh", ignoreOffScreenNavMesh);
    v.Field("doubleClickMovement", doubleClickMovement);
    v.Field("magnitudeAffectsDirect", magnitudeAffectsDirect);
    v.Field("directTurnsInstantly", directTurnsInstantly);
    v.Field("stopTurningWhenReleaseInput", stopTurningWhenReleaseInput);
    v.Field("disableMovementWhenInterationMenusAreOpen", disableMovementWhenInterationMenusAreOpen);
    v.Field("directMovementType", directMovementType);
    v.Field("limitDirectMovement", limitDirectMovement);
    v.Field("directMovementPerspective", directMovementPerspective);
    // Works inversely on GetDestinationThreshold(): a higher accuracy gives a smaller threshold.
    v.Field("destinationAccuracy", destinationAccuracy);
    v.Field("experimentalAccuracy", experimentalAccuracy);
    v.Field("uiClicksAlwaysBlocks", uiClicksAlwaysBlocks);
    v.Field("pathfindUpdateFrequency", pathfindUpdateFrequency);
    v.Field("verticalReductionFactor", verticalReductionFactor);
    v.Field("rotationsAffectedByVerticalReduction", rotationsAffectedByVerticalReduction);
    v.Field("jumpSpeed", jumpSpeed);
    v.Field("singleTapStraight", singleTapStraight);
    v.Field("singleTapStraightPathfind", singleTapStraightPathfind);
    v.Field("clickHoldSeparationStraight", clickHoldSeparationStraight);
    v.Field("useFPCamDuringConversations", useFPCamDuringConversations);
    v.Field("onlyInteractWhenCursorUnlocked", onlyInteractWhenCursorUnlocked);
    v.Field("freeAimSmoothSpeed", freeAimSmoothSpeed);
    v.Field("firstPersonMovementSmoothing", firstPersonMovementSmoothing);

    v.Field("assumeInputsDefined", assumeInputsDefined);
    v.Field("activeInputs", activeInputs);
    v.Field("freeAimTouchSpeed", freeAimTouchSpeed);
    v.Field("dragWalkThreshold", dragWalkThreshold);
    v.Field("dragRunThreshold", dragRunThreshold);
    v.Field("drawDragLine", drawDragLine);
    v.Field("dragLineWidth", dragLineWidth);
    v.Field("dragLineColor", dragLineColor);
    // Matters to the derived queries just on touch and outside FirstPerson movement; see
    // IsTouchWithoutCursor() and CanDragCursor().
    v.Field("offsetTouchCursor", offsetTouchCursor);
    v.Field("doubleTapHotspots", doubleTapHotspots);
    v.Field("firstPersonTouchScreen", firstPersonTouchScreen);
    v.Field("directTouchScreen", directTouchScreen);
    v.Field("touchUpWhenPaused", touchUpWhenPaused);

    v.Field("forceAspectRatio", forceAspectRatio);
    v.Field("wantedAspectRatio", wantedAspectRatio);
    v.Field("landscapeModeOnly", landscapeModeOnly);
    v.Field("cameraPerspective", cameraPerspective);
    v.Field("cacheCameraMain", cacheCameraMain);
    v.Field("relyOnSafeArea", relyOnSafeArea);
    v.Field("movingTurning", movingTurning);

    v.Field("hotspotDetection", hotspotDetection);
    v.Field("closeInteractionMenusIfPlayerLeavesVicinity", closeInteractionMenusIfPlayerLeavesVicinity);
    v.Field("placeDistantHotspotsOnSeparateLayer", placeDistantHotspotsOnSeparateLayer);
    v.Field("hotspotsInVicinity", hotspotsInVicinity);
    v.Field("hotspotIconDisplay", hotspotIconDisplay);
    v.Field("hotspotIcon", hotspotIcon);
    v.Field("hotspotIconTexture", hotspotIconTexture);
    v.Field("hotspotIconSize", hotspotIconSize);
    v.Field("playerFacesHotspots", playerFacesHotspots);
    v.Field("onlyFaceHotspotOnSelect", onlyFaceHotspotOnSelect);
    v.Field("scaleHighlightWithMouseProximity", scaleHighlightWithMouseProximity);
    v.Field("highlightProximityFactor", highlightProximityFactor);
    v.Field("occludeIcons", occludeIcons);
    v.Field("hideIconUnderInteractionMenu", hideIconUnderInteractionMenu);
    v.Field("hotspotDrawing", hotspotDrawing);
    v.Field("hideUnhandledHotspots", hideUnhandledHotspots);

    v.Field("navMeshRaycastLength", navMeshRaycastLength);
    v.Field("hotspotRaycastLength", hotspotRaycastLength);
    v.Field("moveableRaycastLength", moveableRaycastLength);
    v.Field("hotspotLayer", hotspotLayer);
    v.Field("distantHotspotLayer", distantHotspotLayer);
    v.Field("navMeshLayer", navMeshLayer);
    v.Field("backgroundImageLayer", backgroundImageLayer);
    v.Field("deactivatedLayer", deactivatedLayer);

    v.Field("useLoadingScreen", useLoadingScreen);
    v.Field("manualSceneActivation", manualSceneActivation);
    // Chooses which of the next two fields IsInLoadingScene() compares; the other one is ignored.
    v.Field("loadingSceneIs", loadingSceneIs);
    v.Field("loadingSceneName", loadingSceneName);
    v.Field("loadingScene", loadingScene);
    v.Field("useAsyncLoading", useAsyncLoading);
    v.Field("loadingDelay", loadingDelay);
    v.Field("blackOutWhenInitialising", blackOutWhenInitialising);

    v.Field("playMusicWhilePaused", playMusicWhilePaused);
    v.Field("musicStorages", musicStorages);
    v.Field("ambienceStorages", ambienceStorages);
    v.Field("volumeControl", volumeControl);
    v.Field("musicMixerGroup", musicMixerGroup);
    v.Field("sfxMixerGroup", sfxMixerGroup);
    v.Field("speechMixerGroup", speechMixerGroup);
    v.Field("musicAttentuationParameter", musicAttentuationParameter);
    v.Field("sfxAttentuationParameter", sfxAttentuationParameter);
    v.Field("speechAttentuationParameter", speechAttentuationParameter);

    v.Field("defaultLanguage", defaultLanguage);
    v.Field("defaultVoiceLanguage", defaultVoiceLanguage);
    v.Field("defaultShowSubtitles", defaultShowSubtitles);
    v.Field("defaultSfxVolume", defaultSfxVolume);
    v.Field("defaultMusicVolume", defaultMusicVolume);
    v.Field("defaultSpeechVolume", defaultSpeechVolume);

    v.Field("showDebugLogs", showDebugLogs);
    v.Field("printActionCommentsInConsole", printActionCommentsInConsole);
    v.Field("showActiveActionLists", showActiveActionLists);
}

// For touch input this is the exact opposite of CanDragCursor(), so a change to one condition
// needs the same change in the other. With offsetTouchCursor on, PointAndClick gives false, while
// FirstPerson still gives true.
bool SettingsManager::IsTouchWithoutCursor() const {
    return IsTouch() && (!offsetTouchCursor || movementMethod == MovementMethod::FirstPerson);
}

// --- Interaction queries -------------------------------------------------------------------------

Tavo::SeeInteractions SettingsManager::SeeInteractions() const {
    // Touch without a cursor overrides ViaScriptOnly as well as CursorOverHotspot, so on such a
    // set-up neither stored value reaches the caller.
    return IsTouchWithoutCursor() ? Tavo::SeeInteractions::ClickOnHotspot : seeInteractions;
}

// Callers that want the effective method should read this instead of selectInteractions, which may
// hold a value that does not apply to the current input or interaction method.
Tavo::SelectInteractions SettingsManager::SelectInteractionMethod() const {
    // Tests plain touch, not touch without cursor, so an offset cursor does not bring the cycling
    // methods back.
    if (IsTouch())
        return Tavo::SelectInteractions::ClickingMenu;
    if (interactionMethod == Tavo_InteractionMethod::ChooseHotspotThenInteraction)
        return selectInteractions;
    // A leftover setting has no effect here: with ContextSensitive and a stored
    // CyclingCursorAndClickingHotspot the answer is still ClickingMenu.
    return Tavo::SelectInteractions::ClickingMenu;
}

bool SettingsManager::ReleaseClickInteractions() const {
    // On touch the flag alone decides; the interaction method is not consulted.
    if (IsTouch())
        return clickUpInteractions;
    // The raw selectInteractions is enough at this point, since touch has been handled and the
    // interaction method is tested in the same expression.
    return clickUpInteractions && interactionMethod == Tavo_InteractionMethod::ChooseHotspotThenInteraction &&
           selectInteractions == Tavo::SelectInteractions::ClickingMenu;
}

bool SettingsManager::CanClickOffInteractionMenu() const {
    // Touch without a cursor allows this whatever cancelInteractions says, even ViaScriptOnly.
    return cancelInteractions == CancelInteractions::ClickOffMenu || IsTouchWithoutCursor();
}

bool SettingsManager::MouseOverForInteractionMenu() const {
    // Gives the same answer as comparing SeeInteractions() with CursorOverHotspot, because that
    // query turns the value into ClickOnHotspot in the excluded case.
    return seeInteractions == Tavo::SeeInteractions::CursorOverHotspot && !IsTouchWithoutCursor();
}

// Answers for the moment of the call, as it reads the current hotspot and hovered item; the result
// should not be kept across frames.
bool SettingsManager::ShouldCloseInteractionMenu() const {
    if (!IsTouch())
        return true;
    const auto* interaction = KickStarter::playerInteraction<IPlayerInteraction>();
    const auto* inventory = KickStarter::runtimeInventory<IRuntimeInventory>();
    // A service that is not there counts as nothing under the pointer. With both absent, a touch
    // set-up therefore returns true below.
    const bool overHotspot = interaction && interaction->HasActiveHotspot();
    const bool overItem = inventory && inventory->HasHoverItem();
    if (!overHotspot && !overItem)
        return true;
    // Reached just for touch with a hotspot or an item under the pointer, the one case in which
    // the setting has a say.
    return closeInteractionMenuIfTapHotspot;
}

bool SettingsManager::ShowHoverInteractionInHotspotLabel() const {
    // The flag has no effect under the other interaction methods. Method and member differ just in
    // the case of their first letter, so a call needs its parentheses and capital.
    return interactionMethod == Tavo_InteractionMethod::ChooseInteractionThenHotspot &&
           showHoverInteractionInHotspotLabel;
}

// --- Inventory queries ---------------------------------------------------------------------------

bool SettingsManager::CanSelectItems(bool showError) const {
    // All three settings must hold together; changing any one of them makes items selectable
    // again. The raw selectInteractions is compared, so inputMethod plays no part in the answer.
    if (interactionMethod == Tavo_InteractionMethod::ChooseHotspotThenInteraction &&
        selectInteractions == Tavo::SelectInteractions::CyclingCursorAndClickingHotspot &&
        cycleInventoryCursors) {
        // The other queries here pass false, so asking them repeatedly does not fill the log; true
        // suits a caller that wants the refusal explained.
        if (showError) {
            TavoDebug::LogWarning(
                "Inventory items cannot be selected with this combination of settings - they are "
                "included in Interaction cycles instead.");
        }
        return false;
    }
    return true;
}

bool SettingsManager::CanGiveItems() const {
    // ContextSensitive refuses before the selection rule is looked at; the other methods follow
    // CanSelectItems().
    return interactionMethod != Tavo_InteractionMethod::ContextSensitive && CanSelectItems(false);
}

bool SettingsManager::InventoryDragDrop() const {
    // Dragging needs a selectable item, so a stored inventoryDragDrop of true still gives false
    // when items belong to the interaction cycle.
    return CanSelectItems(false) && inventoryDragDrop;
}

bool SettingsManager::AutoDisableUnhandledHotspots() const {
    // Tied to CanSelectItems() as well, so the raw flag on its own does not tell whether the
    // feature is active.
    return CanSelectItems(false) && autoDisableUnhandledHotspots;
}

// Narrows the stored choice step by step, and the order counts: blockers first, then
// ContextSensitive, which needs no look at inventoryInteractions, then the Single case. Whatever
// is left does nothing.
Tavo::RightClickInventory SettingsManager::RightClickInventory() const {
    // The raw inventoryDragDrop suffices because the first half has already dealt with
    // unselectable items; together they cover what InventoryDragDrop() would report.
    if (!CanSelectItems(false) || inventoryDragDrop)
        return Tavo::RightClickInventory::DoesNothing;
    if (interactionMethod == Tavo_InteractionMethod::ContextSensitive)
        return rightClickInventory;
    if (inventoryInteractions == InventoryInteractions::Single) {
        // With the default Single and cycleInventoryCursors on, merely switching to
        // ChooseInteractionThenHotspot ends here, so a stored ExaminesItem has no effect until
        // cursor cycling is turned off.
        if (interactionMethod == Tavo_InteractionMethod::ChooseInteractionThenHotspot &&
            cycleInventoryCursors) {
            return Tavo::RightClickInventory::DoesNothing;
        }
        return rightClickInventory;
    }
    // Left for Multiple under any method but ContextSensitive.
    return Tavo::RightClickInventory::DoesNothing;
}

// --- Touch, first-person and screen queries ------------------------------------------------------

bool SettingsManager::CanDragCursor() const {
    // FirstPerson excludes a dragged cursor even with offsetTouchCursor on, matching the rule in
    // IsTouchWithoutCursor().
    return offsetTouchCursor && IsTouch() && movementMethod != MovementMethod::FirstPerson;
}

bool SettingsManager::IsFirstPersonDragComplex() const {
    // Cannot be true together with IsFirstPersonDragMovement(), since both compare the same field
    // with different values. Both can be false, so one is not the negation of the other.
    return movementMethod == MovementMethod::FirstPerson && IsTouch() &&
           firstPersonTouchScreen == FirstPersonTouchScreen::OneTouchToTurnAndTwoTouchesToMove;
}

bool SettingsManager::IsFirstPersonDragMovement() const {
    // The default firstPersonTouchScreen satisfies the last test, so choosing FirstPerson movement
    // and TouchScreen input is enough to make this true.
    return movementMethod == MovementMethod::FirstPerson && IsTouch() &&
           firstPersonTouchScreen == FirstPersonTouchScreen::OneTouchToMoveAndTurn;
}

bool SettingsManager::IsInFirstPerson() const {
    // The setting alone settles this case, before any player or camera has to exist.
    if (movementMethod == MovementMethod::FirstPerson)
        return true;
    const IPlayer* activePlayer = KickStarter::player<IPlayer>();
    if (!activePlayer)
        return false;
    // From here on the question is whether another movement method is currently being viewed
    // through the player's own first-person camera.
    const Engine::Transform* firstPersonCamera = activePlayer->GetFirstPersonCameraTransform();
    if (!firstPersonCamera)
        return false;
    const IMainCamera* camera = KickStarter::mainCamera<IMainCamera>();
    if (!camera)
        return false;
    const Engine::Transform* attached = camera->GetAttachedCameraTransform();
    // Compares the identity of the two transforms, not their positions: a different camera placed
    // at the same spot does not count.
    return attached && attached == firstPersonCamera;
}

float SettingsManager::AspectRatio() const {
    // A negative ratio cannot be a real one, so -1 marks that no ratio is forced; callers must
    // test for it before dividing or scaling by the result.
    return forceAspectRatio ? wantedAspectRatio : -1.0f;
}

float SettingsManager::GetDestinationThreshold(float offset) const {
    // With the defaults, 0.1 + 1 - 0.8 gives 0.3. Full accuracy of 1 leaves just the offset, 0.1,
    // while accuracy 0 widens it to 1.1. Nothing is clamped, so an accuracy above 1 + offset would
    // give a negative threshold.
    return offset + 1.0f - destinationAccuracy;
}

bool SettingsManager::IsInLoadingScene() const {
    // This test must come first: loadingScene defaults to 0, so without it a scene with build
    // index 0 would pass for the loading scene in a game that uses none.
    if (!useLoadingScreen)
        return false;
    const Engine::Scene* scene = Engine::World::Instance().GetActiveScene();
    if (!scene)
        return false;
    if (loadingSceneIs == ChooseSceneBy::Name)
        return scene->GetName() == loadingSceneName;
    // Also the path for any value other than Name, because Number is not tested explicitly.
    return scene->GetBuildIndex() == loadingScene;
}

// --- Saving and player-list queries --------------------------------------------------------------

const std::string& SettingsManager::SavePrefix() {
    // The cleaning runs on every call with a non-empty name, so a name assigned later is covered
    // too. The member is written just when cleaning changed something, for which reason the method
    // cannot be const.
    if (!saveFileName.empty()) {
        // An authored name becomes part of file names too, so it keeps only what is safe there.
        if (std::string safe = FileNameSafeSavePrefix(saveFileName); safe != saveFileName)
            saveFileName = std::move(safe);
        // The caller gets a reference to the member itself, so it follows later changes of
        // saveFileName and must not outlive this asset; copy it to keep a fixed value.
        return saveFileName;
    }
    // The data path is the content folder's resources/ folder; the piece before it names the game.
    std::string dataPath;
    if (const Engine::ContentStore* store = ResourceStore()) {
        // A relative content folder may not show its full path, so it is made absolute first. From
        // a working directory of /work, the folder ./demo becomes /work/./demo/resources, and the
        // normalising below makes that /work/demo/resources, where demo is the piece before the
        // last.
        const std::filesystem::path data =
            std::filesystem::absolute(store->GetProject().ContentFolder()) / "resources";
        // Normalising is purely textual and does not touch the disk; generic_string() gives
        // forward slashes on Windows too, so the splitting sees one kind of separator.
        dataPath = data.lexically_normal().generic_string();
    }
    // Storing the result means the next call takes the branch above and does not work out the path
    // again, even if the content folder has changed since.
    saveFileName = SavePrefixFromDataPath(dataPath);
    return saveFileName;
}

// A result of 0 is ambiguous: it is returned when switching is off and when no entry is marked
// default, but an entry may carry ID 0 as well. Use GetDefaultPlayerPrefab() to learn whether a
// default entry exists.
int SettingsManager::GetDefaultPlayerID() const {
    if (playerSwitching == PlayerSwitching::DoNotAllow)
        return 0;
    for (const PlayerPrefab& entry : players) {
        // The first marked entry wins if several are marked, the same choice
        // GetDefaultPlayerPrefab() makes.
        if (entry.isDefault)
            return entry.ID;
    }
    return 0;
}

// Searches by the stored ID, not by position: in a list with IDs 0 and 3, asking for 3 finds the
// second entry and asking for 1 gives nullptr.
const PlayerPrefab* SettingsManager::GetPlayerPrefab(int ID) const {
    if (playerSwitching == PlayerSwitching::DoNotAllow)
        return nullptr;
    for (const PlayerPrefab& entry : players) {
        // Points into the players vector, so the result is invalid once that vector is reallocated
        // or the entry is removed; it is not for callers to delete.
        if (entry.ID == ID)
            return &entry;
    }
    return nullptr;
}

// Finds the first entry whose playerOb yields no template. It also gives 0 when every entry has
// one or the list is empty, so 0 does not prove that an empty entry exists.
int SettingsManager::GetEmptyPlayerID() const {
    if (playerSwitching == PlayerSwitching::DoNotAllow)
        return 0;
    for (const PlayerPrefab& entry : players) {
        if (!entry.playerOb.Get())
            return entry.ID;
    }
    return 0;
}

Engine::SceneTemplate* SettingsManager::GetDefaultPlayer(bool showError) const {
    // No warning comes from this branch: an unset player template is returned as nullptr even with
    // showError.
    if (playerSwitching == PlayerSwitching::DoNotAllow)
        return player.Get();
    // Two different gaps end in nullptr below, an entry without a template and no default entry at
    // all; the separate messages tell them apart.
    if (const PlayerPrefab* entry = GetDefaultPlayerPrefab()) {
        if (Engine::SceneTemplate* playerTemplate = entry->playerOb.Get())
            return playerTemplate;
        if (showError)
            TavoDebug::LogWarning("Default Player has no prefab!");
        // The search stops at the default entry; another player's template is not taken in its
        // place.
        return nullptr;
    }
    if (showError)
        TavoDebug::LogWarning("Cannot find default player!");
    return nullptr;
}

// Does not look at playerSwitching, so callers that must respect it check it themselves, as
// GetDefaultPlayer() does first. The pointer refers into players and lasts no longer than that
// entry stays in place.
const PlayerPrefab* SettingsManager::GetDefaultPlayerPrefab() const {
    for (const PlayerPrefab& entry : players) {
        if (entry.isDefault)
            return &entry;
    }
    return nullptr;
}

}  // namespace Tavo
