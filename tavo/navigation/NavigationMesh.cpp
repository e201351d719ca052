/*
 * Holds a 2D scene's walkable area and its settings, and passes changes on to the scene's engine.
 * The mesh does no path-finding itself: TurnOn, TurnOff and ResetHoles look up the current engine
 * and do nothing when there is none. AddHole and RemoveHole edit the list first and then call
 * ResetHoles, because the engine reads the list while rebuilding.
 */
#include "tavo/navigation/NavigationMesh.h"

#include <algorithm>
#include <typeindex>

#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/navigation/NavigationEngine.h"
#include "tavo/navigation/NavigationManager.h"

namespace Tavo {
namespace {

NavigationEngine* NavMeshSceneEngine() {
    NavigationManager* manager = KickStarter::navigationManager();
    return manager ? manager->navigationEngine.get() : nullptr;
}

// Compares the registered name of each component's actual type, so a component of a derived type
// with another name does not match, and unregistered types are passed over.
bool NavMeshHasComponentNamed(const Engine::SceneObject& object, std::string_view name) {
    std::vector<Engine::Component*> components;
    object.GetComponents(components);
    for (Engine::Component* component : components) {
        const Engine::TypeInfo* info =
            Engine::TypeRegistry::Global().Find(std::type_index(typeid(*component)));
        if (info && info->Name() == name)
            return true;
    }
    return false;
}

}  // namespace

std::vector<Engine::PolygonCollider2D*> NavigationMesh::PolygonCollider2Ds() const {
    std::vector<Engine::PolygonCollider2D*> polygons;
    GetSceneObject().GetComponents(polygons);
    return polygons;
}

// Higher accuracy means a smaller radius: 0 gives 0.1, 0.5 gives 0.06 and 1 gives 0.02. An
// accuracy of 3 is clamped and also gives 0.02.
float NavigationMesh::SearchRadius() const {
    return 0.1f - 0.08f * std::clamp(accuracy, 0.0f, 1.0f);
}

void NavigationMesh::TurnOn() {
    if (NavigationEngine* engine = NavMeshSceneEngine()) {
        engine->TurnOn(this);
        engine->ResetHoles(this);
    }
}

void NavigationMesh::TurnOff() {
    if (NavigationEngine* engine = NavMeshSceneEngine())
        engine->TurnOff(this);
}

// Ignores null and a hole already listed, in which case nothing is rebuilt. The missing-component
// warning comes last and does not undo the change.
void NavigationMesh::AddHole(Engine::PolygonCollider2D* newHole) {
    if (!newHole)
        return;
    const Engine::Handle<Engine::PolygonCollider2D> handle(newHole);
    if (std::find(polygonColliderHoles.begin(), polygonColliderHoles.end(), handle) !=
        polygonColliderHoles.end())
        return;
    polygonColliderHoles.push_back(handle);
    ResetHoles();
    if (!NavMeshHasComponentNamed(GetSceneObject(), "RememberNavMesh2D")) {
        TavoDebug::LogWarning("Changes to " + GetSceneObject().GetName() +
                                  "'s holes will not be saved because it has no RememberNavMesh2D script",
                              this);
    }
}

void NavigationMesh::RemoveHole(Engine::PolygonCollider2D* oldHole) {
    const auto found = std::find(polygonColliderHoles.begin(), polygonColliderHoles.end(),
                                 Engine::Handle<Engine::PolygonCollider2D>(oldHole));
    // A null argument removes nothing, even if the list holds an empty handle that would match it.
    if (!oldHole || found == polygonColliderHoles.end())
        return;
    polygonColliderHoles.erase(found);
    ResetHoles();
}

void NavigationMesh::ResetHoles() {
    if (NavigationEngine* engine = NavMeshSceneEngine())
        engine->ResetHoles(this);
}

// The base class's fields come first. The strings are the names the visitor sees, so renaming a
// member should leave its string alone.
void NavigationMesh::VisitFields(Engine::FieldVisitor& v) {
    NavMeshBase::VisitFields(v);
    v.Field("polygonColliderHoles", polygonColliderHoles);
    v.Field("characterEvasion", characterEvasion);
    v.Field("characterEvasionPoints", characterEvasionPoints);
    v.Field("characterEvasionYScale", characterEvasionYScale);
    v.Field("accuracy", accuracy);
    v.Field("gizmoColour", gizmoColour);
    v.Field("upDirection", upDirection);
}

}  // namespace Tavo
