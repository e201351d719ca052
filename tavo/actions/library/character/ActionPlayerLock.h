#pragma once
// ActionPlayerLock ("Player: Constrain"): locks and unlocks parts of the player's control. Each
// LockType other than NoChange sets one flag: Enabled frees that part, Disabled locks it.
// - doUpLock, doDownLock, doLeftLock, doRightLock: the direction locks; with PointAndClick, Drag
//   or StraightToCursor movement the up setting is used for all four (one movement lock). Each
//   lock blocks the input direction of its own name.
// - doRunLock (PlayerMoveLock; NoChange leaves it): forced walking or running.
// - doJumpLock (not with PointAndClick), freeAimLock (FirstPerson only), doHotspotHeadTurnLock.
// - cursorState: the input manager's cursor lock toggle (Enabled: on).
// - doGravityLock: sprite players have no physics body; kept for content of other set-ups.
// - movePath: with Direct movement, the player is constrained to that path.
// Without a player: the warning "No Player found!" and nothing else.
//
//     {"type": "ActionPlayerLock", "doUpLock": "Disabled"}

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/library/engine/LockType.h"
#include "tavo/characters/PlayerEnums.h"

namespace Tavo {

class ActionPlayerLock : public Action {
public:
    LockType doUpLock = LockType::NoChange;
    LockType doDownLock = LockType::NoChange;
    LockType doLeftLock = LockType::NoChange;
    LockType doRightLock = LockType::NoChange;
    PlayerMoveLock doRunLock = PlayerMoveLock::NoChange;
    LockType doJumpLock = LockType::NoChange;
    LockType freeAimLock = LockType::NoChange;
    LockType cursorState = LockType::NoChange;
    LockType doGravityLock = LockType::NoChange;
    LockType doHotspotHeadTurnLock = LockType::NoChange;
    Engine::Handle<Engine::SceneObject> movePath;

    ActionPlayerLock();

    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
