#pragma once
// The service registry: the one place where any code finds any framework service. No part keeps
// its own long-lived pointer to another service; it asks here, so services can be replaced when a
// scene changes.
//
// Three holders stand behind the accessors:
// - the eight managers (configuration assets) named by the "References" asset;
// - the persistent engine object, which survives every scene change and carries the game-wide
//   services (created from the template "PersistentEngine" when none exists);
// - the game-engine object of the current scene, which carries the scene services and this
//   component.
//
// Caching: each accessor keeps its answer in a slot. A slot that still holds a live object answers
// at once; otherwise the source is asked again (managers: "References"; game-wide services: the
// persistent engine object; scene services: the game-engine object, located through the active
// scene's KickStarter when none is stored). SetGameEngine and ClearVariables empty the scene
// slots, so nothing of an old scene is reachable after a scene change. No accessor logs; each
// answers nullptr when its source is missing, and callers test for that.
//
// Services and managers of later subsystems are asked for by their class, which is the template
// argument's default: `KickStarter::playerMenus()` is a PlayerMenus* wherever
// "tavo/menus/PlayerMenus.h" is included. The kernel itself asks for the interface it calls
// (`KickStarter::playerMenus<IPlayerMenus>()`, see tavo/kernel/services/), so it needs no later
// library. A type argument must be a class of that service or an interface it implements.

#include <array>
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "tavo/kernel/References.h"

namespace Engine {
class Camera;
class SceneTemplate;
}  // namespace Engine

namespace Tavo {

class ActionListAssetManager;
class ActionListManager;
class ActionsManager;
class CursorManager;
class Dialog;
class EventManager;
class IPlayer;
class InventoryManager;
class LevelStorage;
class LocalVariables;
class MainCamera;
class MenuManager;
class MenuPreview;
class MenuSystem;
class Music;
class NavigationManager;
class Options;
class Player;
class PlayerCursor;
class PlayerInput;
class PlayerInteraction;
class PlayerMenus;
class PlayerMovement;
class PlayerQTE;
class RuntimeDocuments;
class RuntimeInventory;
class RuntimeLanguages;
class RuntimeObjectives;
class RuntimeVariables;
class SaveSystem;
class SceneChanger;
class SceneManager;
class SceneSettings;
class SettingsManager;
class SpeechManager;
class StateHandler;
class VariablesManager;

class KickStarter final : public Engine::Component {
public:
    // The cached services, each found on its holder object.
    enum class ServiceSlot : int {
        // On the persistent engine object.
        options,
        runtimeInventory,
        runtimeVariables,
        playerMenus,
        stateHandler,
        sceneChanger,
        saveSystem,
        levelStorage,
        runtimeLanguages,
        runtimeDocuments,
        runtimeObjectives,
        actionListAssetManager,
        // On the game-engine object.
        menuSystem,
        dialog,
        playerInput,
        playerInteraction,
        playerMovement,
        playerCursor,
        playerQTE,
        sceneSettings,
        navigationManager,
        actionListManager,
        localVariables,
        menuPreview,
        eventManager,
        kickStarter,
        Count
    };

    // --- Managers ------------------------------------------------------------------------------
    static SettingsManager* settingsManager();
    template <class T = SceneManager>
    static T* sceneManager() {
        return dynamic_cast<T*>(Manager(ManagerKind::Scene));
    }
    template <class T = ActionsManager>
    static T* actionsManager() {
        return dynamic_cast<T*>(Manager(ManagerKind::Actions));
    }
    template <class T = VariablesManager>
    static T* variablesManager() {
        return dynamic_cast<T*>(Manager(ManagerKind::Variables));
    }
    template <class T = InventoryManager>
    static T* inventoryManager() {
        return dynamic_cast<T*>(Manager(ManagerKind::Inventory));
    }
    template <class T = SpeechManager>
    static T* speechManager() {
        return dynamic_cast<T*>(Manager(ManagerKind::Speech));
    }
    template <class T = CursorManager>
    static T* cursorManager() {
        return dynamic_cast<T*>(Manager(ManagerKind::Cursor));
    }
    template <class T = MenuManager>
    static T* menuManager() {
        return dynamic_cast<T*>(Manager(ManagerKind::Menu));
    }
    // The manager of a kind: the cached one, else the one "References" names (nullptr when
    // "References" is missing or does not name one).
    static Engine::Asset* Manager(ManagerKind kind);
    // Replaces a cached manager (nullptr empties the slot, which is then read from "References").
    static void SetManager(ManagerKind kind, Engine::Asset* manager);
    // Empties the eight manager slots so they are read from "References" again.
    static void ClearManagerCache();

