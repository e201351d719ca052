/*
 * Finds and caches the framework's shared objects, and uses them to start, restart and switch the
 * game on or off. One process-wide set of handles holds the managers, services, cameras, player
 * and the two holder objects. Services come from either the persistent engine, which is kept
 * between scenes, or the game engine of the current scene. Initialise empties the handles, fixes
 * both holders, settles the player and then prepares camera, input, variables and navigation. That
 * order matters, because each step reads services through handles that the earlier ones have
 * filled.
 */
#include "tavo/kernel/KickStarter.h"

#include <array>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/ContentStore.h"
#include "engine/scene/SceneTemplate.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/CameraServices.h"
#include "tavo/kernel/services/CharacterServices.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/kernel/services/InventoryServices.h"
#include "tavo/kernel/services/SaveServices.h"
#include "tavo/kernel/services/VariableServices.h"

namespace Tavo {

namespace {

constexpr int kServiceCount = static_cast<int>(KickStarter::ServiceSlot::Count);
// The slot order is a contract: slots before menuSystem live on the persistent engine, the rest on
// the scene's game engine. By the name table in FindSlotService that puts slots 0 to 11 on the
// first and 12 to 25 on the second.
constexpr int kFirstSceneSlot = static_cast<int>(KickStarter::ServiceSlot::menuSystem);

// What a search for the main camera found nothing in: the scenes open (their identities and root
// counts) and the enabled cameras. While all are the same, the search is not repeated.
struct MainCameraMiss {
    // False means that no failed search is recorded. A fresh fingerprint has true here, so a
    // default one cannot equal it and the next read searches.
    bool valid = false;
    std::uint64_t scenes = 0;
    std::uint64_t cameras = 0;

