/*
 * Supplies the two parts of the walkable-ground search that depend on the settings and the physics
 * world: the shape of the rings around a tap, and the test of a single world point against the
 * nav-mesh colliders and their holes.
 */
#include "tavo/interaction/WalkableSearch.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/Screen.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/navigation/NavigationMesh.h"

namespace Tavo {

WalkableSearchRings ClickSearchRings(const SettingsManager& settings) {
    WalkableSearchRings rings;
    rings.range = settings.walkableClickRange;
    rings.screenHeight = static_cast<float>(Engine::Screen::Height());
    // Both flags come from one setting, so at most one is true; with another direction, straight
    // down is probed neither first nor inside the rings.
    rings.radial = settings.navMeshSearchDirection == NavMeshSearchDirection::RadiallyOutwardsFromCursor;
    rings.straightDownFirst =
        settings.navMeshSearchDirection == NavMeshSearchDirection::StraightDownFromCursor;
    return rings;
}

bool IsWalkableWorldPoint(Engine::Vector2 worldPoint, std::uint32_t navMeshMask) {
    if (!std::isfinite(worldPoint.x) || !std::isfinite(worldPoint.y) || navMeshMask == 0)
        return false;
    Engine::Physics2D* physics = Engine::Physics2D::CurrentOrNull();
    if (!physics)
        return false;
    const Engine::Collider2D* hit = physics->OverlapPoint(worldPoint, navMeshMask);
    if (!hit)
        return false;
    if (const auto* mesh = hit->GetSceneObject().GetComponent<NavigationMesh>()) {
        for (const Engine::Handle<Engine::PolygonCollider2D>& hole : mesh->polygonColliderHoles) {
            const Engine::PolygonCollider2D* collider = hole.Get();
            // A hole whose collider is gone or disabled cuts nothing out, so the ground there
            // counts as walkable.
            if (collider && collider->IsEnabled() && collider->OverlapPoint(worldPoint))
                return false;
        }
    }
    return true;
}

}  // namespace Tavo
