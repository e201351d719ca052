/*
 * Brings the RememberTransforms of a scene in line with its stored transform list.
 * UnloadTransformData first takes stock of the transforms present, removes those that should no
 * longer be there, and then walks the records, loading each into its transform or into a new copy
 * made by PresenceBringBack. Templates are recognised from their JSON by PresenceTemplateID,
 * without being instantiated. The order matters: transforms made in the second pass are not in the
 * list that the first pass checks.
 */
#include "tavo/levelstorage/TransformPresence.h"

#include <unordered_map>

#include "engine/core/World.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/serial/Json.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/scenes/SceneChanger.h"

namespace Tavo {

namespace {

// Goes through the state handler's ConstantIDs and keeps the RememberTransforms whose object lies
// in this very scene. Without a state handler the result is empty.
std::vector<RememberTransform*> PresenceTransformsIn(const Engine::Scene& scene) {
    std::vector<RememberTransform*> found;
    if (StateHandler* stateHandler = KickStarter::stateHandler()) {
        for (ConstantID* id : stateHandler->GetConstantIDManager().ConstantIDs().Items()) {
            auto* transform = dynamic_cast<RememberTransform*>(id);
            if (transform && transform->GetSceneObject().GetScene() == &scene)
                found.push_back(transform);
        }
    }
    return found;
}

// The ID of the template's own RememberTransform, read from its stored JSON; 0 when it has none.
int PresenceTemplateID(const Engine::SceneTemplate& sceneTemplate) {
    const Engine::Json& root = sceneTemplate.RootJson();
    const auto components = root.find("components");
    if (components == root.end() || !components->is_array())
        return 0;
    for (const Engine::Json& component : *components) {
        if (component.is_object() && component.value("type", std::string()) == "RememberTransform") {
            const auto id = component.find("constantID");
            // The first RememberTransform settles the answer, even when its ID is missing or not a
            // whole number, which gives 0.
            return id != component.end() && id->is_number_integer() ? id->get<int>() : 0;
        }
    }
    return 0;
}

RememberTransform* PresenceBringBack(const TransformData& data, Engine::Scene& scene) {
    Engine::ContentStore* store = ResourceStore();
    if (!store)
        return nullptr;
    std::vector<Engine::SceneTemplate*> templates =
        store->LoadAll<Engine::SceneTemplate>("SaveableData/Prefabs");
    // Tried only when the first search yields nothing at all; a list without a matching template
    // ends in the warning below.
    if (templates.empty())
        templates = store->LoadAll<Engine::SceneTemplate>("");
    // With linkedPrefabID 40 and objectID 7, template 40 is searched for and the copy's
    // ConstantIDs are then set to 7, so that it can be matched to its record as object 7. With
    // linkedPrefabID 0 the template itself must carry ID 7, and the copy's IDs stay as they are.
    const int wanted = data.linkedPrefabID != 0 ? data.linkedPrefabID : data.objectID;
    for (Engine::SceneTemplate* candidate : templates) {
        if (PresenceTemplateID(*candidate) != wanted)
            continue;
        Engine::SceneObject* copy = store->InstantiateTemplate(*candidate, &scene);
        if (!copy)
            return nullptr;
        copy->SetName(candidate->RootName());
        if (data.linkedPrefabID != 0) {
            std::vector<ConstantID*> ids;
            copy->GetComponentsInChildren(ids, true);
            for (ConstantID* id : ids)
                id->constantID = data.objectID;
        }
        return copy->GetComponent<RememberTransform>();
    }
    TavoDebug::LogWarning("Could not find a template with the Constant ID " + std::to_string(wanted) +
                          " to bring back object " + std::to_string(data.objectID) +
                          " - is it placed in a resource folder?");
    return nullptr;
}

}  // namespace

void UnloadTransformData(const std::vector<TransformData>& allTransformData, Engine::Scene& scene) {
    const std::vector<RememberTransform*> present = PresenceTransformsIn(scene);
    // The maps point into the given list and at the present transforms; emplace keeps the first
    // entry for a repeated ID.
    std::unordered_map<int, const TransformData*> records;
    for (const TransformData& data : allTransformData)
        records.emplace(data.objectID, &data);
    std::unordered_map<int, RememberTransform*> byID;
    for (RememberTransform* transform : present)
        byID.emplace(transform->constantID, transform);
    SceneChanger* changer = KickStarter::sceneChanger();
    for (RememberTransform* transform : present) {
        if (!transform->saveScenePresence)
            continue;
        const auto record = records.find(transform->constantID);
        if (record == records.end() || record->second->savePrevented) {
            if (changer)
                changer->ScheduleForDeletion(&transform->GetSceneObject());
            else
                Engine::World::Instance().Destroy(&transform->GetSceneObject());
        }
    }
    for (const TransformData& data : allTransformData) {
        const auto found = byID.find(data.objectID);
        RememberTransform* target = found != byID.end() ? found->second : nullptr;
        // A save-prevented record does not create an object, even if it asks for bring-back.
        if (!target && data.bringBack && !data.savePrevented)
            target = PresenceBringBack(data, scene);
        if (target)
            target->LoadTransformData(data);
    }
}

}  // namespace Tavo
