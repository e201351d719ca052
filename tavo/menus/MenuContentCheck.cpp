/*
 * Walks the menus of the menu manager and reports names and constant IDs that lead nowhere. For
 * each menu it first settles the canvas, then uses the canvas objects it found to test the IDs its
 * elements are bound to, and last looks at what its buttons refer to. Every finding goes into the
 * caller's error list and the walk goes on, so one run can report many faults. Neither the menus
 * nor the scene objects are changed.
 */
#include "tavo/menus/MenuContentCheck.h"

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/reflect/ContentErrors.h"
#include "engine/scene/ContentStore.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/References.h"
#include "tavo/menus/MenuManager.h"
#include "tavo/menus/elements/MenuButton.h"

namespace Tavo {

namespace {

// Every object of the built scenes and templates carrying that constant ID.
std::vector<Engine::SceneObject*> ObjectsWithMenuConstantId(Engine::World& built, int value) {
    // The pointers are borrowed from the built world and must not outlive it. An ID of 0 gives an
    // empty list at once, so a scene menu with canvasID 0 is reported as having no canvas.
    std::vector<Engine::SceneObject*> found;
    if (value == 0)
        return found;
    built.ForEachObject(
        [&](Engine::SceneObject& object) {
            if (const auto* id = object.GetComponent<ConstantID>(); id && id->constantID == value)
                found.push_back(&object);
            return true;
        },
        true);
    return found;
}

// Searches depth first and counts the root itself as a match, so an element may be bound to the
// canvas object. It stops at the first hit.
bool HasMenuConstantIdBelow(const Engine::SceneObject& root, int value) {
    if (const auto* id = root.GetComponent<ConstantID>(); id && id->constantID == value)
        return true;
    for (std::size_t i = 0; i < root.GetChildCount(); ++i) {
        if (HasMenuConstantIdBelow(*root.GetChild(i), value))
            return true;
    }
    return false;
}

// Several objects may carry the same canvas ID, and one of them holding the value is enough. With
// an empty list the answer is false, which is why callers test for that first.
bool AnyCanvasHasMenuId(const std::vector<Engine::SceneObject*>& canvases, int value) {
    for (const Engine::SceneObject* canvas : canvases) {
        if (HasMenuConstantIdBelow(*canvas, value))
            return true;
    }
    return false;
}

}  // namespace

void CheckMenuContent(Engine::ContentStore& store, Engine::World& built, Engine::ContentErrors& errors) {
    const References* references =
        store.Exists("References") ? store.Load<References>("References") : nullptr;
    const auto* manager =
        references ? dynamic_cast<const MenuManager*>(references->Get(ManagerKind::Menu)) : nullptr;
    // Without a References asset, or without a menu manager in it, there is nothing to check, and
    // no error is added.
    if (!manager)
        return;
    const auto files = store.Files(manager->GetResourceName());
    // Errors need a file to point at: the first file found for the manager's resource, or the bare
    // resource name when the store lists none.
    const std::string file = files.empty() ? manager->GetResourceName() : files.front().path.generic_string();

    for (std::size_t m = 0; m < manager->menus.size(); ++m) {
        const Menu& menu = manager->menus[m];
        const std::string menuPointer = "/menus/" + std::to_string(m);
        // Filled only for scene-canvas menus. It stays empty for other menu sources, which turns
        // off the ID checks on their elements below, while the button checks still run.
        std::vector<Engine::SceneObject*> canvases;
        if (menu.menuSource == MenuSource::UiTemplate &&
            (menu.canvasTemplate.empty() || !store.Exists(menu.canvasTemplate))) {
            errors.Add(file, menuPointer + "/canvasTemplate",
                       "menu '" + menu.title + "' names the canvas template '" + menu.canvasTemplate +
                           "', which does not exist");
        } else if (menu.menuSource == MenuSource::UiInScene) {
            canvases = ObjectsWithMenuConstantId(built, menu.canvasID);
            if (canvases.empty()) {
                errors.Add(file, menuPointer + "/canvasID",
                           "menu '" + menu.title + "': no object of any scene has the canvas's constant ID " +
                               std::to_string(menu.canvasID));
            }
        }
        for (std::size_t e = 0; e < menu.elements.size(); ++e) {
            const MenuElement* element = menu.elements[e].get();
            // An empty entry is passed over but still counts in the index, so the pointers of
            // later elements match their place in the data. The first element of the third menu is
            // "/menus/2/elements/0".
            if (!element)
                continue;
            const std::string elementPointer = menuPointer + "/elements/" + std::to_string(e);
            const std::string who = "menu '" + menu.title + "', element '" + element->title + "'";
            // A linkedUiID of 0 means the element is bound to nothing. A scene menu whose canvas
            // was not found has had its own error already and does not get one more per element.
            if (!canvases.empty() && element->linkedUiID != 0 &&
                !AnyCanvasHasMenuId(canvases, element->linkedUiID)) {
                errors.Add(file, elementPointer + "/linkedUiID",
                           who + ": no object below the menu's canvas has the constant ID " +
                               std::to_string(element->linkedUiID));
            }
            // Slots are tested one by one, so each missing slot gets its own error with its index
            // in the pointer.
            if (const std::vector<int>* slots = element->UiSlotIds(); slots && !canvases.empty()) {
                for (std::size_t s = 0; s < slots->size(); ++s) {
                    if (!AnyCanvasHasMenuId(canvases, (*slots)[s])) {
                        errors.Add(file, elementPointer + "/uiSlots/" + std::to_string(s),
                                   who + ": no object below the menu's canvas has the slot's constant ID " +
                                       std::to_string((*slots)[s]));
                    }
                }
            }
            if (const auto* button = dynamic_cast<const MenuButton*>(element)) {
                if (button->buttonClickType == ButtonClickType::Crossfade) {
                    bool exists = false;
                    // The target is matched by exact title against all menus of the manager, the
                    // button's own included.
                    for (const Menu& other : manager->menus)
                        exists = exists || other.title == button->switchMenuTitle;
                    if (!exists) {
                        errors.Add(file, elementPointer + "/switchMenuTitle",
                                   who + " cross-fades to the menu '" + button->switchMenuTitle +
                                       "', which does not exist");
                    }
                } else if (button->buttonClickType == ButtonClickType::OffsetElementSlot &&
                           !menu.GetElementWithName(button->inventoryBoxTitle)) {
                    // Unlike a cross-fade target, the scrolled element is looked up only in the
                    // button's own menu.
                    errors.Add(file, elementPointer + "/inventoryBoxTitle",
                               who + " scrolls the element '" + button->inventoryBoxTitle +
                                   "', which its menu lacks");
                }
            }
        }
    }
}

}  // namespace Tavo
