#pragma once
// The 2D navigation engine: walkable polygons (the scene's NavigationMesh) with holes, a cached
// corner-to-corner walkability matrix, and shortest paths over the corners (PolygonPathFinder).
//
// ResetHoles(mesh) rebuilds everything from the mesh: the first polygon gets the listed holes as
// extra paths (the hole objects move to deactivatedLayer and become triggers), every polygon's
// corners are taken in world space, and the cache is built unless character evasion is on (which
// makes every query test every pair). Bad shapes are reported with the mesh's name: a polygon with
// fewer than three corners (ignored), crossing edges (kept; answers may be odd), a hole not inside
// the first polygon (skipped).
//
// GetPointsArray(start, target, character): the scene's mesh (SceneSettings::navMesh) is used;
// without one, or without polygons, the answer is [target]. With character evasion, other
// registered characters with a circle collider standing on the mesh become temporary holes.
// Unreachable targets warn and give [target].

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Random.h"
#include "tavo/navigation/NavigationEngine.h"
#include "tavo/navigation/NavigationMesh.h"
#include "tavo/navigation/PolygonPathFinder.h"

namespace Tavo {

class NavigationEngine_PolygonCollider final : public NavigationEngine {
public:
    static constexpr int MAXNODES = PolygonPathFinder::MAXNODES;

    NavigationEngine_PolygonCollider() { is2D = true; }

    std::string ClassName() const override { return "NavigationEngine_PolygonCollider"; }
    void OnReset(NavigationMesh* navMesh) override;
    std::vector<Engine::Vector3> GetPointsArray(const Engine::Vector3& startPosition,
                                                const Engine::Vector3& targetPosition,
                                                const Engine::Component* character = nullptr) override;
    using NavigationEngine::GetPointsArray;
    Engine::Vector3 GetPointNear(const Engine::Vector3& point, float minDistance, float maxDistance) override;
    std::string GetTemplateName() const override { return "NavMesh2D"; }
    void TurnOn(NavigationMesh* navMesh) override;
    void TurnOff(NavigationMesh* navMesh) override;
    void ResetHoles(NavigationMesh* navMesh) override;
    bool RequiresNavMeshGameObject() const override { return true; }

    // True when the probes along a–b all touch the current mesh's ground.
    bool IsLineClear(const Engine::Vector2& a, const Engine::Vector2& b) const {
        return finder_.IsLineClear(a, b);
    }
    const PolygonPathFinder& Finder() const { return finder_; }

private:
    // The mesh's polygons in world space, with its holes (and character holes for `character`
    // when evasion is on).
    std::vector<Engine::Geometry2D::Paths> BuildPolygons(NavigationMesh& navMesh,
                                                         const Engine::Component* character,
                                                         bool withCharacters);
    void Rebuild(NavigationMesh& navMesh, const Engine::Component* character, bool withCharacters);
    NavigationMesh* SceneMesh() const;

    PolygonPathFinder finder_;
    Engine::Handle<NavigationMesh> builtFor_;
    bool builtWithCharacters_ = false;
    Engine::Random random_;
};

}  // namespace Tavo
