// Player: the player's record (SaveData / LoadData) and its share of a save game.

#include <cmath>

#include "tavo/characters/CharacterData.h"
#include "tavo/characters/Player.h"
#include "tavo/characters/PlayerRecordShare.h"
#include "tavo/save/PlayerData.h"
#include "tavo/save/SaveData.h"

namespace Tavo {
namespace {

// A saved float that is not a number puts the player at 0, never at an undefined place.
float PlayerRecordFinite(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

void Player::SaveData(PlayerData& record) const {
    record.playerID = id;
    const Engine::Vector3 position = GetTransform().GetPosition();
    record.playerLocX = position.x;
    record.playerLocY = position.y;
    record.playerLocZ = position.z;
    record.playerRotY = GetTransform().GetEulerAngles().y;

    const CharacterData own = Char::SaveData();
    record.inCustomCharState = own.inCustomCharState;
    record.playerWalkSpeed = own.walkSpeed;
    record.playerRunSpeed = own.runSpeed;
    record.playerUpLock = upMovementLocked;
    record.playerDownLock = downMovementLocked;
    record.playerLeftlock = leftMovementLocked;
    record.playerRightLock = rightMovementLocked;
    record.playerRunLock = static_cast<int>(runningLocked);
    record.playerFreeAimLock = freeAimLocked;
    record.playerIdleAnim = own.idleAnim;
    record.playerWalkAnim = own.walkAnim;
    record.playerTalkAnim = own.talkAnim;
    record.playerRunAnim = own.runAnim;
    record.playerSpeechLabel = own.speechLabel;
    record.playerDisplayLineID = own.displayLineID;
    record.playerLockDirection = own.lockDirection;
    record.playerSpriteDirection = own.spriteDirection;
    record.playerLockScale = own.lockScale;
    record.playerSpriteScale = own.spriteScale;
    record.playerActivePath = own.pathID;
    record.playerTargetNode = own.targetNode;
    record.playerPrevNode = own.prevNode;
    record.playerIsRunning = own.isRunning;
    record.playerPathAffectY = own.pathAffectY;
    record.playerPathData = own.pathData;
    record.playerLockedPath = own.pathData.empty() && own.pathID != 0 && lockedPath;
    record.lastPlayerActivePath = own.lastPathID;
    record.lastPlayerTargetNode = own.lastTargetNode;
    record.lastPlayerPrevNode = own.lastPrevNode;
    record.playerLockHotspotHeadTurning = lockHotspotHeadTurning;
    // Head turning, following and sorting maps are not player features of this framework.
    record.isHeadTurning = false;
    record.headTargetID = 0;
    record.headTargetX = record.headTargetY = record.headTargetZ = 0.0f;
    record.followTargetID = 0;
    record.followTargetIsPlayer = false;
}

void Player::LoadData(const PlayerData& record) {
    upMovementLocked = record.playerUpLock;
    downMovementLocked = record.playerDownLock;
    leftMovementLocked = record.playerLeftlock;
    rightMovementLocked = record.playerRightLock;
    const int runLock = record.playerRunLock;
    runningLocked =
        runLock >= 0 && runLock <= 3 ? static_cast<PlayerMoveLock>(runLock) : PlayerMoveLock::Free;
    freeAimLocked = record.playerFreeAimLock;
    approaching_ = false;

    Halt(true);
    Teleport({PlayerRecordFinite(record.playerLocX), PlayerRecordFinite(record.playerLocY),
              PlayerRecordFinite(record.playerLocZ)});
    Engine::Vector3 euler = GetTransform().GetEulerAngles();
    euler.y = PlayerRecordFinite(record.playerRotY);
    GetTransform().SetEulerAngles(euler);

    CharacterData own;
    own.idleAnim = record.playerIdleAnim;
    own.walkAnim = record.playerWalkAnim;
    own.talkAnim = record.playerTalkAnim;
    own.runAnim = record.playerRunAnim;
    own.walkSpeed = record.playerWalkSpeed;
    own.runSpeed = record.playerRunSpeed;
    own.lockDirection = record.playerLockDirection;
    own.spriteDirection = record.playerSpriteDirection;
    own.lockScale = record.playerLockScale;
    own.spriteScale = record.playerSpriteScale;
    own.pathID = record.playerActivePath;
    own.targetNode = record.playerTargetNode;
    own.prevNode = record.playerPrevNode;
    own.pathData = record.playerPathData;
    own.isRunning = record.playerIsRunning;
    own.pathAffectY = record.playerPathAffectY;
    own.lastPathID = record.lastPlayerActivePath;
    own.lastTargetNode = record.lastPlayerTargetNode;
    own.lastPrevNode = record.lastPlayerPrevNode;
    own.inCustomCharState = record.inCustomCharState;
    own.speechLabel = record.playerSpeechLabel;
    own.displayLineID = record.playerDisplayLineID;
    Char::LoadData(own);
    lockedPath = record.playerLockedPath && IsMovingAlongPath() && !IsPathfinding();
    lockHotspotHeadTurning = record.playerLockHotspotHeadTurning;
}

void PlayerRecordShare::Save(SaveData&, PlayerData& player) {
    player_.SaveData(player);
}

void PlayerRecordShare::Load(const SaveData&, const PlayerData* player, const SelectiveLoad& which) {
    if (player && which.loadPlayer)
        player_.LoadData(*player);
}

}  // namespace Tavo
