#pragma once
// ActionCharFace ("Character: Face object"): turns a character's body (faceType Body) towards an
// object, or copies the object's facing (copyRotation); or turns its head (Head) towards it, or
// back (stopLooking). facePlayer faces the player instead of faceObject. Not instant: a character
// walking a path stops first, and with willWait the list waits until the turn is done. Skipping
// turns at once.
//
//     {"type": "ActionCharFace", "charToMove": "Assistant", "facePlayer": true, "willWait": true}
//
// Fields: "charToMove", "charToMoveID", "charToMoveParameterID", "isPlayer", "playerID",
// "playerParameterID", "faceObject", "faceObjectID", "faceObjectParameterID", "facePlayer",
// "facePlayerID", "copyRotation", "faceType" (Body | Head), "isInstant", "stopLooking".

#include <span>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class Char;

class ActionCharFace : public Action {
public:
    enum class CharFaceType : int { Body = 0, Head = 1 };

    Engine::Handle<Engine::SceneObject> charToMove;
    int charToMoveID = 0;
    int charToMoveParameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    Engine::Handle<Engine::SceneObject> faceObject;
    int faceObjectID = 0;
    int faceObjectParameterID = -1;
    bool facePlayer = false;
    int facePlayerID = -1;
    bool copyRotation = false;
    CharFaceType faceType = CharFaceType::Body;
    bool isInstant = false;
    bool stopLooking = false;

    ActionCharFace();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    // Applies the turn; false when there is nothing to do.
    bool Apply(Char& character, bool instant);
    Engine::Vector2 LookVector(const Char& character, const Engine::SceneObject& object) const;

    Engine::Handle<Engine::Component> runtimeChar_;
    Engine::Handle<Engine::SceneObject> runtimeFaceObject_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ActionCharFace::CharFaceType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
