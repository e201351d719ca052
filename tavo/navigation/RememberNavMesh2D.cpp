/*
 * Saves a navigation mesh's holes as a list of constant IDs and turns those IDs back into
 * colliders on loading. SaveData and LoadData share the "_linkedIDs" key, which must stay the same
 * in both. The mesh is looked up on the same object on each call.
 */
#include "tavo/navigation/RememberNavMesh2D.h"

#include <vector>

#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/levelstorage/RememberArrays.h"
#include "tavo/navigation/NavigationMesh.h"

namespace Tavo {

std::string RememberNavMesh2D::SaveData() {
    RememberRecord record = NewRecord();
    std::vector<int> ids;
    if (const auto* mesh = GetComponent<NavigationMesh>()) {
        for (const auto& hole : mesh->polygonColliderHoles) {
            // A hole whose collider is gone is skipped without a warning.
            const Engine::PolygonCollider2D* collider = hole.Get();
            if (!collider)
                continue;
            const auto* id = collider->GetSceneObject().GetComponent<ConstantID>();
            // An ID of 0 counts as having none.
            if (!id || id->constantID == 0) {
                TavoDebug::LogWarning("Cannot save " + GetSceneObject().GetName() + "'s holes because " +
                                          collider->GetSceneObject().GetName() + " has no Constant ID!",
                                      this);
                continue;
            }
            ids.push_back(id->constantID);
        }
    }
    // Written even without a mesh or holes, so the record then carries an empty list.
    record.Set("_linkedIDs", ArrayToString(ids));
    return record.Text();
}

void RememberNavMesh2D::LoadData(const std::string& stringData) {
    const std::optional<RememberRecord> record = ReadRecord(stringData, "NavMesh2DData", {"_linkedIDs"});
    auto* mesh = GetComponent<NavigationMesh>();
    std::string text;
    // Without a readable record, a mesh or the key, the mesh keeps its present holes.
    if (!record || !mesh || !record->Get("_linkedIDs", text))
        return;
    StateHandler* handler = KickStarter::stateHandler();
    std::vector<Engine::Handle<Engine::PolygonCollider2D>> holes;
    for (int id : StringToIntArray(text)) {
        Engine::PolygonCollider2D* hole =
            handler ? handler->GetConstantIDManager().GetComponent<Engine::PolygonCollider2D>(id, true)
                    : nullptr;
        if (!hole) {
            TavoDebug::LogWarning("The saved holes of " + GetSceneObject().GetName() +
                                      " name the object with Constant ID " + std::to_string(id) +
                                      ", which this scene does not have; it is left out.",
                                  this);
            continue;
        }
        holes.emplace_back(hole);
    }
    // The list is replaced whole, after all IDs are resolved, and before ResetHoles so that the
    // rebuild sees the new holes.
    mesh->polygonColliderHoles = std::move(holes);
    mesh->ResetHoles();
}

}  // namespace Tavo
