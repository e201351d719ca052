#pragma once
// Shared helpers of the inventory and objective tests: doubles for the menus and the save system,
// a journal of inventory and objective events, and a fixture that opens
// tests/fixtures/inventory/game (see its README for the catalogue).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/log/ScopedLogCapture.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/ActionList.h"
#include "tavo/inventory/InventoryManager.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/services/MenuServices.h"
#include "tavo/kernel/services/SaveServices.h"
#include "tavo/objectives/RuntimeObjectives.h"
#include "tests/tavo/support/FrameworkFixture.h"

namespace TavoTest {

// A menu that the test turns on and off; counts its recalculations.
class MenuDouble final : public Tavo::IMenu {
public:
    explicit MenuDouble(std::string menuTitle) : title(std::move(menuTitle)) {}
    std::string title;
    bool on = false;
    int recalculated = 0;
    void Recalculate() override { ++recalculated; }
    const std::string& GetTitle() const override { return title; }
    void TurnOn(bool) override { on = true; }
    void TurnOff(bool) override { on = false; }
    bool IsOn() const override { return on; }
};

// The menu system with the menus "ItemGet" and "Inventory".
class InventoryMenusDouble final : public Engine::Component, public Tavo::IPlayerMenus {
public:
    MenuDouble itemGet{"ItemGet"};
    MenuDouble inventoryBox{"Inventory"};
    void OnInitPersistentEngine() override {}
    void UpdateLoadingMenus() override {}
    void CheckForInput() override {}
    void UpdateAllMenus() override {}
    void DrawMenus() override {}
    void DrawLoadingMenus() override {}
    bool ArePauseMenusOn(const Tavo::IMenu*) const override { return false; }
    void StampTimeOfLastPause() override {}
    std::vector<Tavo::IMenu*> GetMenus(bool) override { return {&itemGet, &inventoryBox}; }
};

// A save system whose current player the test sets.
class PlayerSaveDouble final : public Engine::Component, public Tavo::ISaveSystem {
public:
    int currentPlayerID = 0;
    bool IsTakingSaveScreenshot() const override { return false; }
    void SetInitialPlayerID() override {}
    int GetCurrentPlayerID() const override { return currentPlayerID; }
    void SetCurrentPlayerID(int id) override { currentPlayerID = id; }
    void SpawnAllPlayers() override {}
    void ClearAllData() override {}
};

// Records inventory and objective events as text: "Add 5 x1" (item ID and value), "Select 5",
// "Deselect 5", "Combine 0+6", "Interact 3 icon 0", "Objective 1 state 0" (ID, state ID or -1),
// "ObjectiveSelect 1".
class InventoryEventJournal {
public:
    InventoryEventJournal();
    ~InventoryEventJournal();
    InventoryEventJournal(const InventoryEventJournal&) = delete;
    InventoryEventJournal& operator=(const InventoryEventJournal&) = delete;
    std::vector<std::string> entries;
};

// Captures the log with Info lines let through for its lifetime.
class InventoryLog {
public:
    InventoryLog();
    ~InventoryLog();
    InventoryLog(const InventoryLog&) = delete;
    InventoryLog& operator=(const InventoryLog&) = delete;
    int Count(Engine::LogLevel level, std::string_view text = {}) const {
        return capture_.Count(level, text);
    }
    bool Contains(std::string_view text) const { return capture_.Contains(text); }
    // The first line of every warning.
    std::vector<std::string> Warnings() const;

private:
    Engine::LogLevel previous_;
    Engine::ScopedLogCapture capture_;
};

void RegisterInventoryTestTypes();

class InventoryFixture : public FrameworkFixture {
protected:
    void SetUp() override;

    Tavo::RuntimeInventory& Inventory();
    Tavo::RuntimeObjectives& Objectives();
    InventoryMenusDouble& Menus();
    PlayerSaveDouble& Saves();
    Tavo::SettingsManager& Settings();
    // The IDs in the carried slots in order, -1 for an empty slot.
    std::vector<int> SlotIDs();
    // A background list of those Actions on a new object, started at once.
    Tavo::ActionList& RunList(const std::string& name, Tavo::ActionSequence actions);
    void Frame() { RunFrames(1); }
};

}  // namespace TavoTest
