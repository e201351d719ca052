/*
 * Finds scene objects by their saved integer ID along two routes. One walks a scene's object tree
 * and needs no registration, which is how the content store resolves references. The other scans
 * the registry that components enter and leave through the state handler as they are enabled and
 * disabled.
 */
#include "tavo/kernel/ConstantID.h"

#include "engine/core/World.h"
#include "engine/scene/ContentStore.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/kernel/services/SaveServices.h"

namespace Tavo {

namespace {

// Depth first, with an object tested before its children, so when an ID is duplicated the first
// holder in hierarchy order wins.
Engine::SceneObject* FindBelow(Engine::SceneObject& object, int value) {
    if (auto* id = object.GetComponent<ConstantID>(); id && id->constantID == value)
        return &object;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        if (Engine::SceneObject* found = FindBelow(*object.GetChild(i), value))
            return found;
    }
    return nullptr;
}

}  // namespace

void ConstantID::OnEnable() {
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->Register(this);
}

// Covers a component whose OnEnable ran while KickStarter had no state handler and so registered
// nothing.
void ConstantID::Start() {
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->Register(this);
}

void ConstantID::OnDisable() {
    if (StateHandler* stateHandler = KickStarter::stateHandler())
        stateHandler->Unregister(this);
}

void ConstantID::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("constantID", constantID);
    v.Field("retainInPrefab", retainInPrefab);
    v.Field("autoManual", autoManual);
}

Engine::SceneObject* ConstantID::FindInScene(int value, const Engine::Scene& scene) {
    if (value == 0)
        return nullptr;
    for (std::size_t i = 0; i < scene.GetRootCount(); ++i) {
        if (Engine::SceneObject* found = FindBelow(*scene.GetRoot(i), value))
            return found;
    }
    return nullptr;
}

void InstallConstantIdResolver(Engine::ContentStore& store) {
    store.SetConstantIdResolver([](std::int64_t id, Engine::Scene& scene) -> Engine::SceneObject* {
        // The range test must come before the narrowing cast: 4294967301 would otherwise wrap to 5
        // and resolve to an unrelated object.
        if (id < INT32_MIN || id > INT32_MAX)
            return nullptr;
        return ConstantID::FindInScene(static_cast<int>(id), scene);
    });
}

ConstantID* ConstantIDManager::GetConstantID(int value, bool prioritisePersistentOrMainScene) const {
    if (value == 0)
        return nullptr;
    const std::vector<ConstantID*> matches = Matches(value);
    // Priority only reorders the choice: if no match is persistent or in the active scene, the
    // first match is still returned below.
    if (prioritisePersistentOrMainScene && SubScenesAreOpen()) {
        for (ConstantID* id : matches) {
            if (IsPersistentOrInActiveScene(*id))
                return id;
        }
    }
    return matches.empty() ? nullptr : matches.front();
}

std::vector<ConstantID*> ConstantIDManager::Matches(int value) const {
    std::vector<ConstantID*> result;
    if (value == 0)
        return result;
    for (ConstantID* id : constantIDs_.Items()) {
        if (id->constantID == value)
            result.push_back(id);
    }
    return result;
}

bool ConstantIDManager::SubScenesAreOpen() {
    // With no scene changer the answer is false, so lookups skip the priority pass and treat the
    // game as having a single scene.
    const ISceneChanger* sceneChanger = KickStarter::sceneChanger<ISceneChanger>();
    return sceneChanger && sceneChanger->SubScenesAreOpen();
}

bool ConstantIDManager::IsPersistentOrInActiveScene(const ConstantID& id) {
    const Engine::SceneObject& object = id.GetSceneObject();
    return object.SurvivesSceneChanges() || object.GetScene() == Engine::World::Instance().GetActiveScene();
}

bool ConstantIDManager::IsPlayerOrInsideOne(const Engine::SceneObject& object) {
    return object.GetComponentInParent<IPlayer>() != nullptr;
}

}  // namespace Tavo
