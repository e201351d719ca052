/*
 * Looks up, stores and copies the configuration managers by kind. References and ManagerPackage
 * share one lookup and one field list through templates, so both answer a kind in the same way.
 * AdvGame keeps the loaded References asset in a handle that every later request goes through.
 * AssignManagers writes a package into that asset and then empties KickStarter's manager slots, so
 * the next accessor call reads the new managers.
 */
#include "tavo/kernel/References.h"

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/ContentStore.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/TavoDebug.h"

namespace Tavo {

namespace {

// Works for any holder that has the eight manager members under these names; a new kind needs a
// case here, in ManagerKindName and in Set.
template <class Holder>
Engine::Asset* ManagerOf(const Holder& holder, ManagerKind kind) {
    switch (kind) {
        case ManagerKind::Scene:
            return holder.sceneManager.Get();
        case ManagerKind::Settings:
            return holder.settingsManager.Get();
        case ManagerKind::Actions:
            return holder.actionsManager.Get();
        case ManagerKind::Variables:
            return holder.variablesManager.Get();
        case ManagerKind::Inventory:
            return holder.inventoryManager.Get();
        case ManagerKind::Speech:
            return holder.speechManager.Get();
        case ManagerKind::Cursor:
            return holder.cursorManager.Get();
        case ManagerKind::Menu:
            return holder.menuManager.Get();
    }
    return nullptr;
}

// Both holders expose their managers under the same keys and in the same order because they share
// this list.
template <class Holder>
void VisitManagers(Holder& holder, Engine::FieldVisitor& v) {
    v.Field("actionsManager", holder.actionsManager);
    v.Field("sceneManager", holder.sceneManager);
    v.Field("settingsManager", holder.settingsManager);
    v.Field("inventoryManager", holder.inventoryManager);
    v.Field("variablesManager", holder.variablesManager);
    v.Field("speechManager", holder.speechManager);
    v.Field("cursorManager", holder.cursorManager);
    v.Field("menuManager", holder.menuManager);
}

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other globals.
Engine::Handle<References>& CachedReferences() {
    static Engine::Handle<References> references;
    return references;
}

}  // namespace

const char* ManagerKindName(ManagerKind kind) {
    switch (kind) {
        case ManagerKind::Scene:
            return "Scene";
        case ManagerKind::Settings:
            return "Settings";
        case ManagerKind::Actions:
            return "Actions";
        case ManagerKind::Variables:
            return "Variables";
        case ManagerKind::Inventory:
            return "Inventory";
        case ManagerKind::Speech:
            return "Speech";
        case ManagerKind::Cursor:
            return "Cursor";
        case ManagerKind::Menu:
            return "Menu";
    }
    return "";
}

Engine::Asset* References::Get(ManagerKind kind) const {
    return ManagerOf(*this, kind);
}

void References::Set(ManagerKind kind, Engine::Asset* manager) {
    switch (kind) {
        case ManagerKind::Scene:
            sceneManager.Set(manager);
            break;
        case ManagerKind::Settings:
            // This field is typed, so an asset of another class turns into nullptr here instead of
            // being stored.
            settingsManager.Set(dynamic_cast<SettingsManager*>(manager));
            break;
        case ManagerKind::Actions:
            actionsManager.Set(manager);
            break;
        case ManagerKind::Variables:
            variablesManager.Set(manager);
            break;
        case ManagerKind::Inventory:
            inventoryManager.Set(manager);
            break;
        case ManagerKind::Speech:
            speechManager.Set(manager);
            break;
        case ManagerKind::Cursor:
            cursorManager.Set(manager);
            break;
        case ManagerKind::Menu:
            menuManager.Set(manager);
            break;
    }
}

void References::VisitFields(Engine::FieldVisitor& v) {
    VisitManagers(*this, v);
    v.Field("viewingMenuManager", viewingMenuManager);
}

Engine::Asset* ManagerPackage::Get(ManagerKind kind) const {
    return ManagerOf(*this, kind);
}

// Counts through the kinds by number, which relies on ManagerKind running from 0 to kManagerCount
// - 1 without gaps.
bool ManagerPackage::IsFullyAssigned() const {
    for (int i = 0; i < kManagerCount; ++i) {
        if (!Get(static_cast<ManagerKind>(i)))
            return false;
    }
    return true;
}

void ManagerPackage::AssignManagers() const {
    int copied = 0;
    if (References* references = AdvGame::GetReferences()) {
        for (int i = 0; i < kManagerCount; ++i) {
            const auto kind = static_cast<ManagerKind>(i);
            // A kind the package leaves empty is skipped, so References keeps the manager it
            // already had for it.
            if (Engine::Asset* manager = Get(kind)) {
                references->Set(kind, manager);
                ++copied;
            }
        }
        // Must follow the copying: a filled slot answers without asking References and would go on
        // giving the old manager.
        KickStarter::ClearManagerCache();
    }
    // Zero covers both an empty package and a missing References asset.
    if (copied == 0) {
        TavoDebug::Log(GetName() + " No Mangers assigned.");
    } else {
        TavoDebug::Log(GetName() + " - (" + std::to_string(copied) +
                       (copied == 1 ? ") Manager assigned." : ") Managers assigned."));
    }
}

void ManagerPackage::VisitFields(Engine::FieldVisitor& v) {
    VisitManagers(*this, v);
}

References* AdvGame::GetReferences() {
    Engine::Handle<References>& cached = CachedReferences();
    if (References* references = cached.Get())
        return references;
    Engine::ContentStore* store = ResourceStore();
    // Nothing is cached on this path, so a later call tries the store again.
    if (!store || !store->Exists("References"))
        return nullptr;
    References* loaded = store->Load<References>("References");
    cached = loaded;
    return loaded;
}

// The next GetReferences call goes back to the store; KickStarter's manager slots are not touched
// here.
void AdvGame::ForgetReferences() {
    CachedReferences().Reset();
}

}  // namespace Tavo
