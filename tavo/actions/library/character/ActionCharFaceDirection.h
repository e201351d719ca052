#pragma once
// ActionCharFaceDirection ("Character: Face direction"): turns a character to face a direction on
// screen (relativeTo Camera: Up is up the screen) or relative to its own facing (Character: Up is
// straight on, Left its own left). Not instant: a character walking a path stops first, and with
// willWait the list waits until the turn is done. Skipping turns at once.
//
//     {"type": "ActionCharFaceDirection", "charToMove": "Assistant", "direction": "Left"}
//
// Fields: "charToMove", "charToMoveID", "charToMoveParameterID", "isPlayer", "playerID",
// "direction" (Up | Down | Left | Right | UpLeft | DownLeft | UpRight | DownRight, default Down),
// "relativeTo" (Camera | Character), "isInstant".

#include <span>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "tavo/actions/Action.h"
#include "tavo/characters/CharacterEnums.h"

namespace Tavo {

class Char;

class ActionCharFaceDirection : public Action {
public:
    enum class RelativeTo : int { Camera = 0, Character = 1 };

    Engine::Handle<Engine::SceneObject> charToMove;
    int charToMoveID = 0;
    int charToMoveParameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    CharDirection direction = CharDirection::Down;
    RelativeTo relativeTo = RelativeTo::Camera;
    bool isInstant = false;

    ActionCharFaceDirection();

    // The facing that shows `direction` on screen, or relative to `facing` when given.
    static Engine::Vector2 GetCharLookVector(CharDirection direction, const Engine::Vector2* facing);

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Vector2 LookVector(const Char& character) const;

    Engine::Handle<Engine::Component> runtimeChar_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ActionCharFaceDirection::RelativeTo> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
