/*
 * Answers 2D path queries by turning the scene mesh's colliders into polygons for a
 * PolygonPathFinder and asking that for the way. BuildPolygons cuts the listed holes, and on
 * request the circles of other characters, into the first collider and returns the world shapes.
 * Rebuild hands these to finder_ and notes in builtFor_ and builtWithCharacters_ what they were
 * made from; the queries compare those notes with the current mesh to decide whether to rebuild
 * first. While evasion is off, a change to the mesh's shape or holes reaches the finder through
 * ResetHoles.
 */
#include "tavo/navigation/NavigationEngine_PolygonCollider.h"

#include <cmath>
#include <cstdio>

#include "engine/physics2d/CircleCollider2D.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/navigation/NavigationAgent.h"

namespace Tavo {
namespace {

// Formats a point for log messages: (1.5, -2) becomes "(1.50, -2.00)". snprintf stops at 63
// characters, so huge coordinates are cut short instead of overrunning the buffer.
std::string PolygonEngineVectorText(const Engine::Vector2& v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return text;
}

// The layer with that name in the project, or -1.
int PolygonEngineLayer(const std::string& name) {
    const Engine::ContentStore* store = ResourceStore();
    return store ? store->GetProject().LayerIndex(name) : -1;
}

// A name the project lacks gives layer -1, and so does a missing resource store; the object then
// stays on the layer it has.
void PolygonEngineMoveToLayer(Engine::SceneObject& object, const std::string& layerName) {
    const int layer = PolygonEngineLayer(layerName);
    if (layer < 0) {
        TavoDebug::LogError("Cannot move " + object.GetName() + " to the layer '" + layerName +
                            "': the project has no layer of that name.");
        return;
    }
    object.SetLayer(layer);
}

// Tests the pairs of edges that share no corner, edge i running from corner i to corner i + 1 and
// the last one back to corner 0. Starting j at i + 2 leaves out the next edge, whose shared corner
// could be taken for a crossing. Four corners leave two pairs, 0 with 2 and 1 with 3; a triangle
// leaves none and gives false.
bool PolygonEngineEdgesCross(const Engine::Geometry2D::Path& path) {
    const std::size_t n = path.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Engine::Vector2& a0 = path[i];
        const Engine::Vector2& a1 = path[(i + 1) % n];
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;  // neighbours through the closing edge
            if (Engine::Geometry2D::IntersectSegments(a0, a1, path[j], path[(j + 1) % n]))
                return true;
        }
    }
    return false;
}

// The hole corner directions, n first, clockwise.
std::vector<Engine::Vector2> PolygonEngineEvasionDirections(CharacterEvasionPoints points) {
    // Each direction is about one unit long, so multiplying it by a radius lands close to the
    // circle. An unknown setting falls back to the four main directions.
    const Engine::Vector2 n{0, 1}, s{0, -1}, w{-1, 0}, e{1, 0};
    const Engine::Vector2 ne{0.71f, 0.71f}, se{0.71f, -0.71f}, sw{-0.71f, -0.71f}, nw{-0.71f, 0.71f};
    const Engine::Vector2 nne{0.37f, 0.93f}, nee{0.93f, 0.37f}, see{0.93f, -0.37f}, sse{0.37f, -0.93f};
    const Engine::Vector2 ssw{-0.37f, -0.93f}, sww{-0.93f, -0.37f}, nww{-0.93f, 0.37f}, nnw{-0.37f, 0.93f};
    switch (points) {
        case CharacterEvasionPoints::Eight:
            return {n, ne, e, se, s, sw, w, nw};
        case CharacterEvasionPoints::Sixteen:
            return {n, nne, ne, nee, e, see, se, sse, s, ssw, sw, sww, w, nww, nw, nnw};
        case CharacterEvasionPoints::Four:
        default:
            return {n, e, s, w};
    }
}

}  // namespace

// Looked up afresh on each call, so a new SceneSettings::navMesh is noticed by the next query.
NavigationMesh* NavigationEngine_PolygonCollider::SceneMesh() const {
    const SceneSettings* settings = KickStarter::sceneSettings();
    Engine::SceneObject* object = settings ? settings->navMesh.Get() : nullptr;
    return object ? object->GetComponent<NavigationMesh>() : nullptr;
}