    // --- Game-wide services (persistent engine object) -------------------------------------------
    static StateHandler* stateHandler();
    template <class T = Options>
    static T* options() {
        return Service<T>(ServiceSlot::options);
    }
    template <class T = RuntimeInventory>
    static T* runtimeInventory() {
        return Service<T>(ServiceSlot::runtimeInventory);
    }
    template <class T = RuntimeVariables>
    static T* runtimeVariables() {
        return Service<T>(ServiceSlot::runtimeVariables);
    }
    template <class T = PlayerMenus>
    static T* playerMenus() {
        return Service<T>(ServiceSlot::playerMenus);
    }
    template <class T = SceneChanger>
    static T* sceneChanger() {
        return Service<T>(ServiceSlot::sceneChanger);
    }
    template <class T = SaveSystem>
    static T* saveSystem() {
        return Service<T>(ServiceSlot::saveSystem);
    }
    template <class T = LevelStorage>
    static T* levelStorage() {
        return Service<T>(ServiceSlot::levelStorage);
    }
    template <class T = RuntimeLanguages>
    static T* runtimeLanguages() {
        return Service<T>(ServiceSlot::runtimeLanguages);
    }
    template <class T = RuntimeDocuments>
    static T* runtimeDocuments() {
        return Service<T>(ServiceSlot::runtimeDocuments);
    }
    template <class T = RuntimeObjectives>
    static T* runtimeObjectives() {
        return Service<T>(ServiceSlot::runtimeObjectives);
    }
    template <class T = ActionListAssetManager>
    static T* actionListAssetManager() {
        return Service<T>(ServiceSlot::actionListAssetManager);
    }

    // --- Scene services (game-engine object) -----------------------------------------------------
    static SceneSettings* sceneSettings();
    template <class T = PlayerMovement>
    static T* playerMovement() {
        return Service<T>(ServiceSlot::playerMovement);
    }
    static EventManager* eventManager();
    static KickStarter* kickStarter();
    template <class T = MenuSystem>
    static T* menuSystem() {
        return Service<T>(ServiceSlot::menuSystem);
    }
    template <class T = Dialog>
    static T* dialog() {
        return Service<T>(ServiceSlot::dialog);
    }
    template <class T = PlayerInput>
    static T* playerInput() {
        return Service<T>(ServiceSlot::playerInput);
    }
    template <class T = PlayerInteraction>
    static T* playerInteraction() {
        return Service<T>(ServiceSlot::playerInteraction);
    }
    template <class T = PlayerCursor>
    static T* playerCursor() {
        return Service<T>(ServiceSlot::playerCursor);
    }
    template <class T = PlayerQTE>
    static T* playerQTE() {
        return Service<T>(ServiceSlot::playerQTE);
    }
    template <class T = NavigationManager>
    static T* navigationManager() {
        return Service<T>(ServiceSlot::navigationManager);
    }
    template <class T = ActionListManager>
    static T* actionListManager() {
        return Service<T>(ServiceSlot::actionListManager);
    }
    template <class T = LocalVariables>
    static T* localVariables() {
        return Service<T>(ServiceSlot::localVariables);
    }
    template <class T = MenuPreview>
    static T* menuPreview() {
        return Service<T>(ServiceSlot::menuPreview);
    }

    // --- Main camera, music, player --------------------------------------------------------------
    // The cached main camera, else the first MainCamera of the open scenes (then cached).
    template <class T = MainCamera>
    static T* mainCamera() {
        return CastOnce<T>(MainCameraComponent(), kMainCameraCastMemo);
    }
    static void SetMainCamera(Engine::Component* mainCamera);
    // The engine's main camera; with the settings' cacheCameraMain on, the one found first is kept
    // and answered while it lives. nullptr when there is none.
    static Engine::Camera* CameraMain();
    static void SetCameraMain(Engine::Camera* camera);
    // The state handler's music engine, made on demand; nullptr without a state handler.
    template <class T = Music>
    static T* music() {
        return dynamic_cast<T*>(MusicComponent());
    }
    // The active player: a plain settable slot, no lookup.
    template <class T = Player>
    static T* player() {
        return dynamic_cast<T*>(PlayerComponent());
    }
    // Makes `player` the active player (nullptr: none). Setting the player already held does
    // nothing. A player placed by hand in the scene (negative ID) removes every other player from
    // the scene; a spawned one is made to survive scene changes. Then the main loop refreshes its
    // nav-mesh collisions, sound volumes and camera targets, the save system takes the player's ID
    // and OnSetPlayer is raised.
    static void SetPlayer(IPlayer* player);

    // --- Holders ---------------------------------------------------------------------------------
    // With an object: remembers it as the game-engine object and empties every scene slot. With
    // nullptr: only when none is stored, adopts the object of the active scene's KickStarter.
    static void SetGameEngine(Engine::SceneObject* gameEngine);
    // Finds or creates the persistent engine object: an existing StateHandler's object is adopted;
    // otherwise the template "PersistentEngine" is instantiated, named after the template and
    // initialised. Then the state handler registers the constant IDs present. False (with an error
    // naming the reason) when no StateHandler could be found or created.
    static bool SetPersistentEngine();
    // nullptr when none is stored or it has gone.
    static Engine::SceneObject* GetPersistentEngine();
    static Engine::SceneObject* GetGameEngine();

