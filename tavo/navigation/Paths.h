#pragma once
// Paths: a list of nodes a character walks along. A character's own path (the one walking to a
// point loads) and authored paths share it. Node 0 is the path object's own position (set at
// start and whenever the path is loaded from points).
//
// Fields: "nodes" ([[x, y, z], …]), "nodeCommands" (one per node: {"cutscene": object with an
// action list, "actionListAsset": asset, "parameterID": -1, "pausesCharacter": false}),
// "commandSource" (InScene | AssetFile), "pathType" (Loop | PingPong | ForwardOnly | IsRandom |
// ReverseOnly, default ForwardOnly), "pathSpeed" (Walk | Run), "teleportToStart" (false),
// "affectY" (false: move in height too), "nodePause" (seconds to wait at each node, 0).

#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Vector3.h"
#include "tavo/navigation/NavigationEnums.h"

namespace Tavo {

struct NodeCommand {
    Engine::Handle<Engine::SceneObject> cutscene;
    Engine::AssetRef<Engine::Asset> actionListAsset;
    int parameterID = -1;
    bool pausesCharacter = false;

    void VisitFields(Engine::FieldVisitor& visitor);
};

class Paths final : public Engine::Component {
public:
    enum class CommandSource : int { InScene = 0, AssetFile = 1 };

    std::vector<Engine::Vector3> nodes;
    std::vector<NodeCommand> nodeCommands;
    CommandSource commandSource = CommandSource::InScene;
    Tavo_PathType pathType = Tavo_PathType::ForwardOnly;
    PathSpeed pathSpeed = PathSpeed::Walk;
    bool teleportToStart = false;
    bool affectY = false;
    float nodePause = 0.0f;

    // The node after `current` having come from `prev`; -1 when the path ends there (always -1 for
    // a single node). Player-controlled paths run 0 → last and end.
    int GetNextNode(int current, int prev, bool playerControlled) const;
    bool WillStopAtNextNode(int current) const;
    // Loads points as a one-way walk from the object's position: ForwardOnly, no height, no pause,
    // no commands; the first point is left out when it lies within 0.001 of the position (in the
    // plane). An empty list leaves the path as it is.
    void BuildNavPath(const std::vector<Engine::Vector3>& points);
    // Makes node 0 the object's position (adding it when there are no nodes).
    void SyncFirstNode();
    // The node's command when it has one for the path's command source, else nullptr.
    const NodeCommand* CommandAt(int node) const;
    int NodeCount() const { return static_cast<int>(nodes.size()); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    void Awake() override { SyncFirstNode(); }
};

// The text of a path's nodes for saving: x:y:z per node joined by "|", always with '.' as the
// decimal mark; "" without nodes.
std::string CreatePathData(const Paths& path);
// Rebuilds a path from that text: ForwardOnly, affectY true, no pause, the nodes read back
// (numbers written with ',' as the decimal mark are read too; anything unreadable is 0). An empty
// text leaves the path alone.
void RestorePathData(Paths& path, const std::string& text);

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::Paths::CommandSource> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
