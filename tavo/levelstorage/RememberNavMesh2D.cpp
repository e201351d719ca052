/*
 * Turns the collider handles that cut holes in a navigation mesh into a list of constant IDs, and
 * back. Saving writes one ID for each hole whose object has one. Loading looks the IDs up in the
 * scene of this object, gathers the colliders found in a separate list, and only then hands that
 * list to the mesh and calls ResetHoles.
 */
#include "tavo/levelstorage/RememberNavMesh2D.h"

#include <vector>

#include "engine/physics2d/PolygonCollider2D.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/levelstorage/RememberArrays.h"
#include "tavo/navigation/NavigationMesh.h"

namespace Tavo {

namespace {

// A missing ConstantID and one still at 0 give the same answer, so the caller needs a single test
// for "cannot be found again".
int NavHoleConstantID(const Engine::SceneObject& object) {
    const ConstantID* id = object.GetComponent<ConstantID>();
    return id ? id->constantID : 0;
}

}  // namespace

std::string RememberNavMesh2D::SaveData() {
    RememberRecord record = NewRecord();
    std::vector<int> linkedIDs;
    if (const NavigationMesh* mesh = GetComponent<NavigationMesh>()) {
        for (const Engine::Handle<Engine::PolygonCollider2D>& hole : mesh->polygonColliderHoles) {
            const Engine::PolygonCollider2D* collider = hole.Get();
            if (!collider)
                continue;
            const int id = NavHoleConstantID(collider->GetSceneObject());
            if (id == 0) {
                TavoDebug::LogWarning("Cannot save " + GetSceneObject().GetName() + "'s holes because " +
                                          collider->GetSceneObject().GetName() + " has no Constant ID!",
                                      this);
                continue;
            }
            linkedIDs.push_back(id);
        }
    }
    // Written even without a mesh or holes, since LoadData refuses a record whose _linkedIDs is
    // not a text.
    record.Set("_linkedIDs", ArrayToString(linkedIDs));
    return record.Text();
}

void RememberNavMesh2D::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record = ReadRecord(stringData, "NavMesh2DData", {"_linkedIDs"});
    NavigationMesh* mesh = GetComponent<NavigationMesh>();
    std::string text;
    if (!record || !mesh)
        return;
    if (!record->Get("_linkedIDs", text)) {
        WarnRecordProblem("NavMesh2DData", "holds _linkedIDs that are not a text, so it was not loaded");
        return;
    }
    const Engine::Scene* scene = GetSceneObject().GetScene();
    std::vector<Engine::Handle<Engine::PolygonCollider2D>> holes;
    for (int id : StringToIntArray(text)) {
        Engine::SceneObject* object = scene ? ConstantID::FindInScene(id, *scene) : nullptr;
        Engine::PolygonCollider2D* collider =
            object ? object->GetComponent<Engine::PolygonCollider2D>() : nullptr;
        if (!collider) {
            WarnRecordProblem("NavMesh2DData",
                              "names the hole " + std::to_string(id) +
                                  ", which is not a polygon collider in its scene; it is skipped");
            continue;
        }
        holes.emplace_back(collider);
    }
    // The early returns above leave the mesh's holes as they were. From here the list is replaced
    // whole, so a hole added since the save is dropped; ResetHoles follows so that the rebuild
    // sees the new list.
    mesh->polygonColliderHoles = std::move(holes);
    mesh->ResetHoles();
}

}  // namespace Tavo
