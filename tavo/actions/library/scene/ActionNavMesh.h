#pragma once
// ActionNavMesh ("Scene: Change setting"): changes one of the scene's settings.
// - DefaultNavMesh with ChangeNavMesh: the current mesh is turned off and newNavMesh turned on and
//   made the scene's mesh. With ChangeNumberOfHoles (polygon navigation): holeAction Add, Remove or
//   Replace (add hole, remove replaceHole) on the current mesh.
// - DefaultPlayerStart, SortingMap (every follower then looks again), OnStartCutscene,
//   OnLoadCutscene, TintMap: the scene's reference is replaced.
// A new object without a ConstantID warns that saved games will not know of the change.
// Finishes at once.
//
//     {"type": "ActionNavMesh", "sceneSetting": "DefaultNavMesh",
//      "changeNavMeshMethod": "ChangeNumberOfHoles", "holeAction": "Add", "hole": "BoxHole"}
//
// Fields: "sceneSetting", "changeNavMeshMethod", "holeAction", "constantID" and "parameterID" (the
// new object or the hole), "replaceConstantID" and "replaceParameterID" (the hole to replace),
// "newNavMesh", "sortingMap", "playerStart", "cutscene", "tintMap", "hole", "replaceHole" (objects).

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class ActionNavMesh final : public Action {
public:
    enum class SceneSetting : int {
        DefaultNavMesh = 0,
        DefaultPlayerStart = 1,
        SortingMap = 2,
        OnStartCutscene = 3,
        OnLoadCutscene = 4,
        TintMap = 5
    };
    enum class ChangeNavMeshMethod : int { ChangeNavMesh = 0, ChangeNumberOfHoles = 1 };
    enum class HoleAction : int { Add = 0, Remove = 1, Replace = 2 };

    int constantID = 0;
    int parameterID = -1;
    int replaceConstantID = 0;
    int replaceParameterID = -1;
    Engine::Handle<Engine::SceneObject> newNavMesh;
    Engine::Handle<Engine::SceneObject> sortingMap;
    Engine::Handle<Engine::SceneObject> playerStart;
    Engine::Handle<Engine::SceneObject> cutscene;
    Engine::Handle<Engine::SceneObject> tintMap;
    SceneSetting sceneSetting = SceneSetting::DefaultNavMesh;
    ChangeNavMeshMethod changeNavMeshMethod = ChangeNavMeshMethod::ChangeNavMesh;
    HoleAction holeAction = HoleAction::Add;
    Engine::Handle<Engine::SceneObject> hole;
    Engine::Handle<Engine::SceneObject> replaceHole;

    ActionNavMesh();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::SceneObject* FieldFor(SceneSetting setting) const;

    Engine::Handle<Engine::SceneObject> runtimeObject_;
    Engine::Handle<Engine::SceneObject> runtimeReplace_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ActionNavMesh::SceneSetting> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ActionNavMesh::ChangeNavMeshMethod> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ActionNavMesh::HoleAction> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
