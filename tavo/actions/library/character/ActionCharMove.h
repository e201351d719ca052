#pragma once
// ActionCharMove ("Character: Move along path"): sends a character along an authored Paths object
// (MoveOnNewPath), stops it (StopMoving; with stopInstantly it halts on the spot), or resumes the
// path it last left (ResumeLastSetPath). doTeleport puts it at the path's start first (a random
// node with startRandom on an IsRandom path). With willWait the list waits while the character is
// on that path; only ForwardOnly and ReverseOnly paths end, so waiting on any other type is
// refused with a warning. Skipping puts the character at the end of a ForwardOnly path (the start
// of a ReverseOnly one), facing along its last stretch; other path types simply start.
//
//     {"type": "ActionCharMove", "charToMove": "Assistant", "movePath": "AssistantRound"}
//
// Fields: "movePathMethod" (MoveOnNewPath | StopMoving | ResumeLastSetPath), "charToMove",
// "charToMoveID", "charToMoveParameterID", "isPlayer", "playerID", "playerParameterID",
// "movePath", "movePathID", "movePathParameterID", "stopInstantly", "doTeleport", "startRandom".

#include <span>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class Char;
class Paths;

class ActionCharMove : public Action {
public:
    enum class MovePathMethod : int { MoveOnNewPath = 0, StopMoving = 1, ResumeLastSetPath = 2 };

    MovePathMethod movePathMethod = MovePathMethod::MoveOnNewPath;
    Engine::Handle<Engine::SceneObject> charToMove;
    int charToMoveID = 0;
    int charToMoveParameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    Engine::Handle<Engine::SceneObject> movePath;
    int movePathID = 0;
    int movePathParameterID = -1;
    bool stopInstantly = false;
    bool doTeleport = false;
    bool startRandom = false;

    ActionCharMove();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    // Starts the path (teleporting first with doTeleport); true when the list should wait.
    bool StartPath(Char& character, Paths& path, bool mayWait);

    Engine::Handle<Engine::Component> runtimeChar_;
    Engine::Handle<Engine::Component> runtimePath_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ActionCharMove::MovePathMethod> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
