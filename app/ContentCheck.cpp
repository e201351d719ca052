/*
 * Checks one content folder and gathers the problems in a single error list. CheckContentFolder
 * registers the engine and framework types, then hands the folder to the content checker with two
 * callbacks: one equips the store with a resolver and loaders, the other, InspectBuiltContent,
 * looks at the built objects for manager, action list and menu problems. The checks that need only
 * the folder or the project follow and add to the same list.
 */
#include "app/ContentCheck.h"

#include "app/ManagerCheck.h"
#include "backends/sdl/SdlServices.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/World.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "engine/input/NamedInputs.h"
#include "engine/platform/PlatformHooks.h"
#include "engine/render/PictureLoader.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene/ContentChecker.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/Project.h"
#include "tavo/TavoTypes.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ActionListAsset.h"
#include "tavo/actions/ListCycleCheck.h"
#include "tavo/conversations/DialogueContentCheck.h"
#include "tavo/hotspots/HotspotContentCheck.h"
#include "tavo/inventory/InventoryContentCheck.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/References.h"
#include "tavo/menus/MenuContentCheck.h"
#include "tavo/scenes/SceneContentCheck.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/VariablesManager.h"

namespace App {
namespace {

// Walks up the parents and puts each name in front, so Door below Hall below House gives
// "House/Hall/Door".
std::string ObjectPath(const Engine::SceneObject& object) {
    std::string path = object.GetName();
    for (const Engine::SceneObject* parent = object.GetParent(); parent; parent = parent->GetParent())
        path = parent->GetName() + "/" + path;
    return path;
}

// Every list of the content: the assets below resources/, and the lists on objects of the built scenes
// and templates.
std::vector<Tavo::CheckedList> ContentLists(Engine::ContentStore& store, Engine::World& built) {
    // The entries hold pointers into the assets and components, not copies of the actions, so they
    // are valid only while those assets and objects live.
    std::vector<Tavo::CheckedList> lists;
    for (const Tavo::ActionListAsset* asset : store.LoadAll<Tavo::ActionListAsset>("")) {
        // The first file of the resource is the one reported; when the store lists none, the
        // resource name takes its place.
        const auto files = store.Files(asset->GetResourceName());
        lists.push_back({asset->GetResourceName(),
                         files.empty() ? asset->GetResourceName() : files.front().path.generic_string(),
                         &asset->actions, asset, nullptr, false});
    }
    built.ForEachObject(
        [&lists](Engine::SceneObject& object) {
            std::vector<Tavo::ActionList*> found;
            object.GetComponents(found);
            for (const Tavo::ActionList* list : found) {
                const Engine::Scene* scene = object.GetScene();
                // A list on the object Door in the scene Hall is labelled "Hall: Door". An object
                // that belongs to no scene gets its bare path and an empty file name.
                lists.push_back({(scene ? scene->GetName() + ": " : std::string()) + ObjectPath(object),
                                 scene ? scene->GetPath() : std::string(), &list->actions, nullptr, list,
                                 list->triggerTime > 0.0f});
            }
            return true;
        },
        true);
    return lists;
}

// Global variables' types from the variables manager that "References" names.
Tavo::VariableTypeLookup GlobalVariableTypes(Engine::ContentStore& store) {
    const Tavo::References* references =
        store.Exists("References") ? store.Load<Tavo::References>("References") : nullptr;
    // The cast gives null when the asset in the variables slot is of another type, which the
    // lookup treats like a missing manager.
    const auto* manager =
        references
            ? dynamic_cast<const Tavo::VariablesManager*>(references->Get(Tavo::ManagerKind::Variables))
            : nullptr;
    // The returned function keeps only the manager pointer, so it must not be called once the
    // manager is gone. It answers nullopt for a location other than Global, an unknown id or a
    // missing manager.
    return [manager](Tavo::VariableLocation location, int id) -> std::optional<Tavo::VariableType> {
        if (!manager || location != Tavo::VariableLocation::Global)
            return std::nullopt;
        const Tavo::GVar* variable = manager->GetVariable(id);
        return variable ? std::optional<Tavo::VariableType>(variable->type) : std::nullopt;
    };
}

void InspectBuiltContent(Engine::ContentStore& store, Engine::World& built, Engine::ContentErrors& errors) {
    // Content that does not use the framework is not asked for managers, so it passes without a
    // "References" resource.
    if (UsesFramework(store, built)) {
        const std::string file =
            (store.GetProject().ContentFolder() / "resources" / "References.json").generic_string();
        for (const std::string& problem : ManagerProblems(store))
            errors.Add(file, "", problem);
    }
    // This runs even after manager problems were reported: without a variables manager the lookup
    // just answers nullopt.
    Tavo::CheckListCycles(ContentLists(store, built), GlobalVariableTypes(store), errors);
    Tavo::CheckMenuContent(store, built, errors);
}

}  // namespace

Engine::ContentErrors CheckContentFolder(const std::filesystem::path& folder) {
    Engine::RegisterEngineTypes(Engine::TypeRegistry::Global());
    Tavo::RegisterTavoTypes(Engine::TypeRegistry::Global());
    // Pictures are decoded as the game would, so an unreadable one is reported too.
    Engine::SdlServices desktop;
    // Declared after the services it is given, so it is destroyed before them.
    const Engine::ScopedPlatformHooks hooks(desktop);
    Engine::ContentErrors errors = Engine::ContentChecker::Check(
        folder, Engine::TypeRegistry::Global(),
        [](Engine::ContentStore& store) {
            Tavo::InstallConstantIdResolver(store);
            Engine::RegisterPictureLoader(store);
            Engine::RegisterAudioClipLoader(store);
        },
        InspectBuiltContent);
    // The input module owns the format of the "inputs" section, so it checks it.
    Engine::ContentErrors projectErrors;
    // Problems met by this load stay in projectErrors and do not reach the returned list; the
    // project is loaded here for its inputs section and for the scene check.
    const Engine::Project project = Engine::Project::Load(folder, projectErrors);
    Engine::NamedInputs::Load(project.InputsJson(), (folder / "project.json").string(), "/inputs", errors);
    Tavo::CheckInventoryContent(folder, errors);
    Tavo::CheckSceneContent(folder, project, errors);
    Tavo::CheckHotspotContent(folder, errors);
    Tavo::CheckDialogueContent(folder, errors);
    return errors;
}

}  // namespace App