    bool operator==(const MainCameraMiss&) const = default;
};

// The running hash is mixed into the new value, so the result depends on the order of the values
// as well as on the values themselves.
std::uint64_t MixForMainCameraMiss(std::uint64_t hash, std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ull + hash;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

// Walks no hierarchy: it reads only scene ids, root counts and camera creation numbers, which
// keeps it far cheaper than the search it guards.
MainCameraMiss MainCameraMissNow() {
    MainCameraMiss now{true, 0, 0};
    const Engine::World& world = Engine::World::Instance();
    for (std::size_t i = 0; i < world.GetSceneCount(); ++i) {
        const Engine::Scene* scene = world.GetSceneAt(i);
        now.scenes = MixForMainCameraMiss(now.scenes, static_cast<std::uint64_t>(scene->GetInstanceId()));
        now.scenes = MixForMainCameraMiss(now.scenes, scene->GetRootCount());
    }
    // The scene of surviving objects is counted on its own, so a new root there changes the
    // fingerprint as well.
    const Engine::Scene& survivors = world.GetSurvivorsScene();
    now.scenes = MixForMainCameraMiss(now.scenes, survivors.GetRootCount());
    for (const Engine::Camera* camera : Engine::Camera::AllCameras())
        now.cameras = MixForMainCameraMiss(now.cameras, camera->GetCreationSequence());
    return now;
}

// Shared by all KickStarter instances. The slots hold handles rather than raw pointers, and
// readers treat a null from Get as an empty slot to be filled again or reported as absent.
struct Slots {
    std::array<Engine::Handle<Engine::Asset>, kManagerCount> managers;
    std::array<Engine::Handle<Engine::Component>, kServiceCount> services;
    Engine::Handle<Engine::Component> mainCamera;
    MainCameraMiss mainCameraMiss;
    Engine::Handle<Engine::Camera> cameraMain;
    Engine::Handle<Engine::Component> player;
    Engine::Handle<Engine::SceneObject> persistentEngine;
    Engine::Handle<Engine::SceneObject> gameEngine;
};

// Built on the first call, so the slots exist whenever code first asks for them, whatever the
// order of static initialisation.
Slots& State() {
    static Slots slots;
    return slots;
}

// Moving to a scene, marking as surviving and destroying are all applied to the top of a
// hierarchy, so callers go through here first. An object without a parent is its own root.
Engine::SceneObject& RootOf(Engine::SceneObject& object) {
    Engine::SceneObject* root = &object;
    while (root->GetParent())
        root = root->GetParent();
    return *root;
}

// The first KickStarter on an object of the active scene that is active in the hierarchy.
KickStarter* FindActiveSceneKickStarter() {
    Engine::Scene* scene = Engine::World::Instance().GetActiveScene();
    if (!scene)
        return nullptr;
    for (std::size_t i = 0; i < scene->GetRootCount(); ++i) {
        Engine::SceneObject* root = scene->GetRoot(i);
        // Nothing below an inactive root can be active in the hierarchy, so the whole branch is
        // skipped.
        if (!root->IsActiveInHierarchy())
            continue;
        if (auto* found = root->GetComponentInChildren<KickStarter>())
            return found;
    }
    return nullptr;
}

// Each failure, including a standard exception thrown while loading or instantiating, is logged
// and ends in null, so the caller has a single case to handle.
Engine::SceneObject* CreatePersistentEngine() {
    const char* const templateName = "PersistentEngine";
    Engine::ContentStore* store = ResourceStore();
    if (!store) {
        TavoDebug::LogError(
            "Creating the PersistentEngine failed: no content is open to load the template from.");
        return nullptr;
    }
    try {
        auto* persistentTemplate = store->Load<Engine::SceneTemplate>(templateName);
        if (!persistentTemplate) {
            TavoDebug::LogError(std::string("Creating the PersistentEngine failed: the template '") +
                                templateName + "' could not be loaded.");
            return nullptr;
        }
        Engine::SceneObject* instance = store->InstantiateTemplate(*persistentTemplate);
        if (!instance) {
            TavoDebug::LogError(std::string("Creating the PersistentEngine failed: the template '") +
                                templateName + "' could not be instantiated.");
            return nullptr;
        }
        instance->SetName(persistentTemplate->GetName());
        return instance;
    } catch (const std::exception& error) {
        TavoDebug::LogError(std::string("Creating the PersistentEngine failed: ") + error.what());
        return nullptr;
    }
}

}  // namespace

// --- Managers ------------------------------------------------------------------------------------

Engine::Asset* KickStarter::Manager(ManagerKind kind) {
    // Filled from References on the first read. A null answer leaves the slot empty, so a manager
    // that is missing now is looked up again on the next read.
    Engine::Handle<Engine::Asset>& slot = State().managers[static_cast<std::size_t>(kind)];
    if (Engine::Asset* cached = slot.Get())
        return cached;
    References* references = AdvGame::GetReferences();
    if (!references)
        return nullptr;
    Engine::Asset* manager = references->Get(kind);
    slot = manager;
    return manager;
}

SettingsManager* KickStarter::settingsManager() {
    // The cast is checked, so an asset of another type in the Settings slot reads as no settings
    // at all, and callers have to test for null.
    return dynamic_cast<SettingsManager*>(Manager(ManagerKind::Settings));
}

// The asset given here takes precedence over the one in References until the slot is cleared.
// Passing null empties the slot, which sends the next read back to References.
void KickStarter::SetManager(ManagerKind kind, Engine::Asset* manager) {
    State().managers[static_cast<std::size_t>(kind)] = manager;
}

void KickStarter::ClearManagerCache() {
    for (auto& slot : State().managers)
        slot.Reset();
}

// --- Services ------------------------------------------------------------------------------------

StateHandler* KickStarter::stateHandler() {
    return Service<StateHandler>(ServiceSlot::stateHandler);
}
SceneSettings* KickStarter::sceneSettings() {
    return Service<SceneSettings>(ServiceSlot::sceneSettings);
}
EventManager* KickStarter::eventManager() {
    return Service<EventManager>(ServiceSlot::eventManager);
}
KickStarter* KickStarter::kickStarter() {
    return Service<KickStarter>(ServiceSlot::kickStarter);
}

Engine::Component* KickStarter::CachedService(ServiceSlot slot) {
    return State().services[static_cast<std::size_t>(slot)].Get();
}

void KickStarter::CacheService(ServiceSlot slot, Engine::Component* service) {
    State().services[static_cast<std::size_t>(slot)] = service;
}

// The table has to follow the order of ServiceSlot exactly. Its size comes from Count, so a
// surplus name does not compile, but a missing one leaves a null pointer in the last place without
// any error.
Engine::Component* KickStarter::FindSlotService(Engine::SceneObject& holder, ServiceSlot slot) {
    // Indexed by ServiceSlot; each slot holds the registered class of the same name.
    static constexpr std::array<const char*, static_cast<std::size_t>(ServiceSlot::Count)> kClassNames{
        "Options",           "RuntimeInventory",
        "RuntimeVariables",  "PlayerMenus",
        "StateHandler",      "SceneChanger",
        "SaveSystem",        "LevelStorage",
        "RuntimeLanguages",  "RuntimeDocuments",
        "RuntimeObjectives", "ActionListAssetManager",
        "MenuSystem",        "Dialog",
        "PlayerInput",       "PlayerInteraction",
        "PlayerMovement",    "PlayerCursor",
        "PlayerQTE",         "SceneSettings",
        "NavigationManager", "ActionListManager",
        "LocalVariables",    "MenuPreview",
        "EventManager",      "KickStarter"};
    return holder.GetComponentByTypeName(kClassNames[static_cast<std::size_t>(slot)]);
}

// For a persistent slot the holder is returned as it stands, possibly null, and nothing is
// created. For a scene slot an empty game engine handle is first refilled by a search of the
// active scene, so scene services can be found even before Initialise has run.
Engine::SceneObject* KickStarter::HolderFor(ServiceSlot slot) {
    if (static_cast<int>(slot) < kFirstSceneSlot)
        return State().persistentEngine.Get();
    SetGameEngine(nullptr);
    return State().gameEngine.Get();
}

Engine::Component* KickStarter::MainCameraComponent() {
    Engine::Handle<Engine::Component>& slot = State().mainCamera;
    if (Engine::Component* cached = slot.Get())
        return cached;
    // Without a main camera every read would scan the whole world: search again only when a
    // scene or its objects came or went, or the enabled cameras changed.
    MainCameraMiss& miss = State().mainCameraMiss;
    // Taken before the search, so it describes the world that was actually searched.
    const MainCameraMiss now = MainCameraMissNow();
    if (miss == now)
        return nullptr;
    auto* found = Engine::World::Instance().FindObjectOfType<IMainCamera>();
    // The search is by interface but the slot holds a component, hence the cross cast. An
    // implementer that is not a component gives null and counts as a miss.
    slot = dynamic_cast<Engine::Component*>(found);
    miss = slot.Get() ? MainCameraMiss{} : now;
    return slot.Get();
}

// Dropping the recorded miss matters when null is passed: the next read then searches again even
// if scenes and cameras are unchanged.
void KickStarter::SetMainCamera(Engine::Component* mainCamera) {
    State().mainCamera = mainCamera;
    State().mainCameraMiss = {};
}

Engine::Camera* KickStarter::CameraMain() {
    Engine::Handle<Engine::Camera>& slot = State().cameraMain;
    const SettingsManager* settings = settingsManager();
    // Without settings, or with the option off, the engine is asked on each read and the slot is
    // ignored, including a camera given to SetCameraMain.
    const bool caching = settings && settings->cacheCameraMain;
    if (caching) {
        if (Engine::Camera* cached = slot.Get())
            return cached;
    }
    Engine::Camera* camera = Engine::Camera::Main();
    // A null result is stored as an empty slot, so the engine is asked again on the next read.
    if (caching)
        slot = camera;
    return camera;
}

void KickStarter::SetCameraMain(Engine::Camera* camera) {
    State().cameraMain = camera;
}

Engine::Component* KickStarter::MusicComponent() {
    StateHandler* handler = stateHandler();
    return handler ? handler->GetMusicEngine() : nullptr;
}

Engine::Component* KickStarter::PlayerComponent() {
    return State().player.Get();
}

void KickStarter::SetPlayer(IPlayer* player) {
    auto* component = dynamic_cast<Engine::Component*>(player);
    Engine::Handle<Engine::Component>& slot = State().player;
    // Setting the same player again has no effect at all: no moves, no camera resets and no event.
    // The same holds for null when there is no player.
    if (component == slot.Get())
        return;

    Engine::World& world = Engine::World::Instance();
    if (Engine::Component* previous = slot.Get()) {
        // Moved into the current scene so that it is unloaded with that scene.
        Engine::SceneObject& root = RootOf(previous->GetSceneObject());
        // A player that was kept across scene changes sits outside the active scene and would
        // otherwise outlive its replacement.
        if (Engine::Scene* active = world.GetActiveScene(); active && root.GetScene() != active) {
            world.MoveToScene(&root, active);
        }
    }
    slot = component;
    // Clearing the player ends here, so the save system keeps its current id and no event is
    // raised.
    if (!player || !component)
        return;

    Engine::SceneObject& root = RootOf(component->GetSceneObject());
    // The sign of the id tells the two kinds apart: 0 and above is a spawned player, which is kept
    // across scenes, and a negative one belongs to its scene. PreparePlayer relies on this when it
    // hands out ids.
    if (player->GetID() >= 0) {
        // Spawned by the framework.
        if (!root.SurvivesSceneChanges())
            world.MarkSurvivesSceneChanges(&root);
    } else {
        // Placed by hand: it is the only player of the scene.
        for (IPlayer* other : world.FindObjectsOfType<IPlayer>(true)) {
            // The root goes, not just the component, so everything in the other player's hierarchy
            // is removed with it.
            if (other != player)
                world.Destroy(&RootOf(dynamic_cast<Engine::Component*>(other)->GetSceneObject()));
        }
        if (const SettingsManager* settings = settingsManager()) {
            if (const Engine::SceneTemplate* defaultPlayer = settings->GetDefaultPlayer(false)) {
                const Engine::Scene* scene = root.GetScene();
                TavoDebug::Log("Local player " + player->GetName() +
                                   " found - this will override the default, " + defaultPlayer->GetName() +
                                   ", for the duration of scene " +
                                   (scene ? scene->GetName() : std::string()),
                               component);
            }
        }
    }

    if (StateHandler* handler = stateHandler()) {
        handler->IgnoreNavMeshCollisions();
        handler->UpdateAllMaxVolumes();
        handler->Cameras().ForEach([](ICamera& camera) { camera.ResetTarget(); });
    }
    if (auto* saveSystem = KickStarter::saveSystem<ISaveSystem>())
        saveSystem->SetCurrentPlayerID(player->GetID());
    // Raised last, so listeners already find the new player in its slot and its id in the save
    // system.
    if (EventManager* events = eventManager())
        events->Call_OnSetPlayer(player->AsPlayer());
}

// --- Holders -------------------------------------------------------------------------------------

void KickStarter::SetGameEngine(Engine::SceneObject* gameEngine) {
    // Works in two ways. A given object replaces the holder and empties the scene slots, as they
    // may point into the previous scene. Null only fills an empty handle by searching the active
    // scene and leaves the cached services alone.
    Slots& slots = State();
    if (gameEngine) {
        slots.gameEngine = gameEngine;
        EmptySceneSlots();
        return;
    }
    if (slots.gameEngine.Get())
        return;
    if (KickStarter* found = FindActiveSceneKickStarter())
        slots.gameEngine = &found->GetSceneObject();
}

// Resets handles only; the services themselves stay alive and can be found again through their
// holder.
void KickStarter::EmptySceneSlots() {
    Slots& slots = State();
    for (int i = kFirstSceneSlot; i < kServiceCount; ++i)
        slots.services[static_cast<std::size_t>(i)].Reset();
    // The menus are re-read too, as they hold scene-dependent parts.
    slots.services[static_cast<std::size_t>(ServiceSlot::playerMenus)].Reset();
}

// Tries the known holder, then a StateHandler already in the world, then a new copy of the
// template. The result is false only if no StateHandler can be reached in the end.
bool KickStarter::SetPersistentEngine() {
    Slots& slots = State();
    if (!slots.persistentEngine.Get()) {
        if (auto* existing = Engine::World::Instance().FindObjectOfType<StateHandler>()) {
            slots.persistentEngine = &existing->GetSceneObject();
        } else if (Engine::SceneObject* created = CreatePersistentEngine()) {
            // Stored before stateHandler is called, because the holder of that slot is this very
            // handle.
            slots.persistentEngine = created;
            if (StateHandler* handler = stateHandler()) {
                // Only a newly created engine is initialised. One found in the world keeps the
                // state it carried over from earlier scenes.
                handler->Initialise(true);
            } else {
                TavoDebug::LogError(
                    "Creating the PersistentEngine failed: the template 'PersistentEngine' has no "
                    "StateHandler.");
            }
        }
    }
    StateHandler* handler = stateHandler();
    if (!handler)
        return false;
    // Runs on each successful call, also when the engine was already there, so every scene start
    // that gets this far registers its ids.
    handler->RegisterInitialConstantIDs();
    return true;
}

Engine::SceneObject* KickStarter::GetPersistentEngine() {
    return State().persistentEngine.Get();
}

Engine::SceneObject* KickStarter::GetGameEngine() {
    return State().gameEngine.Get();
}

// --- Start-up ------------------------------------------------------------------------------------

void KickStarter::Initialise() {
    // Tested before anything is cleared, so passing through the loading scene leaves all the
    // handles as they were.
    if (const SettingsManager* settings = settingsManager(); settings && settings->IsInLoadingScene()) {
        TavoDebug::Log("Bypassing regular Tavo startup because the current scene is the 'Loading' scene.");
        return;
    }
    // Clearing has to come first, since it would wipe the holders set next. This object is then
    // named as game engine outright, overriding whatever the search in ClearVariables found, and
    // the persistent engine must be in place before PreparePlayer asks for the save system.
    ClearVariables();
    SetGameEngine(&GetSceneObject());
    SetPersistentEngine();

    PreparePlayer();

    if (auto* camera = mainCamera<IMainCamera>()) {
        camera->OnInitGameEngine(true);
    } else {
        TavoDebug::LogError(
            "No MainCamera found - please click 'Organise room objects' in the Scene Manager to "
            "create one.");
    }
    if (auto* input = playerInput<IPlayerInput>())
        input->OnInitGameEngine();
    if (auto* variables = localVariables<ILocalVariables>())
        variables->OnInitGameEngine();

    auto* navigation = navigationManager<INavigationManager>();
    if (!navigation)
        return;
    navigation->ResetEngine();
    const SceneSettings* scene = sceneSettings();
    Engine::SceneObject* sceneMeshObject = scene ? scene->navMesh.Get() : nullptr;
    INavMeshBase* sceneMesh = sceneMeshObject ? sceneMeshObject->GetComponent<INavMeshBase>() : nullptr;
    Engine::World& world = Engine::World::Instance();
    // Other meshes are switched off even if the engine needs none, because that question is only
    // asked afterwards.
    for (INavMeshBase* mesh : world.FindObjectsOfType<INavMeshBase>()) {
        if (mesh != sceneMesh)
            mesh->TurnOff();
    }
    // Without the need for a mesh, the scene's own mesh is not switched on and its absence is not
    // reported.
    if (!navigation->EngineNeedsMesh())
        return;
    if (sceneMesh) {
        // A missing mesh is worth a warning only if the scene holds characters that might want to
        // walk.
        sceneMesh->TurnOn();
    } else if (!world.FindObjectsOfType<IChar>().empty()) {
        TavoDebug::LogWarning(
            "No NavMesh set. Characters will not be able to PathFind until one is defined - please "
            "choose one using the Scene Manager.");
    }
}

void KickStarter::PreparePlayer() {
    // Comes before the list of present players is taken, so that players spawned here are in it.
    if (auto* saveSystem = KickStarter::saveSystem<ISaveSystem>())
        saveSystem->SpawnAllPlayers();
    const SettingsManager* settings = settingsManager();
    Engine::World& world = Engine::World::Instance();
    const std::vector<IPlayer*> present = world.FindObjectsOfType<IPlayer>();

    // Missing settings are treated like a game without player switching. The choice is then a
    // player with id -1, next one with id 0, and last a copy of the default template.
    if (!settings || settings->playerSwitching == PlayerSwitching::DoNotAllow) {
        for (IPlayer* candidate : present) {
            if (candidate->GetID() != -1)
                continue;
            const Engine::Scene* scene = world.GetActiveScene();
            // Gives a hand-placed player a negative id tied to its scene: build index 0 yields -2
            // and index 3 yields -5. Being negative, it makes SetPlayer take the branch for local
            // players.
            candidate->SetID(-2 - (scene ? scene->GetBuildIndex() : 0));
            SetPlayer(candidate);
            return;
        }
        // Id 0 is what the template copy below receives, and SetPlayer keeps such a player across
        // scenes. Reusing it here avoids spawning a second one in each new scene.
        for (IPlayer* candidate : present) {
            if (candidate->GetID() == 0) {
                SetPlayer(candidate);
                return;
            }
        }
        // No player in the scene (nor one kept from the last scene): the settings' template.
        const Engine::SceneTemplate* playerTemplate = settings ? settings->GetDefaultPlayer(true) : nullptr;
        if (IPlayer* spawned = playerTemplate ? SpawnPlayer(*playerTemplate, 0) : nullptr)
            SetPlayer(spawned);
    } else {
        // This loop only warns. It neither removes the local players nor makes one of them
        // current.
        for (IPlayer* candidate : present) {
            if (candidate->GetID() >= 0)
                continue;
            auto* component = dynamic_cast<Engine::Component*>(candidate);
            const Engine::Scene* scene = component->GetSceneObject().GetScene();
            TavoDebug::LogWarning(
                "Local Player " + candidate->GetName() + " found in scene " +
                    (scene ? scene->GetName() : std::string()) +
                    ". This is not allowed when Player Switching is enabled - in this mode, "
                    "Players can only be spawned in.",
                component);
        }
        // The current player's entry of the player list: the one already present, else a copy.
        const int currentID = saveSystem<ISaveSystem>() ? saveSystem<ISaveSystem>()->GetCurrentPlayerID() : 0;
        IPlayer* current = nullptr;
        // Runs through to the end, so if several players share the id, the last one is taken.
        for (IPlayer* candidate : present) {
            if (candidate->GetID() == currentID)
                current = candidate;
        }
        // The list entry is used only when no player with the current id is present. An entry
        // without a template leaves the game without a new player.
        if (const PlayerPrefab* entry = settings->GetPlayerPrefab(currentID); !current && entry) {
            if (const Engine::SceneTemplate* playerTemplate = entry->playerOb.Get())
                current = SpawnPlayer(*playerTemplate, currentID);
        }
        if (current)
            SetPlayer(current);
    }

    // A scene without walkable ground, in a game whose settings name no player, is playerless by
    // design (a title screen, a menu scene); only a scene someone should walk in warns.
    const SceneSettings* scene = sceneSettings();
    const bool expectsPlayer =
        (settings && (settings->player || !settings->players.empty())) || (scene && scene->navMesh.Get());
    // This may be a player carried over from the last scene, for whom SetPlayer returned early, so
    // a path begun there is ended here.
    if (IPlayer* active = player<IPlayer>()) {
        active->EndPathAndHalt();
    } else if (settings && settings->movementMethod != MovementMethod::None && expectsPlayer) {
        TavoDebug::LogWarning("No Player found - this can be assigned in the Settings Manager.");
    }
}

// Puts a copy of the template into the active scene and gives it the id, but does not make it the
// current player; that is left to the caller and SetPlayer. Null means that there was no content
// store, no copy or no player component.
IPlayer* KickStarter::SpawnPlayer(const Engine::SceneTemplate& playerTemplate, int id) {
    Engine::ContentStore* store = ResourceStore();
    Engine::World& world = Engine::World::Instance();
    Engine::SceneObject* copy =
        store ? store->InstantiateTemplate(playerTemplate, world.GetActiveScene()) : nullptr;
    if (!copy)
        return nullptr;
    auto* spawned = copy->GetComponentInChildren<IPlayer>(true);
    if (!spawned) {
        TavoDebug::LogWarning("The player template '" + playerTemplate.RootName() + "' (" +
                              playerTemplate.File() +
                              ") has no Player component, so no player was spawned from it.");
        // The copy is already in the scene, so it has to be removed again or a useless object
        // would remain there.
        world.Destroy(copy);
        return nullptr;
    }
    // Has to be set before the caller passes the player to SetPlayer, which decides by the id how
    // to treat it.
    spawned->SetID(id);
    const Engine::Scene* scene = copy->GetScene();
    TavoDebug::Log(id < 0 ? "Spawned instance of Player '" + spawned->GetName() + "' into scene " +
                                (scene ? scene->GetName() : std::string()) + "."
                          : "Spawned instance of Player '" + spawned->GetName() + "'.",
                   dynamic_cast<Engine::Component*>(spawned));
    return spawned;
}

void KickStarter::TurnOnTavo() {
    StateHandler* handler = stateHandler();
    if (!handler) {
        TavoDebug::LogWarning(
            "Cannot turn Tavo on because the PersistentEngine and GameEngine are not present!");
        return;
    }
    handler->SetTavoState(true);
    // Raised after the switch, so listeners run with the framework already on.
    if (EventManager* events = eventManager())
        events->Call_OnManuallySwitchTavo(true);
    TavoDebug::Log("Quillon has been turned on.");
}

void KickStarter::TurnOffTavo() {
    StateHandler* handler = stateHandler();
    if (!handler) {
        TavoDebug::LogWarning("Cannot turn Tavo off because it is not on!");
        return;
    }
    // The reverse of TurnOnTavo: listeners are told while the framework is still on, and only then
    // is it switched off.
    if (EventManager* events = eventManager())
        events->Call_OnManuallySwitchTavo(false);
    handler->SetTavoState(false);
    TavoDebug::Log("Quillon has been turned off.");
}

// The order is a teardown followed by a rebuild: selection, player, saved data and level data go
// first, then the state handler starts afresh, and the scene change comes last. Each service is
// optional, and a missing one just skips its step.
void KickStarter::RestartGame(bool rebuildMenus, int newSceneIndex) {
    if (auto* inventory = runtimeInventory<IRuntimeInventory>())
        inventory->ClearSelectedItemAndRecipes();
    if (const SettingsManager* settings = settingsManager(); settings && settings->blackOutWhenInitialising) {
        if (auto* camera = mainCamera<IMainCamera>())
            camera->ForceOverlayForFrames(6);
    }
    if (Engine::Component* current = PlayerComponent()) {
        Engine::World::Instance().Destroy(&RootOf(current->GetSceneObject()));
    }
    if (auto* saveSystem = KickStarter::saveSystem<ISaveSystem>())
        saveSystem->ClearAllData();
    if (auto* storage = levelStorage<ILevelStorage>())
        storage->ClearAllLevelData();
    if (StateHandler* handler = stateHandler()) {
        // Runs after the stores have been cleared, so the handler starts up against empty data.
        // Listeners of the restart event in turn find it already initialised.
        handler->Initialise(rebuildMenus);
        if (EventManager* events = eventManager())
            events->Call_OnRestartGame();
        handler->CanGlobalOnStart();
    }
    if (auto* changer = sceneChanger<ISceneChanger>())
        changer->ChangeScene(newSceneIndex, false, true, false);
}

// Unlike ClearAllSlots, this looks for a game engine in the active scene straight away. The
// persistent engine stays unset until SetPersistentEngine is called.
void KickStarter::ClearVariables() {
    ClearAllSlots();
    SetGameEngine(nullptr);
}

// Forgets the objects without destroying them. That is why SetPersistentEngine can afterwards pick
// up a StateHandler that is still in the world instead of creating a second engine.
void KickStarter::ClearAllSlots() {
    Slots& slots = State();
    for (auto& slot : slots.managers)
        slot.Reset();
    for (auto& slot : slots.services)
        slot.Reset();
    slots.mainCamera.Reset();
    slots.mainCameraMiss = {};
    slots.cameraMain.Reset();
    slots.player.Reset();
    slots.persistentEngine.Reset();
    slots.gameEngine.Reset();
}

// Also drops the references held by AdvGame, from which Manager would otherwise refill the emptied
// slots. No search follows, so the game engine handle stays empty too.
void KickStarter::ResetRegistry() {
    ClearAllSlots();
    AdvGame::ForgetReferences();
}

}  // namespace Tavo
