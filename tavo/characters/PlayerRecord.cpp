// Player: the player's record (SaveData / LoadData) and its share of a save game.

#include <cmath>
#include <vector>

#include "tavo/characters/CharacterData.h"
#include "tavo/characters/FollowSortingMap.h"
#include "tavo/characters/Player.h"
#include "tavo/characters/PlayerRecordShare.h"
#include "tavo/characters/SortingMap.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/save/PlayerData.h"
#include "tavo/save/SaveData.h"

namespace Tavo {
namespace {

// A saved float that is not a number puts the player at 0, never at an undefined place.
float PlayerRecordFinite(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

// The object whose ConstantID is `value` (0: none), among the registered ones.
Engine::SceneObject* PlayerRecordObjectWithID(int value) {
    // Null comes back for an ID of 0, for an ID that is not registered and when there is no state
    // handler. The loaders below treat these cases alike, as an object that is not there.
    StateHandler* handler = KickStarter::stateHandler();
    ConstantID* found =
        handler && value != 0 ? handler->GetConstantIDManager().GetConstantID(value, true) : nullptr;
    return found ? &found->GetSceneObject() : nullptr;
}

}  // namespace

// Gathers the record from two sources: the player's own members and the CharacterData built by
// Char::SaveData, whose fields are copied one by one under the record's names. LoadData makes the
// same copy in reverse, so a field added on one side needs its partner on the other.
void Player::SaveData(PlayerData& record) const {
    record.playerID = id;
    const Engine::Vector3 position = GetTransform().GetPosition();
    record.playerLocX = position.x;
    record.playerLocY = position.y;
    record.playerLocZ = position.z;
    // Only the turn about y is recorded; LoadData leaves the x and z angles as it finds them.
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
    // The lock is stored only with a path named by its ID. A pathID of 40, empty pathData and
    // lockedPath true give true; a pathID of 0, or any pathData, gives false.
    record.playerLockedPath = own.pathData.empty() && own.pathID != 0 && lockedPath;
    record.lastPlayerActivePath = own.lastPathID;
    record.lastPlayerTargetNode = own.lastTargetNode;
    record.lastPlayerPrevNode = own.lastPrevNode;
    record.playerLockHotspotHeadTurning = lockHotspotHeadTurning;
    SaveHeadTurning(record);
    SaveSortingMap(record);
    // A Player follows no one here (following is an NPC's), so the follow fields stay empty.
    record.followTargetID = 0;
    record.followTargetIsPlayer = false;
}

void Player::SaveHeadTurning(PlayerData& record) const {
    // The fields are cleared before the first return, so a record that is written again keeps no
    // earlier target.
    record.isHeadTurning = false;
    record.headTargetID = 0;
    // Head targets carry no offset here: the head turns towards the target's own position.
    record.headTargetX = record.headTargetY = record.headTargetZ = 0.0f;
    Engine::SceneObject* target = GetHeadTurnTarget();
    if (!target)
        return;
    // Stays true even when the target has no ID. Loading then looks up ID 0, finds nothing and
    // clears the head turn.
    record.isHeadTurning = true;
    const ConstantID* constant = target->GetComponent<ConstantID>();
    record.headTargetID = constant ? constant->constantID : 0;
    if (record.headTargetID == 0) {
        TavoDebug::LogWarning("The Player's head-turning target Transform, " + target->GetName() +
                                  ", was not saved because it has no Constant ID",
                              this);
    }
}

void Player::SaveSortingMap(PlayerData& record) const {
    record.followSortingMap = false;
    record.customSortingMapID = 0;
    // One follower speaks for the whole player here, while LoadSortingMap applies the result to
    // every follower below it.
    const FollowSortingMap* follower = GetSceneObject().GetComponentInChildren<FollowSortingMap>(true);
    if (!follower)
        return;
    record.followSortingMap = follower->followSortingMap;
    const SortingMap* map = follower->GetSortingMap();
    // The scene's map needs no ID, because followSortingMap alone is enough to find it again. Only
    // a custom map goes on to the lookup below.
    if (follower->followSortingMap || !map)
        return;
    const ConstantID* constant = map->GetSceneObject().GetComponent<ConstantID>();
    record.customSortingMapID = constant ? constant->constantID : 0;
    if (record.customSortingMapID == 0) {
        TavoDebug::LogWarning("The Player's SortingMap, " + map->GetSceneObject().GetName() +
                                  ", was not saved because it has no Constant ID",
                              this);
    }
}

void Player::LoadHeadTurning(const PlayerData& record) {
    // A target that can no longer be found is handled like no target: the head turn in progress is
    // cleared rather than kept from before the load.
    Engine::SceneObject* target =
        record.isHeadTurning ? PlayerRecordObjectWithID(record.headTargetID) : nullptr;
    if (target)
        SetHeadTurnTarget(target, true);
    else
        ClearHeadTurnTarget(true);
}

void Player::LoadSortingMap(const PlayerData& record) {
    std::vector<FollowSortingMap*> followers;
    GetSceneObject().GetComponentsInChildren(followers, true);
    if (followers.empty())
        return;
    // Remains null if the ID finds no object or the object carries no SortingMap, and the scene's
    // map is then tried instead.
    SortingMap* saved = nullptr;
    if (!record.followSortingMap) {
        if (Engine::SceneObject* object = PlayerRecordObjectWithID(record.customSortingMapID))
            saved = object->GetComponent<SortingMap>();
    }
    // Following the scene's map, or a saved map that is gone: the scene's map.
    SortingMap* sceneMap = nullptr;
    if (const SceneSettings* scene = KickStarter::sceneSettings()) {
        if (Engine::SceneObject* object = scene->sortingMap.Get())
            sceneMap = object->GetComponent<SortingMap>();
    }
    for (FollowSortingMap* follower : followers) {
        // A custom map that was found wins over the scene's map. If the record does not follow the
        // scene's map and neither map exists, SetSortingMap receives nullptr and the follower
        // follows none.
        if (saved || sceneMap || !record.followSortingMap) {
            follower->SetSortingMap(saved ? saved : sceneMap);
        } else {
            // Following a scene map that this scene lacks: it waits for one.
            follower->followSortingMap = true;
            follower->UpdateSortingMap();
        }
    }
}

// Order matters here: the old walk and hop are ended first, then the player is placed, then
// Char::LoadData restores the character's share with its paths, and only after that can the path
// lock be decided.
void Player::LoadData(const PlayerData& record) {
    upMovementLocked = record.playerUpLock;
    downMovementLocked = record.playerDownLock;
    leftMovementLocked = record.playerLeftlock;
    rightMovementLocked = record.playerRightLock;
    const int runLock = record.playerRunLock;
    // The range is checked before the cast so that runningLocked holds only named values: 2
    // becomes AlwaysRun, while 7 or -1 becomes Free.
    runningLocked =
        runLock >= 0 && runLock <= 3 ? static_cast<PlayerMoveLock>(runLock) : PlayerMoveLock::Free;
    freeAimLocked = record.playerFreeAimLock;
    // Otherwise the next _Update could take the dropped walk for an arrival and turn the player
    // towards a hotspot from before the load.
    approaching_ = false;
    // The lift is not part of the record, so it is taken off the sprite here and not carried over
    // to the loaded position.
    LandAtOnce();

    Halt(true);
    Teleport({PlayerRecordFinite(record.playerLocX), PlayerRecordFinite(record.playerLocY),
              PlayerRecordFinite(record.playerLocZ)});
    // The current angles are read first because only y is replaced.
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
    // IsMovingAlongPath must see the path that Char::LoadData has just restored. A saved lock is
    // dropped when that path did not start or when the walk is a pathfinding one.
    lockedPath = record.playerLockedPath && IsMovingAlongPath() && !IsPathfinding();
    lockHotspotHeadTurning = record.playerLockHotspotHeadTurning;
    LoadHeadTurning(record);
    LoadSortingMap(record);
}

// Everything goes into the player's record; the general save data is not used. The share is
// registered only while its player is the active one, see Player::UpdateShareRegistration.
void PlayerRecordShare::Save(SaveData&, PlayerData& player) {
    player_.SaveData(player);
}

void PlayerRecordShare::Load(const SaveData&, const PlayerData* player, const SelectiveLoad& which) {
    // Without a record, or when a selective load leaves the player out, the player keeps its
    // present state.
    if (player && which.loadPlayer)
        player_.LoadData(*player);
}

}  // namespace Tavo