void NavigationEngine_PolygonCollider::OnReset(NavigationMesh* navMesh) {
    is2D = true;
    if (navMesh) {
        // The finder is built first; the checks below only log and change nothing.
        ResetHoles(navMesh);
        const auto polygons = navMesh->PolygonCollider2Ds();
        if (navMesh->characterEvasion != CharacterEvasion::None && !polygons.empty()) {
            if (polygons.size() > 1) {
                TavoDebug::LogWarning("Only the first PolygonCollider2D on " +
                                          navMesh->GetSceneObject().GetName() +
                                          " takes part in character evasion.",
                                      navMesh);
            }
            for (const Engine::PolygonCollider2D* polygon : polygons) {
                if (!polygon->IsTrigger()) {
                    TavoDebug::LogWarning("The PolygonCollider2D on " + navMesh->GetSceneObject().GetName() +
                                              " should be a trigger for character evasion.",
                                          navMesh);
                }
                // BuildPolygons turns world corners into local ones with the object's position and
                // scale alone, so an offset has no term in that sum.
                if (polygon->GetOffset().SqrMagnitude() != 0.0f) {
                    TavoDebug::LogWarning("The PolygonCollider2D on " + navMesh->GetSceneObject().GetName() +
                                              " has an offset - offsets cause pathfinding errors.",
                                          navMesh);
                }
            }
        }
        return;
    }
    // Reached only without a mesh. finder_ is left as it was, and only point-and-click scenes get
    // the warning.
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->movementMethod == MovementMethod::PointAndClick)
        TavoDebug::LogWarning(
            "Could not initialise NavMesh - was one set as the Default in the Scene Manager?");
}

// Moves the layer and checks for a collider, but builds nothing; NavigationMesh::TurnOn calls
// ResetHoles right after it.
void NavigationEngine_PolygonCollider::TurnOn(NavigationMesh* navMesh) {
    if (!navMesh)
        return;
    if (const SettingsManager* settings = KickStarter::settingsManager())
        PolygonEngineMoveToLayer(navMesh->GetSceneObject(), settings->navMeshLayer);
    if (!navMesh->GetCollider()) {
        TavoDebug::LogWarning("A 2D Collider component must be attached to " +
                                  navMesh->GetSceneObject().GetName() +
                                  " for pathfinding to work - please attach one.",
                              navMesh);
    }
}

// Changes the layer only; finder_ keeps the polygons of its last build.
void NavigationEngine_PolygonCollider::TurnOff(NavigationMesh* navMesh) {
    if (!navMesh)
        return;
    if (const SettingsManager* settings = KickStarter::settingsManager())
        PolygonEngineMoveToLayer(navMesh->GetSceneObject(), settings->deactivatedLayer);
}

