#pragma once
// The configuration asset named "References" that names the eight managers, and ManagerPackage,
// which holds a whole set of managers so it can be switched in one step. The managers of later
// subsystems are held by their engine base (Engine::Asset); KickStarter's accessors give them
// their own type.

#include <string>

#include "engine/core/Asset.h"
#include "tavo/kernel/SettingsManager.h"

namespace Tavo {

// The eight managers, in the order the start-up check reports them.
enum class ManagerKind : int { Scene = 0, Settings, Actions, Variables, Inventory, Speech, Cursor, Menu };
inline constexpr int kManagerCount = 8;

// "Scene", "Settings", ... as the start-up check names them.
const char* ManagerKindName(ManagerKind kind);

class References final : public Engine::Asset {
public:
    Engine::AssetRef<Engine::Asset> actionsManager;
    Engine::AssetRef<Engine::Asset> sceneManager;
    Engine::AssetRef<SettingsManager> settingsManager;
    Engine::AssetRef<Engine::Asset> inventoryManager;
    Engine::AssetRef<Engine::Asset> variablesManager;
    Engine::AssetRef<Engine::Asset> speechManager;
    Engine::AssetRef<Engine::Asset> cursorManager;
    Engine::AssetRef<Engine::Asset> menuManager;
    bool viewingMenuManager = false;  // editor use only

    // The manager of that kind; nullptr when the field is empty.
    Engine::Asset* Get(ManagerKind kind) const;
    void Set(ManagerKind kind, Engine::Asset* manager);

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

class ManagerPackage final : public Engine::Asset {
public:
    Engine::AssetRef<Engine::Asset> actionsManager;
    Engine::AssetRef<Engine::Asset> sceneManager;
    Engine::AssetRef<SettingsManager> settingsManager;
    Engine::AssetRef<Engine::Asset> inventoryManager;
    Engine::AssetRef<Engine::Asset> variablesManager;
    Engine::AssetRef<Engine::Asset> speechManager;
    Engine::AssetRef<Engine::Asset> cursorManager;
    Engine::AssetRef<Engine::Asset> menuManager;

    Engine::Asset* Get(ManagerKind kind) const;
    // True when all eight references are set.
    bool IsFullyAssigned() const;
    // Copies every set reference into "References" (and KickStarter's manager slots are emptied so
    // they are read again), then logs how many were copied. Without "References" nothing is copied.
    void AssignManagers() const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
};

// The static helper that loads "References".
class AdvGame {
public:
    // "References" from the resource store, loaded on the first call that finds it and cached
    // until the game ends (or ForgetReferences); nullptr when it cannot be loaded.
    static References* GetReferences();
    // Drops the cached pointer (used when tests open new content).
    static void ForgetReferences();
};

}  // namespace Tavo
