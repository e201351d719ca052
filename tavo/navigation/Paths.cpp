/*
 * Holds the walking order of a path and the ways its nodes are filled. Nodes come from the
 * object's own position, from a list of points or from data, and GetNextNode then picks each step
 * from the path type and the last two nodes. The path keeps no record of the walker's progress, so
 * the caller passes it in.
 */
#include "tavo/navigation/Paths.h"

#include <cmath>

#include "engine/math/Random.h"

namespace Tavo {

void NodeCommand::VisitFields(Engine::FieldVisitor& v) {
    v.Field("cutscene", cutscene);
    v.Field("actionListAsset", actionListAsset);
    v.Field("parameterID", parameterID);
    v.Field("pausesCharacter", pausesCharacter);
}

int Paths::GetNextNode(int current, int prev, bool playerControlled) const {
    const int count = NodeCount();
    if (count <= 1)
        return -1;
    const int last = count - 1;
    if (playerControlled)
        return current >= last ? -1 : current + 1;
    switch (pathType) {
        case Tavo_PathType::Loop:
            return current >= last ? 0 : current + 1;
        case Tavo_PathType::PingPong:
            // The direction is read from the last step. With three nodes, coming from 1 to 2 gives
            // 1, from 2 to 1 gives 0, and from 1 to 0 gives 1 again.
            if (current < prev)
                return current <= 0 ? 1 : current - 1;
            return current >= last ? current - 1 : current + 1;
        case Tavo_PathType::ForwardOnly:
            return current >= last ? -1 : current + 1;
        case Tavo_PathType::IsRandom: {
            int next = current;
            // Draws again until the node differs; the early return for fewer than two nodes keeps
            // this from looping forever.
            while (next == current)
                next = Engine::Random::Global().Range(0, count);
            return next;
        }
        case Tavo_PathType::ReverseOnly:
            // From node 0 this gives -1, the same value that marks the end of a path.
            return current - 1;
    }
    return -1;
}

// Passes current - 1 as the previous node, so PingPong is judged as walking forward.
bool Paths::WillStopAtNextNode(int current) const {
    return GetNextNode(current, current - 1, false) == -1;
}

void Paths::SyncFirstNode() {
    const Engine::Vector3 position = GetTransform().GetPosition();
    if (nodes.empty())
        nodes.push_back(position);
    else
        nodes[0] = position;
}

// `points` must not be this path's own `nodes`, which is cleared before the points are read.
void Paths::BuildNavPath(const std::vector<Engine::Vector3>& points) {
    if (points.empty())
        return;
    pathType = Tavo_PathType::ForwardOnly;
    affectY = false;
    nodePause = 0.0f;
    nodeCommands.clear();
    const Engine::Vector3 position = GetTransform().GetPosition();
    nodes.clear();
    nodes.push_back(position);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            const float dx = points[i].x - position.x;
            const float dy = points[i].y - position.y;
            if (std::sqrt(dx * dx + dy * dy) < 0.001f)
                continue;
        }
        nodes.push_back(points[i]);
    }
}

const NodeCommand* Paths::CommandAt(int node) const {
    // Checked against nodeCommands, which can be shorter than nodes: BuildNavPath empties it. The
    // returned pointer lasts only until that vector changes.
    if (node < 0 || node >= static_cast<int>(nodeCommands.size()))
        return nullptr;
    const NodeCommand& command = nodeCommands[static_cast<std::size_t>(node)];
    const bool has = commandSource == CommandSource::InScene ? command.cutscene.IsAlive()
                                                             : command.actionListAsset.Get() != nullptr;
    return has ? &command : nullptr;
}

void Paths::VisitFields(Engine::FieldVisitor& v) {
    Engine::Component::VisitFields(v);
    v.Field("nodes", nodes);
    v.Field("nodeCommands", nodeCommands);
    v.Field("commandSource", commandSource);
    v.Field("pathType", pathType);
    v.Field("pathSpeed", pathSpeed);
    v.Field("teleportToStart", teleportToStart);
    v.Field("affectY", affectY);
    v.Field("nodePause", nodePause);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::Paths::CommandSource>::Names() {
    // The numbers must match the CommandSource values; static storage keeps the returned span
    // valid.
    static constexpr EnumName names[] = {{0, "InScene"}, {1, "AssetFile"}};
    return names;
}
}  // namespace Engine
