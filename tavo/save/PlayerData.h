/*
 * Declares the per-player record, whose member initializers describe a player for whom nothing has
 * been stored yet. SaveData holds these records in a vector and finds them by playerID. Scene
 * changes go through UpdateCurrentAndShiftPrevious, and VisitFields exposes the members to a
 * visitor under fixed keys. The EnumTraits specialization at the end gives the start-method enum
 * its names.
 */
#pragma once
// The saved state of one player character: scene, position, movement, animation, inventory,
// camera, documents, objectives and the player's remember data. A plain value record; the field
// order is the order the save text uses.

#include <string>
#include <vector>

#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/kernel/MainData.h"

namespace Tavo {

// The explicit values are matched by number in the EnumTraits name table, so a new enumerator
// needs an entry there too.
enum class TeleportPlayerStartMethod : int { SceneDefault = 0, BasedOnPrevious = 1, EnteredHere = 2 };

// Larger pieces of state, such as the inventory and the objectives, are carried as packed strings
// that this struct does not interpret.
struct PlayerData {
    // The key SaveData::FindPlayer searches by. Nothing here enforces uniqueness; with duplicates
    // the first record in the vector is the one found.
    int playerID = 0;
    // Starts at -1, which differs from scene index 0, so a first move to scene 0 still counts as a
    // change.
    int currentScene = -1;
    std::string currentSceneName;
    int previousScene = -1;
    std::string previousSceneName;
    std::string openSubScenes;
    float playerLocX = 0.0f;
    float playerLocY = 0.0f;
    float playerLocZ = 0.0f;
    float playerRotY = 0.0f;
    float playerWalkSpeed = 0.0f;
    float playerRunSpeed = 0.0f;
    std::string playerIdleAnim;
    std::string playerWalkAnim;
    std::string playerTalkAnim;
    std::string playerRunAnim;
    std::string playerWalkSound;
    std::string playerRunSound;
    std::string playerPortraitGraphic;
    std::string playerSpeechLabel;
    int playerDisplayLineID = 0;
    int playerTargetNode = 0;
    int playerPrevNode = 0;
    std::string playerPathData;
    bool playerIsRunning = false;
    bool playerLockedPath = false;
    int playerActivePath = 0;
    bool playerPathAffectY = false;
    int lastPlayerTargetNode = 0;
    int lastPlayerPrevNode = 0;
    int lastPlayerActivePath = 0;
    bool playerUpLock = false;
    bool playerDownLock = false;
    bool playerLeftlock = false;
    bool playerRightLock = false;
    // An int, unlike the bool direction locks above, so it can hold more than two states.
    int playerRunLock = 0;
    bool playerFreeAimLock = false;
    bool playerIgnoreGravity = false;
    bool playerLockDirection = false;
    std::string playerSpriteDirection;
    bool playerLockScale = false;
    float playerSpriteScale = 0.0f;
    bool playerLockSorting = false;
    int playerSortingOrder = 0;
    std::string playerSortingLayer;
    std::string inventoryData;
    bool inCustomCharState = false;
    bool playerLockHotspotHeadTurning = false;
    bool isHeadTurning = false;
    int headTargetID = 0;
    float headTargetX = 0.0f;
    float headTargetY = 0.0f;
    float headTargetZ = 0.0f;
    int gameCamera = 0;
    int lastNavCamera = 0;
    int lastNavCamera2 = 0;
    float mainCameraLocX = 0.0f;
    float mainCameraLocY = 0.0f;
    float mainCameraLocZ = 0.0f;
    float mainCameraRotX = 0.0f;
    float mainCameraRotY = 0.0f;
    float mainCameraRotZ = 0.0f;
    bool isSplitScreen = false;
    bool isTopLeftSplit = false;
    bool splitIsVertical = false;
    int splitCameraID = 0;
    float splitAmountMain = 0.0f;
    float splitAmountOther = 0.0f;
    float shakeIntensity = 0.0f;
    float shakeDuration = 0.0f;
    int shakeEffect = 0;
    float overlayRectX = 0.0f;
    float overlayRectY = 0.0f;
    float overlayRectWidth = 0.0f;
    float overlayRectHeight = 0.0f;
    bool followSortingMap = false;
    int customSortingMapID = 0;
    // Starts at -1, while the other ID fields start at 0.
    int activeDocumentID = -1;
    std::string collectedDocumentData;
    std::string lastOpenDocumentPagesData;
    std::string playerObjectivesData;
    int followTargetID = 0;
    bool followTargetIsPlayer = false;
    float followFrequency = 0.0f;
    float followDistance = 0.0f;
    float followDistanceMax = 0.0f;
    bool followFaceWhenIdle = false;
    bool followRandomDirection = false;
    std::string leftHandIKState;
    std::string rightHandIKState;
    std::string spriteDirectionData;
    std::vector<ScriptData> playerScriptData;
    int tempPlayerStart = 0;
    // Kept as an enum, so it relies on the EnumTraits specialization below for its names.
    TeleportPlayerStartMethod tempTeleportPlayerStartMethod = TeleportPlayerStartMethod::SceneDefault;

    // previousScene takes currentScene when the new index differs.
    void UpdateCurrentAndShiftPrevious(int newSceneIndex);

    // Not const, so visiting needs a modifiable record even when the visitor only reads.
    void VisitFields(Engine::FieldVisitor& visitor);
};

}  // namespace Tavo

namespace Engine {
// Has to be declared before any code uses the traits for this enum, which is why it sits in the
// same header as the enum.
template <>
struct EnumTraits<Tavo::TeleportPlayerStartMethod> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
