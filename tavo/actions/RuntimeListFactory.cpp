/*
 * Makes the named scene object that carries one run of an asset. It prefers the stored template
 * and repairs or replaces it when the component or the template itself is missing, logging a
 * warning each time.
 */
#include "tavo/actions/RuntimeListFactory.h"

#include "engine/core/World.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/SceneTemplate.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/RuntimeActionList.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

namespace {

constexpr const char* kTemplateName = "RuntimeActionList";

Engine::SceneObject* InstantiateTemplate() {
    Engine::ContentStore* store = ResourceStore();
    // A missing store and a missing template both give nullptr, which sends the caller to the
    // plain-object fallback.
    if (!store || !store->Exists(kTemplateName))
        return nullptr;
    return store->InstantiateTemplate(kTemplateName);
}

}  // namespace

RuntimeActionList* MakeRuntimeList(const ActionListAsset& asset, int n) {
    Engine::SceneObject* object = InstantiateTemplate();
    RuntimeActionList* copy = object ? object->GetComponent<RuntimeActionList>() : nullptr;
    if (object && !copy) {
        TavoDebug::LogWarning(std::string("The template '") + kTemplateName +
                              "' has no RuntimeActionList component; one is added.");
        copy = object->AddComponent<RuntimeActionList>();
    }
    if (!object) {
        TavoDebug::LogWarning(std::string("The template '") + kTemplateName +
                              "' was not found; the run of an asset is made without it.");
        object = Engine::World::Instance().CreateObject(kTemplateName);
        // Should object creation fail too, copy stays nullptr and the naming below is passed over.
        copy = object ? object->AddComponent<RuntimeActionList>() : nullptr;
    }
    if (object)
        object->SetName(n > 0 ? asset.GetName() + " " + std::to_string(n) : asset.GetName());
    return copy;
}

}  // namespace Tavo