    // --- Start-up and framework control ----------------------------------------------------------
    // Scene start-up of the kernel; called once per scene, at creation of the active scene's
    // game-engine object. In the loading scene only logs that the start-up is bypassed.
    void Initialise();
    // Spawns and chooses the active player.
    static void PreparePlayer();
    // Creates a copy of a player template in the active scene, named like the template, with the
    // given ID (SetID, with its side effects). A template without a Player component logs a
    // warning naming its file; its copy is removed and nullptr returned.
    static IPlayer* SpawnPlayer(const Engine::SceneTemplate& playerTemplate, int id);
    // Switch the whole framework on / off; OnManuallyTurnTavoOn is raised after the change,
    // OnManuallyTurnTavoOff before it.
    static void TurnOnTavo();
    static void TurnOffTavo();
    // Clears the game's state, re-initialises the main loop and opens `newSceneIndex` afresh.
    static void RestartGame(bool rebuildMenus, int newSceneIndex);
    // Empties every slot (player, main camera, both holders, managers, services), then looks for
    // the active scene's game-engine object again.
    void ClearVariables();

    // Empties every slot and forgets the cached "References" (tests start from an empty registry).
    static void ResetRegistry();

private:
    // Reads happen many times a frame, so the cross-cast to T is made once per component and
    // type (instance ids are never reused), and a missing service is looked up again only when
    // its holder's component list changes.
    static constexpr std::size_t kMainCameraCastMemo = static_cast<std::size_t>(ServiceSlot::Count);
    struct ServiceCastMemo {
        static constexpr Engine::InstanceId kNone = std::numeric_limits<Engine::InstanceId>::min();
        Engine::InstanceId from = kNone;
        void* cast = nullptr;
    };
    struct ServiceMissMemo {
        Engine::InstanceId holder = ServiceCastMemo::kNone;
        std::size_t count = 0;
        Engine::InstanceId last = ServiceCastMemo::kNone;
    };
    template <class T>
    static T* CastOnce(Engine::Component* component, std::size_t memoIndex) {
        if (!component)
            return nullptr;
        static std::array<ServiceCastMemo, static_cast<std::size_t>(ServiceSlot::Count) + 1> memos;
        ServiceCastMemo& memo = memos[memoIndex];
        if (memo.from != component->GetInstanceId()) {
            memo.from = component->GetInstanceId();
            memo.cast = dynamic_cast<T*>(component);
        }
        return static_cast<T*>(memo.cast);
    }
    static ServiceMissMemo MissKeyOf(const Engine::SceneObject& holder) {
        const std::size_t count = holder.GetComponentCount();
        return {holder.GetInstanceId(), count,
                count ? holder.GetComponentAt(count - 1)->GetInstanceId() : ServiceCastMemo::kNone};
    }

    template <class T>
    static T* Service(ServiceSlot slot) {
        const auto index = static_cast<std::size_t>(slot);
        if (Engine::Component* cached = CachedService(slot))
            return CastOnce<T>(cached, index);
        Engine::SceneObject* holder = HolderFor(slot);
        if (!holder)
            return nullptr;
        static std::array<ServiceMissMemo, static_cast<std::size_t>(ServiceSlot::Count)> misses;
        const ServiceMissMemo key = MissKeyOf(*holder);
        ServiceMissMemo& miss = misses[index];
        if (miss.holder == key.holder && miss.count == key.count && miss.last == key.last)
            return nullptr;
        // Services are asked for by shared interfaces too (several services implement the same
        // one), so the slot's own class is looked for first.
        Engine::Component* own = FindSlotService(*holder, slot);
        T* found = own ? dynamic_cast<T*>(own) : holder->GetComponent<T>();
        if (found)
            CacheService(slot, own ? own : dynamic_cast<Engine::Component*>(found));
        else
            miss = key;
        return found;
    }

    // The component of the slot's own class (the class named like the slot) on the holder, or
    // nullptr when the holder carries none.
    static Engine::Component* FindSlotService(Engine::SceneObject& holder, ServiceSlot slot);

    static Engine::Component* CachedService(ServiceSlot slot);
    static void CacheService(ServiceSlot slot, Engine::Component* service);
    // The persistent engine object for game-wide slots; for scene slots the game-engine object
    // (located first when none is stored).
    static Engine::SceneObject* HolderFor(ServiceSlot slot);
    static Engine::Component* MainCameraComponent();
    static Engine::Component* MusicComponent();
    static Engine::Component* PlayerComponent();
    static void ClearAllSlots();
    static void EmptySceneSlots();
};

}  // namespace Tavo