// Works on the live colliders: each usable one is cut back to its outer path, the first one then
// gets the holes, and the world shapes are read back. The result has one entry per collider in the
// same order, an empty one standing for a collider with too few corners, so its indices match
// PolygonCollider2Ds.
std::vector<Engine::Geometry2D::Paths> NavigationEngine_PolygonCollider::BuildPolygons(
    NavigationMesh& navMesh, const Engine::Component* character, bool withCharacters) {
    const std::string& meshName = navMesh.GetSceneObject().GetName();
    const SettingsManager* settings = KickStarter::settingsManager();
    const std::vector<Engine::PolygonCollider2D*> polygons = navMesh.PolygonCollider2Ds();
    const Engine::Transform& meshTransform = navMesh.GetTransform();
    const Engine::Vector3 meshPosition = meshTransform.GetPosition();
    const Engine::Vector3 meshScale = meshTransform.GetLocalScale();
    const bool unitScale = meshScale == Engine::Vector3{1, 1, 1};

    std::vector<Engine::Geometry2D::Paths> world;
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        Engine::PolygonCollider2D& polygon = *polygons[i];
        if (polygon.GetPathCount() == 0 || polygon.GetPath(0).size() < 3) {
            TavoDebug::LogError("NavMesh " + meshName + ": polygon " + std::to_string(i) +
                                    " has fewer than three corners and is not walkable.",
                                &navMesh);
            world.emplace_back();
            continue;
        }
        // An earlier build may have left its holes on this collider as paths 1 and up. Dropping
        // them makes outer the bare boundary, so old holes and character circles do not disturb
        // the inside tests below.
        polygon.SetPathCount(1);
        if (i == 0) {
            const Engine::Geometry2D::Paths outer = polygon.GetWorldShape().paths;
            std::vector<std::vector<Engine::Vector2>> extra;
            for (const auto& holeHandle : navMesh.polygonColliderHoles) {
                Engine::PolygonCollider2D* hole = holeHandle.Get();
                if (!hole || hole->GetPathCount() == 0)
                    continue;
                // Taken in world space because the hole may sit on another object with its own
                // transform. Only its first path is used.
                const Engine::Geometry2D::Paths holeWorld = hole->GetWorldShape().paths;
                if (holeWorld.empty() || holeWorld[0].size() < 3)
                    continue;
                // One corner outside is enough to drop the whole hole. A dropped hole keeps its
                // layer and trigger setting, since those are changed only further down.
                bool inside = true;
                for (const Engine::Vector2& corner : holeWorld[0])
                    inside = inside && Engine::Geometry2D::PointInPolygon(corner, outer);
                if (!inside) {
                    TavoDebug::LogWarning("NavMesh " + meshName + ": the hole " +
                                              hole->GetSceneObject().GetName() +
                                              " is not inside the walkable polygon and is left out.",
                                          &navMesh);
                    continue;
                }
                std::vector<Engine::Vector2> local;
                for (const Engine::Vector2& corner : holeWorld[0]) {
                    // SetPath wants corners local to the mesh's object. With the mesh at (2, 1)
                    // and scale (2, 2), the world corner (6, 5) becomes ((6 - 2) / 2, (5 - 1) / 2)
                    // = (2, 2). A zero scale is replaced by 1 to avoid dividing by zero.
                    local.push_back({(corner.x - meshPosition.x) / (meshScale.x != 0 ? meshScale.x : 1.0f),
                                     (corner.y - meshPosition.y) / (meshScale.y != 0 ? meshScale.y : 1.0f)});
                }
                extra.push_back(std::move(local));
                if (settings)
                    PolygonEngineMoveToLayer(hole->GetSceneObject(), settings->deactivatedLayer);
                hole->SetTrigger(true);
            }
            // The character corners below subtract the mesh position but do not divide by the
            // scale, so they fit only a mesh of scale 1.
            if (withCharacters && !unitScale) {
                TavoDebug::LogWarning("Cannot create evasion Polygons inside NavMesh '" + meshName +
                                          "' because it has a non-unit scale.",
                                      &navMesh);
            } else if (withCharacters) {
                StateHandler* handler = KickStarter::stateHandler();
                const auto directions = PolygonEngineEvasionDirections(navMesh.characterEvasionPoints);
                if (handler) {
                    handler->Characters().ForEach([&](IChar& each) {
                        // Only a character that is also a component can be compared with the
                        // asking one and searched for a collider. The asking character is left
                        // out, or its path would start inside its own hole.
                        auto* component = dynamic_cast<Engine::Component*>(&each);
                        if (!component || component == character)
                            return;
                        auto* circle = component->GetComponent<Engine::CircleCollider2D>();
                        if (!circle || !circle->IsActiveAndEnabled())
                            return;
                        const auto* agent = dynamic_cast<const INavigationAgent*>(&each);
                        // A character that is no INavigationAgent cannot report movement and so
                        // counts as stationary. With AllCharacters the walking ones become holes
                        // too.
                        if (navMesh.characterEvasion == CharacterEvasion::OnlyStationaryCharacters && agent &&
                            agent->IsMovingAlongPath()) {
                            return;
                        }
                        const Engine::Shape2D& shape = circle->GetWorldShape();
                        // Only the circle's centre is tested here, whereas a listed hole needs all
                        // its corners inside.
                        if (!Engine::Geometry2D::PointInPolygon(shape.center, outer))
                            return;
                        std::vector<Engine::Vector2> corners;
                        for (const Engine::Vector2& dir : directions) {
                            // The Y scale flattens or stretches the hole. With the mesh at (1, 0),
                            // a circle at (3, 2) of radius 0.5 and a Y scale of 0.5, direction n
                            // gives (2, 2.25) and e gives (2.5, 2).
                            corners.push_back({shape.center.x + dir.x * shape.radius - meshPosition.x,
                                               shape.center.y +
                                                   dir.y * shape.radius * navMesh.characterEvasionYScale -
                                                   meshPosition.y});
                        }
                        extra.push_back(std::move(corners));
                        circle->SetTrigger(true);
                    });
                }
            }
            // Path 0 stays the boundary and the holes follow from 1. The count is set first so
            // that each index exists when SetPath fills it.
            polygon.SetPathCount(1 + extra.size());
            for (std::size_t h = 0; h < extra.size(); ++h)
                polygon.SetPath(1 + h, std::move(extra[h]));
        }
        // Read again after the holes were written, so the first polygon's paths include them. The
        // crossing check looks within one path at a time, and one warning per polygon is enough.
        const Engine::Geometry2D::Paths& paths = polygon.GetWorldShape().paths;
        for (const auto& path : paths) {
            if (PolygonEngineEdgesCross(path)) {
                TavoDebug::LogWarning("NavMesh " + meshName + ": polygon " + std::to_string(i) +
                                          " has edges that cross each other; paths over it may be wrong.",
                                      &navMesh);
                break;
            }
        }
        world.push_back(paths);
    }
    return world;
}

