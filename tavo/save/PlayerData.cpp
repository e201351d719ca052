/*
 * Implements the scene shift of a player record, the listing of its fields for a visitor, and the
 * name table of its start-method enum. VisitFields ties each member to a text key, so saved data
 * depends on those keys and not on the member names. The start method is the record's only enum
 * member, and the table at the end pairs its numbers with names.
 */
#include "tavo/save/PlayerData.h"

namespace Tavo {

// Changes only the two indices; currentSceneName and previousSceneName keep their values, so a
// caller that needs them in step sets them itself. Example: with current 3 and previous 1, passing
// 5 gives current 5 and previous 3. On a fresh record, passing 2 gives current 2 and previous -1.
void PlayerData::UpdateCurrentAndShiftPrevious(int newSceneIndex) {
    // Makes a repeated call harmless. Without it, passing 5 twice would set previousScene to 5 as
    // well and lose the scene the player came from.
    if (newSceneIndex == currentScene)
        return;
    // Must run before currentScene is overwritten, or both fields would end up with the new index.
    previousScene = currentScene;
    currentScene = newSceneIndex;
}

// Adding a member to the struct does not make it visible here; it needs its own line, placed where
// the header declares it so that the two orders stay the same. A member may be renamed freely as
// long as its quoted key stays unchanged.
void PlayerData::VisitFields(Engine::FieldVisitor& v) {
    v.Field("playerID", playerID);
    v.Field("currentScene", currentScene);
    v.Field("currentSceneName", currentSceneName);
    v.Field("previousScene", previousScene);
    v.Field("previousSceneName", previousSceneName);
    v.Field("openSubScenes", openSubScenes);
    v.Field("playerLocX", playerLocX);
    v.Field("playerLocY", playerLocY);
    v.Field("playerLocZ", playerLocZ);
    v.Field("playerRotY", playerRotY);
    v.Field("playerWalkSpeed", playerWalkSpeed);
    v.Field("playerRunSpeed", playerRunSpeed);
    v.Field("playerIdleAnim", playerIdleAnim);
    v.Field("playerWalkAnim", playerWalkAnim);
    v.Field("playerTalkAnim", playerTalkAnim);
    v.Field("playerRunAnim", playerRunAnim);
    v.Field("playerWalkSound", playerWalkSound);
    v.Field("playerRunSound", playerRunSound);
    v.Field("playerPortraitGraphic", playerPortraitGraphic);
    v.Field("playerSpeechLabel", playerSpeechLabel);
    v.Field("playerDisplayLineID", playerDisplayLineID);
    v.Field("playerTargetNode", playerTargetNode);
    v.Field("playerPrevNode", playerPrevNode);
    v.Field("playerPathData", playerPathData);
    v.Field("playerIsRunning", playerIsRunning);
    v.Field("playerLockedPath", playerLockedPath);
    v.Field("playerActivePath", playerActivePath);
    v.Field("playerPathAffectY", playerPathAffectY);
    v.Field("lastPlayerTargetNode", lastPlayerTargetNode);
    v.Field("lastPlayerPrevNode", lastPlayerPrevNode);
    v.Field("lastPlayerActivePath", lastPlayerActivePath);
    v.Field("playerUpLock", playerUpLock);
    v.Field("playerDownLock", playerDownLock);
    // The key has a lower-case l in "lock", unlike its neighbours. It is part of the field's name
    // in the text, so correcting the spelling would change the key.
    v.Field("playerLeftlock", playerLeftlock);
    v.Field("playerRightLock", playerRightLock);
    v.Field("playerRunLock", playerRunLock);
    v.Field("playerFreeAimLock", playerFreeAimLock);
    v.Field("playerIgnoreGravity", playerIgnoreGravity);
    v.Field("playerLockDirection", playerLockDirection);
    v.Field("playerSpriteDirection", playerSpriteDirection);
    v.Field("playerLockScale", playerLockScale);
    v.Field("playerSpriteScale", playerSpriteScale);
    v.Field("playerLockSorting", playerLockSorting);
    v.Field("playerSortingOrder", playerSortingOrder);
    v.Field("playerSortingLayer", playerSortingLayer);
    // Already one packed string, so the visitor sees a single text value here and not a list of
    // items.
    v.Field("inventoryData", inventoryData);
    v.Field("inCustomCharState", inCustomCharState);
    v.Field("playerLockHotspotHeadTurning", playerLockHotspotHeadTurning);
    v.Field("isHeadTurning", isHeadTurning);
    v.Field("headTargetID", headTargetID);
    v.Field("headTargetX", headTargetX);
    v.Field("headTargetY", headTargetY);
    v.Field("headTargetZ", headTargetZ);
    v.Field("gameCamera", gameCamera);
    v.Field("lastNavCamera", lastNavCamera);
    v.Field("lastNavCamera2", lastNavCamera2);
    v.Field("mainCameraLocX", mainCameraLocX);
    v.Field("mainCameraLocY", mainCameraLocY);
    v.Field("mainCameraLocZ", mainCameraLocZ);
    v.Field("mainCameraRotX", mainCameraRotX);
    v.Field("mainCameraRotY", mainCameraRotY);
    v.Field("mainCameraRotZ", mainCameraRotZ);
    v.Field("isSplitScreen", isSplitScreen);
    v.Field("isTopLeftSplit", isTopLeftSplit);
    v.Field("splitIsVertical", splitIsVertical);
    v.Field("splitCameraID", splitCameraID);
    v.Field("splitAmountMain", splitAmountMain);
    v.Field("splitAmountOther", splitAmountOther);
    v.Field("shakeIntensity", shakeIntensity);
    v.Field("shakeDuration", shakeDuration);
    v.Field("shakeEffect", shakeEffect);
    v.Field("overlayRectX", overlayRectX);
    v.Field("overlayRectY", overlayRectY);
    v.Field("overlayRectWidth", overlayRectWidth);
    v.Field("overlayRectHeight", overlayRectHeight);
    v.Field("followSortingMap", followSortingMap);
    v.Field("customSortingMapID", customSortingMapID);
    v.Field("activeDocumentID", activeDocumentID);
    v.Field("collectedDocumentData", collectedDocumentData);
    v.Field("lastOpenDocumentPagesData", lastOpenDocumentPagesData);
    v.Field("playerObjectivesData", playerObjectivesData);
    v.Field("followTargetID", followTargetID);
    v.Field("followTargetIsPlayer", followTargetIsPlayer);
    v.Field("followFrequency", followFrequency);
    v.Field("followDistance", followDistance);
    v.Field("followDistanceMax", followDistanceMax);
    v.Field("followFaceWhenIdle", followFaceWhenIdle);
    v.Field("followRandomDirection", followRandomDirection);
    v.Field("leftHandIKState", leftHandIKState);
    v.Field("rightHandIKState", rightHandIKState);
    v.Field("spriteDirectionData", spriteDirectionData);
    // A vector of records, in contrast to the packed strings around it.
    v.Field("playerScriptData", playerScriptData);
    v.Field("tempPlayerStart", tempPlayerStart);
    v.Field("tempTeleportPlayerStartMethod", tempTeleportPlayerStartMethod);
}

}  // namespace Tavo

namespace Engine {
// A member of an explicit specialization is defined without a template<> line of its own.
std::span<const EnumName> EnumTraits<Tavo::TeleportPlayerStartMethod>::Names() {
    // Static storage keeps the array alive after the return; a span over an ordinary local array
    // would dangle. The numbers must match the enumerators, for example 2 with EnteredHere.
    static constexpr EnumName names[] = {{0, "SceneDefault"}, {1, "BasedOnPrevious"}, {2, "EnteredHere"}};
    return names;
}
}  // namespace Engine
