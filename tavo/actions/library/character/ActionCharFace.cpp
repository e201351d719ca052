/*
 * Turns a character's body or head using two handles that AssignValues resolves, so it has to come
 * before Run and Skip. The first Run call applies the turn; if it has to wait, later calls only
 * poll the character until the turn ends. isRunning tells the two kinds of call apart, and Skip
 * clears it.
 */
#include "tavo/actions/library/character/ActionCharFace.h"

#include "tavo/actions/library/character/ActionCharTarget.h"
#include "tavo/characters/Char.h"

namespace Tavo {

ActionCharFace::ActionCharFace() {
    category = ActionCategory::Character;
    title = "Face object";
    description =
        "Makes a Character turn, either instantly or over time. Can turn to face another object, or "
        "copy that object's facing direction.";
}

void ActionCharFace::AssignValues(ParameterList* parameters) {
    runtimeChar_ = Engine::Handle<Engine::Component>(ResolveActionChar(
        parameters,
        {isPlayer, playerID, playerParameterID, charToMoveParameterID, charToMoveID, charToMove.Get()}));
    // facePlayer wins over the faceObject fields, which are then not read. Either way the result
    // may be null, which is dealt with when the turn is applied.
    Engine::SceneObject* object = nullptr;
    if (facePlayer) {
        Char* player = ResolveActionPlayer(parameters, facePlayerID, -1);
        object = player ? &player->GetSceneObject() : nullptr;
    } else {
        object = AssignFile(parameters, faceObjectParameterID, faceObjectID, faceObject.Get());
    }
    runtimeFaceObject_ = Engine::Handle<Engine::SceneObject>(object);
}

// Keeps only x and y, so a difference in z has no effect. The offset is passed on at its full
// length: from (1, 2) to an object at (4, 6) it is (3, 4).
Engine::Vector2 ActionCharFace::LookVector(const Char& character, const Engine::SceneObject& object) const {
    if (copyRotation) {
        const Engine::Vector3 forward = object.GetTransform().GetForward();
        return {forward.x, forward.y};
    }
    const Engine::Vector3 offset =
        object.GetTransform().GetPosition() - character.GetTransform().GetPosition();
    return {offset.x, offset.y};
}

bool ActionCharFace::Apply(Char& character, bool instant) {
    Engine::SceneObject* object = runtimeFaceObject_.Get();
    if (faceType == CharFaceType::Head) {
        // Tested before the object, because turning the head back needs no target and must work
        // when none is set.
        if (stopLooking) {
            character.ClearHeadTurnTarget(instant);
            return true;
        }
        if (!object)
            return false;
        character.SetHeadTurnTarget(object, instant);
        return true;
    }
    if (!object)
        return false;
    // Head turns have returned by now, so they never end a path; nor does an instant body turn.
    if (!instant && character.IsMovingAlongPath())
        character.EndPath();
    character.SetLookDirection(LookVector(character, *object), instant);
    return true;
}

float ActionCharFace::Run() {
    auto* character = dynamic_cast<Char*>(runtimeChar_.Get());
    if (!isRunning) {
        if (!character) {
            LogWarning("Cannot face an object: the character is missing.");
            return 0.0f;
        }
        if (!Apply(*character, isInstant)) {
            LogWarning("Cannot make " + character->GetSceneObject().GetName() +
                       " face an object: it is missing.");
            return 0.0f;
        }
        // Without willWait the turn goes on by itself while this action is already finished.
        if (isInstant || !willWait)
            return 0.0f;
        isRunning = true;
        return defaultPauseTime;
    }
    // Head and body turns are polled by separate calls. A character that disappears during the
    // wait counts as done, so the wait cannot hang.
    const bool turning =
        character && (faceType == CharFaceType::Head ? character->IsMovingHead() : character->IsTurning());
    if (turning)
        return defaultPauseTime;
    isRunning = false;
    return 0.0f;
}

// Works before or during a wait, since it applies the same target again, this time instantly. A
// missing object is passed over without a warning.
void ActionCharFace::Skip() {
    isRunning = false;
    if (auto* character = dynamic_cast<Char*>(runtimeChar_.Get()))
        Apply(*character, true);
}

void ActionCharFace::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("charToMove", charToMove);
    v.Field("charToMoveID", charToMoveID);
    v.Field("charToMoveParameterID", charToMoveParameterID);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    v.Field("playerParameterID", playerParameterID);
    v.Field("faceObject", faceObject);
    v.Field("faceObjectID", faceObjectID);
    v.Field("faceObjectParameterID", faceObjectParameterID);
    v.Field("facePlayer", facePlayer);
    v.Field("facePlayerID", facePlayerID);
    v.Field("copyRotation", copyRotation);
    v.Field("faceType", faceType);
    v.Field("isInstant", isInstant);
    v.Field("stopLooking", stopLooking);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::ActionCharFace::CharFaceType>::Names() {
    static constexpr EnumName names[] = {{0, "Body"}, {1, "Head"}};
    return names;
}
}  // namespace Engine
