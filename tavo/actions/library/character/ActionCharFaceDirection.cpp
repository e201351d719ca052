/*
 * Turns a character to one of eight directions, taken from the screen or from its own facing.
 * AssignValues resolves the character, LookVector turns the chosen direction into a vector, and
 * Run starts the turn and then polls it while isRunning is set. Skip depends on that same flag to
 * decide whether the direction still has to be worked out.
 */
#include "tavo/actions/library/character/ActionCharFaceDirection.h"

#include "tavo/actions/library/character/ActionCharTarget.h"
#include "tavo/characters/Char.h"

namespace Tavo {

ActionCharFaceDirection::ActionCharFaceDirection() {
    category = ActionCategory::Character;
    title = "Face direction";
    description =
        "Makes a Character turn, either instantly or over time, to face a direction relative to the "
        "camera – i.e. up, down, left or right.";
}

Engine::Vector2 ActionCharFaceDirection::GetCharLookVector(CharDirection direction,
                                                           const Engine::Vector2* facing) {
    // One over the square root of two, which gives the diagonals the same length of 1 as the
    // straight directions.
    constexpr float kDiagonal = 0.70710678f;
    Engine::Vector2 screen{0, -1};
    switch (direction) {
        case CharDirection::Up:
            screen = {0, 1};
            break;
        case CharDirection::Down:
            screen = {0, -1};
            break;
        case CharDirection::Left:
            screen = {-1, 0};
            break;
        case CharDirection::Right:
            screen = {1, 0};
            break;
        case CharDirection::UpLeft:
            screen = {-kDiagonal, kDiagonal};
            break;
        case CharDirection::DownLeft:
            screen = {-kDiagonal, -kDiagonal};
            break;
        case CharDirection::UpRight:
            screen = {kDiagonal, kDiagonal};
            break;
        case CharDirection::DownRight:
            screen = {kDiagonal, -kDiagonal};
            break;
    }
    // A zero facing has no direction to normalise, so the screen direction is used instead.
    if (!facing || facing->SqrMagnitude() <= 0.0f)
        return screen;
    // Up is the facing itself and Left the facing turned a quarter counter-clockwise: the screen
    // vector expressed in the frame of the facing.
    const Engine::Vector2 forward = facing->Normalized();
    const Engine::Vector2 left{-forward.y, forward.x};
    // For a facing of (1, 0), left is (0, 1). Direction Left has screen (-1, 0), giving forward *
    // 0 + left * 1 = (0, 1), while Up has screen (0, 1) and gives (1, 0) again. The minus sign is
    // there because screen x grows to the right.
    return forward * screen.y + left * -screen.x;
}

void ActionCharFaceDirection::AssignValues(ParameterList* parameters) {
    runtimeChar_ = Engine::Handle<Engine::Component>(ResolveActionChar(
        parameters, {isPlayer, playerID, -1, charToMoveParameterID, charToMoveID, charToMove.Get()}));
}

// With Character the facing is read at the time of the call, so a second call after the turn gives
// another result: Left takes (1, 0) to (0, 1), and again to (-1, 0). Call it once for each turn.
Engine::Vector2 ActionCharFaceDirection::LookVector(const Char& character) const {
    const Engine::Vector2 facing = character.GetLookDirection();
    return GetCharLookVector(direction, relativeTo == RelativeTo::Character ? &facing : nullptr);
}

float ActionCharFaceDirection::Run() {
    auto* character = dynamic_cast<Char*>(runtimeChar_.Get());
    if (!isRunning) {
        if (!character) {
            LogWarning("Cannot face a direction: the character is missing.");
            return 0.0f;
        }
        if (!isInstant && character->IsMovingAlongPath())
            character->EndPath();
        // The vector is worked out here only, on the first call; the polling calls below do not
        // touch it.
        character->SetLookDirection(LookVector(*character), isInstant);
        if (isInstant || !willWait)
            return 0.0f;
        isRunning = true;
        return defaultPauseTime;
    }
    if (character && character->IsTurning())
        return defaultPauseTime;
    isRunning = false;
    return 0.0f;
}

void ActionCharFaceDirection::Skip() {
    auto* character = dynamic_cast<Char*>(runtimeChar_.Get());
    // A wait already under way has set the look direction: finish that turn.
    if (character && isRunning)
        character->StopTurning();
    else if (character)
        character->SetLookDirection(LookVector(*character), true);
    // Cleared last, because the test above needs to know whether a wait was under way.
    isRunning = false;
}

void ActionCharFaceDirection::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("charToMove", charToMove);
    v.Field("charToMoveID", charToMoveID);
    v.Field("charToMoveParameterID", charToMoveParameterID);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    v.Field("direction", direction);
    v.Field("relativeTo", relativeTo);
    v.Field("isInstant", isInstant);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::ActionCharFaceDirection::RelativeTo>::Names() {
    static constexpr EnumName names[] = {{0, "Camera"}, {1, "Character"}};
    return names;
}
}  // namespace Engine
