/*
 * Turns inventory and objective events into plain strings, collects log warnings and opens the
 * content and scene that the inventory tests run in. The journal subscribes in its constructor and
 * unsubscribes in its destructor, so it records exactly what happens during its own lifetime. The
 * log helper changes the global minimum level in the same scoped way. The fixture registers the
 * two doubles, opens the content and then the scene, and runs one frame; its accessors fetch the
 * live objects through KickStarter and are usable only after that.
 */
#include "tests/tavo/inventory/InventoryTestSupport.h"

#include "engine/core/World.h"
#include "engine/core/reflect/TypeRegistry.h"
#include "tavo/actions/ActionList.h"
#include "tavo/actions/ListKinds.h"
#include "tavo/inventory/InvItem.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/objectives/Objective.h"

namespace TavoTest {

namespace {

// Events may carry a null item, which is written as "none" instead of being dereferenced.
std::string ItemText(Tavo::InvItem* item) {
    return item ? std::to_string(item->id) : "none";
}

}  // namespace

InventoryEventJournal::InventoryEventJournal() {
    using Tavo::EventManager;
    // The address of the journal is the key for all its subscriptions, and the handlers capture
    // the same pointer, so they must not outlive it.
    const Tavo::SubscriberKey key(this);
    EventManager::OnInventoryAdd.Subscribe(key, [this](Tavo::InvItem* item, int amount) {
        entries.push_back("Add " + ItemText(item) + " x" + std::to_string(amount));
    });
    EventManager::OnInventoryRemove.Subscribe(key, [this](Tavo::InvItem* item, int amount) {
        entries.push_back("Remove " + ItemText(item) + " x" + std::to_string(amount));
    });
    EventManager::OnInventorySelect.Subscribe(
        key, [this](Tavo::InvItem* item) { entries.push_back("Select " + ItemText(item)); });
    EventManager::OnInventoryDeselect.Subscribe(
        key, [this](Tavo::InvItem* item) { entries.push_back("Deselect " + ItemText(item)); });
    EventManager::OnInventoryCombine.Subscribe(key, [this](Tavo::InvItem* item, Tavo::InvItem* other) {
        entries.push_back("Combine " + ItemText(item) + "+" + ItemText(other));
    });
    EventManager::OnInventoryInteract.Subscribe(key, [this](Tavo::InvItem* item, int icon) {
        entries.push_back("Interact " + ItemText(item) + " icon " + std::to_string(icon));
    });
    // A null objective gives "none" and a null state -1, so "Objective 1 state -1" is an update
    // that leaves objective 1 without a state.
    EventManager::OnObjectiveUpdate.Subscribe(
        key, [this](Tavo::Objective* objective, Tavo::ObjectiveState* state) {
            entries.push_back("Objective " + (objective ? std::to_string(objective->ID) : "none") +
                              " state " + (state ? std::to_string(state->ID) : "-1"));
        });
    EventManager::OnObjectiveSelect.Subscribe(key, [this](Tavo::Objective* objective, Tavo::ObjectiveState*) {
        entries.push_back("ObjectiveSelect " + (objective ? std::to_string(objective->ID) : "none"));
    });
}

InventoryEventJournal::~InventoryEventJournal() {
    using Tavo::EventManager;
    // The same address gives the same key again. Each event subscribed in the constructor must be
    // unsubscribed here, or a later event would write into a destroyed journal.
    const Tavo::SubscriberKey key(this);
    EventManager::OnInventoryAdd.Unsubscribe(key);
    EventManager::OnInventoryRemove.Unsubscribe(key);
    EventManager::OnInventorySelect.Unsubscribe(key);
    EventManager::OnInventoryDeselect.Unsubscribe(key);
    EventManager::OnInventoryCombine.Unsubscribe(key);
    EventManager::OnInventoryInteract.Unsubscribe(key);
    EventManager::OnObjectiveUpdate.Unsubscribe(key);
    EventManager::OnObjectiveSelect.Unsubscribe(key);
}

// The old level is read in the initialiser list, before the body overwrites it.
InventoryLog::InventoryLog() : previous_(Engine::Log::MinimumLevel()) {
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Info);
}

InventoryLog::~InventoryLog() {
    // The minimum level is global, so leaving it at Info would carry over into later tests.
    Engine::Log::SetMinimumLevel(previous_);
}

std::vector<std::string> InventoryLog::Warnings() const {
    std::vector<std::string> lines;
    // For a message without a line break find returns npos, and substr then keeps the whole text.
    for (const Engine::LogRecord& record : capture_.Records()) {
        if (record.level == Engine::LogLevel::Warning)
            lines.push_back(record.message.substr(0, record.message.find('\n')));
    }
    return lines;
}

// SetUp calls this for every test, but the registry is global. Finding the first double is taken
// as proof of both, since they are registered together.
void RegisterInventoryTestTypes() {
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    if (registry.Find("InventoryMenusDouble"))
        return;
    registry.Register<InventoryMenusDouble>("InventoryMenusDouble", Engine::TypeKind::Component)
        .Base<Engine::Component>();
    registry.Register<PlayerSaveDouble>("PlayerSaveDouble", Engine::TypeKind::Component)
        .Base<Engine::Component>();
}

// The doubles are registered first so that their type names are known when the scene opens. A
// failed ASSERT here keeps the test body from running.
void InventoryFixture::SetUp() {
    RegisterInventoryTestTypes();
    ASSERT_TRUE(OpenContent("inventory/game"));
    ASSERT_TRUE(OpenScene("Start"));
    Frame();
}

// This and the accessors below dereference without a check, so they rely on a SetUp that
// succeeded.
Tavo::RuntimeInventory& InventoryFixture::Inventory() {
    return *Tavo::KickStarter::runtimeInventory();
}

Tavo::RuntimeObjectives& InventoryFixture::Objectives() {
    return *Tavo::KickStarter::runtimeObjectives();
}

InventoryMenusDouble& InventoryFixture::Menus() {
    return *Tavo::KickStarter::playerMenus<InventoryMenusDouble>();
}

PlayerSaveDouble& InventoryFixture::Saves() {
    return *Tavo::KickStarter::saveSystem<PlayerSaveDouble>();
}

Tavo::SettingsManager& InventoryFixture::Settings() {
    return *Tavo::KickStarter::settingsManager();
}

std::vector<int> InventoryFixture::SlotIDs() {
    std::vector<int> ids;
    for (const auto& item : Inventory().localItems)
        ids.push_back(item ? item->id : -1);
    return ids;
}

// The Actions and the list type are set before Interact, which starts the list. Actions that take
// time still need frames from the caller.
Tavo::ActionList& InventoryFixture::RunList(const std::string& name, Tavo::ActionSequence actions) {
    Engine::SceneObject* object = Engine::World::Instance().CreateObject(name);
    auto* list = object->AddComponent<Tavo::Cutscene>();
    list->actions = std::move(actions);
    list->actionListType = Tavo::ActionListType::RunInBackground;
    list->Interact();
    return *list;
}

}  // namespace TavoTest