// The cache follows the mesh's evasion setting, not withCharacters. With evasion on, each
// GetPointsArray call rebuilds, so a cache made in between would be thrown away.
void NavigationEngine_PolygonCollider::Rebuild(NavigationMesh& navMesh, const Engine::Component* character,
                                               bool withCharacters) {
    const bool useCache = navMesh.characterEvasion == CharacterEvasion::None;
    finder_.SetPolygons(BuildPolygons(navMesh, character, withCharacters), navMesh.SearchRadius(), useCache);
    builtFor_ = Engine::Handle<NavigationMesh>(&navMesh);
    builtWithCharacters_ = withCharacters;
}

// Leaves characters out whatever the evasion setting; GetPointsArray adds them at query time, when
// the asking character is known.
void NavigationEngine_PolygonCollider::ResetHoles(NavigationMesh* navMesh) {
    if (!navMesh)
        return;
    Rebuild(*navMesh, nullptr, false);
    if (navMesh->characterEvasion != CharacterEvasion::None) {
        TavoDebug::Log(
            "The NavMesh's 'Character evasion' setting should be set to 'None' for best performance on "
            "mobile devices.",
            navMesh);
    }
}

std::vector<Engine::Vector3> NavigationEngine_PolygonCollider::GetPointsArray(
    const Engine::Vector3& startPosition, const Engine::Vector3& targetPosition,
    const Engine::Component* character) {
    NavigationMesh* mesh = SceneMesh();
    if (!mesh || !KickStarter::sceneSettings())
        return {targetPosition};
    const bool withCharacters = mesh->characterEvasion != CharacterEvasion::None;
    // Characters move, so evasion forces a rebuild on each query. builtWithCharacters_ covers
    // evasion being switched off: the next query rebuilds once to clear the character holes, and
    // later ones reuse the result. When nothing is rebuilt, the radius is still refreshed so that
    // a changed accuracy takes effect.
    if (builtFor_.Get() != mesh || withCharacters || builtWithCharacters_)
        Rebuild(*mesh, character, withCharacters);
    else
        finder_.SetSearchRadius(mesh->SearchRadius());
    if (finder_.IsEmpty())
        return {targetPosition};

    const Engine::Vector2 start{startPosition.x, startPosition.y};
    const Engine::Vector2 target{targetPosition.x, targetPosition.y};
    const PolygonPathFinder::Result result = finder_.FindPath(start, target);
    // Straight and NoSpanningTree return the target unchanged, with its own z; the other two
    // outcomes go on to the point list below.
    switch (result.outcome) {
        case PolygonPathFinder::Outcome::Straight:
            return {targetPosition};
        case PolygonPathFinder::Outcome::NoSpanningTree:
            TavoDebug::LogWarning("Pathfinding error - cannot build spanning tree from " +
                                  PolygonEngineVectorText(result.snappedStart) + " to " +
                                  PolygonEngineVectorText(result.snappedTarget));
            return {targetPosition};
        // Logged but not replaced by the target: the caller gets whatever result.points holds.
        case PolygonPathFinder::Outcome::EmptyChain:
            TavoDebug::LogError("Error attempting to pathfind to point " + PolygonEngineVectorText(target) +
                                " corrected = " + PolygonEngineVectorText(result.snappedTarget));
            break;
        case PolygonPathFinder::Outcome::Path:
            break;
    }
    std::vector<Engine::Vector3> points;
    points.reserve(result.points.size());
    // The finder works in x and y only, so the whole path takes the start's z.
    for (const Engine::Vector2& point : result.points)
        points.push_back({point.x, point.y, startPosition.z});
    return points;
}

Engine::Vector3 NavigationEngine_PolygonCollider::GetPointNear(const Engine::Vector3& point,
                                                               float minDistance, float maxDistance) {
    NavigationMesh* mesh = SceneMesh();
    if (!mesh)
        return point;
    // Only a different mesh causes a rebuild here; otherwise the polygons of the last build are
    // used, with any character holes it had.
    if (builtFor_.Get() != mesh)
        Rebuild(*mesh, nullptr, false);
    const Engine::Vector2 found =
        finder_.GetPointNear({point.x, point.y}, minDistance, maxDistance, Engine::Random::Global());
    // The depth of the given point is kept, as the search is flat.
    return {found.x, found.y, point.z};
}

}  // namespace Tavo
