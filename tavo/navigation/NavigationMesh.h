#pragma once
// NavigationMesh: the walkable area of a 2D scene. Its object carries one or more polygon
// colliders (the first path of each is its outer boundary); listed hole colliders are cut out of
// the first polygon. The scene's mesh sits on the settings' navMeshLayer; a mesh that is turned
// off sits on deactivatedLayer.
//
// Fields (after NavMeshBase's): "polygonColliderHoles" (list of PolygonCollider2D references,
// empty), "characterEvasion" (None | OnlyStationaryCharacters | AllCharacters, default
// OnlyStationaryCharacters), "characterEvasionPoints" (Four | Eight | Sixteen, Four),
// "characterEvasionYScale" (1), "accuracy" (1, clamped to 0..1: the probe radius is
// 0.1 − 0.08 × accuracy), "gizmoColour" (white), "upDirection" ([0, 1, 0]).

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "tavo/navigation/NavMeshBase.h"
#include "tavo/navigation/NavigationEnums.h"

namespace Tavo {

class NavigationMesh final : public NavMeshBase {
public:
    std::vector<Engine::Handle<Engine::PolygonCollider2D>> polygonColliderHoles;
    CharacterEvasion characterEvasion = CharacterEvasion::OnlyStationaryCharacters;
    CharacterEvasionPoints characterEvasionPoints = CharacterEvasionPoints::Four;
    float characterEvasionYScale = 1.0f;
    float accuracy = 1.0f;
    Engine::Color gizmoColour = Engine::Color::White();
    Engine::Vector3 upDirection{0, 1, 0};

    // The polygon colliders of the mesh's own object, in component order.
    std::vector<Engine::PolygonCollider2D*> PolygonCollider2Ds() const;
    // The probe radius: 0.1 − 0.08 × accuracy, accuracy clamped to 0..1 so it stays positive.
    float SearchRadius() const;

    // Ask the scene's navigation engine to turn this mesh on (and rebuild its holes) / off.
    void TurnOn() override;
    void TurnOff() override;
    // Adds a hole not yet listed and rebuilds; warns when no RememberNavMesh2D keeps the change.
    void AddHole(Engine::PolygonCollider2D* newHole);
    // Removes a listed hole and rebuilds.
    void RemoveHole(Engine::PolygonCollider2D* oldHole);
    void ResetHoles();

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
