/*
 * Applies the chosen locks to the current player in one pass. The settings' movement method
 * decides which of them count and whether the four directions are set separately or together.
 * Parts left at NoChange keep their state, so the effects of several such actions add up.
 */
#include "tavo/actions/library/character/ActionPlayerLock.h"

#include "tavo/characters/Player.h"
#include "tavo/interaction/PlayerInput.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/navigation/Paths.h"

namespace Tavo {

ActionPlayerLock::ActionPlayerLock() {
    category = ActionCategory::Player;
    title = "Constrain";
    description =
        "Locks and unlocks various aspects of Player control. When using Direct or First Person control, can "
        "also be used to specify a Path object to restrict movement to.";
}

float ActionPlayerLock::Run() {
    Player* player = KickStarter::player<Player>();
    if (!player) {
        LogWarning("No Player found!");
        return 0.0f;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    // Without settings PointAndClick is assumed, so the directions are then set together and the
    // jump and free-aim settings are passed over.
    const MovementMethod method = settings ? settings->movementMethod : MovementMethod::PointAndClick;
    LockType down = doDownLock;
    LockType left = doLeftLock;
    LockType right = doRightLock;
    if (method == MovementMethod::PointAndClick || method == MovementMethod::Drag ||
        method == MovementMethod::StraightToCursor) {
        // With Drag, doUpLock Disabled and doLeftLock Enabled, left is overwritten by Disabled and
        // all four flags end up locked. If doUpLock is NoChange, none of the four changes,
        // whatever the other three say.
        down = left = right = doUpLock;
    }
    // A LockType says whether the part is enabled; the player's flags say whether it is locked.
    ApplyLock(doUpLock, [player](bool on) { player->upMovementLocked = !on; });
    ApplyLock(down, [player](bool on) { player->downMovementLocked = !on; });
    ApplyLock(left, [player](bool on) { player->leftMovementLocked = !on; });
    ApplyLock(right, [player](bool on) { player->rightMovementLocked = !on; });
    if (method != MovementMethod::PointAndClick)
        ApplyLock(doJumpLock, [player](bool on) { player->jumpingLocked = !on; });
    if (method == MovementMethod::FirstPerson)
        ApplyLock(freeAimLock, [player](bool on) { player->freeAimLocked = !on; });
    // This goes to the input manager and not to the player, and is not inverted: Enabled passes
    // true.
    if (auto* input = KickStarter::playerInput<PlayerInput>())
        ApplyLock(cursorState, [input](bool on) { input->SetInGameCursorState(on); });
    // The run lock is a mode rather than an on/off flag, so it is stored as it is. NoChange must
    // be kept out, or it would overwrite the mode now in force.
    if (doRunLock != PlayerMoveLock::NoChange)
        player->runningLocked = doRunLock;
    ApplyLock(doHotspotHeadTurnLock, [player](bool on) { player->lockHotspotHeadTurning = !on; });
    // An empty movePath, or an object without Paths, leaves the path the player is now held to as
    // it was.
    if (Engine::SceneObject* pathObject = movePath.Get()) {
        if (Paths* path = pathObject->GetComponent<Paths>())
            player->SetLockedPath(*path);
    }
    return 0.0f;
}

void ActionPlayerLock::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("doUpLock", doUpLock);
    v.Field("doDownLock", doDownLock);
    v.Field("doLeftLock", doLeftLock);
    v.Field("doRightLock", doRightLock);
    v.Field("doRunLock", doRunLock);
    v.Field("doJumpLock", doJumpLock);
    v.Field("freeAimLock", freeAimLock);
    v.Field("cursorState", cursorState);
    v.Field("doGravityLock", doGravityLock);
    v.Field("doHotspotHeadTurnLock", doHotspotHeadTurnLock);
    v.Field("movePath", movePath);
}

}  // namespace Tavo
