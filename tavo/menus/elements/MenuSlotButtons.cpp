/*
 * Connects the slots of a list element to scene objects found by constant ID, then shows content
 * on them. Bind fills three parallel vectors with one entry per ID, even for a slot that was not
 * found, so an index means the same slot in each of them and in the click callbacks. Fill can then
 * be called repeatedly with new contents until Unbind empties the vectors.
 */
#include "tavo/menus/elements/MenuSlotButtons.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/MenuElement.h"

namespace Tavo {

namespace {

// Searches depth first and tests an object before its children, so if an ID occurs twice the first
// match in child order wins.
Engine::SceneObject* MenuSlotButtonsFind(Engine::SceneObject& root, int constantId) {
    if (const auto* id = root.GetComponent<ConstantID>(); id && id->constantID == constantId)
        return &root;
    for (std::size_t i = 0; i < root.GetChildCount(); ++i) {
        if (Engine::SceneObject* found = MenuSlotButtonsFind(*root.GetChild(i), constantId))
            return found;
    }
    return nullptr;
}

Engine::Text* MenuSlotButtonsText(Engine::SceneObject& object) {
    if (auto* text = object.GetComponent<Engine::Text>())
        return text;
    return object.GetComponentInChildren<Engine::Text>(true);
}

}  // namespace

bool MenuSlotButtons::Bind(Menu& menu, MenuElement& element, Engine::SceneObject& canvasRoot,
                           const std::vector<int>& ids) {
    Unbind();
    bool allFound = true;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // An ID of 0 is not searched for and counts as a missing object.
        Engine::SceneObject* object = ids[i] != 0 ? MenuSlotButtonsFind(canvasRoot, ids[i]) : nullptr;
        objects_.emplace_back(object);
        Engine::Text* text = object ? MenuSlotButtonsText(*object) : nullptr;
        // Fill overwrites the Text's colour, so the authored one is kept here to go back to. White
        // only fills the place of a slot without a Text.
        authoredColours_.push_back(text ? text->color : Engine::Color::White());
        // UiSubscription can be neither copied nor moved, so the vector holds pointers to it.
        auto subscription = std::make_unique<UiSubscription<Engine::Button>>();
        if (!object) {
            Engine::Log::Error("Menu '" + menu.title + "', element '" + element.title +
                               "': no slot object with constant ID " + std::to_string(ids[i]) +
                               " below the menu's canvas; the menu stays off.");
            // The loop goes on after a failure, so one call reports each missing ID. An object
            // without a Button is no failure: the slot can be filled but gives no clicks.
            allFound = false;
        } else if (auto* button = object->GetComponent<Engine::Button>()) {
            const int slot = static_cast<int>(i);
            subscription->Subscribe(*button, &Engine::Button::Clicked, [&element, &menu, slot] {
                element.ProcessClickUI(menu, slot, MouseState::SingleClick);
            });
        }
        clicks_.push_back(std::move(subscription));
    }
    return allFound;
}

void MenuSlotButtons::Unbind() {
    clicks_.clear();
    objects_.clear();
    authoredColours_.clear();
}

void MenuSlotButtons::Fill(const std::vector<MenuSlotContent>& contents) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        Engine::SceneObject* object = objects_[i].Get();
        if (!object)
            continue;
        // With 5 bound slots and 3 contents, slots 0 to 2 are shown and 3 and 4 hidden. Contents
        // beyond the last slot are ignored.
        const bool shown = i < contents.size();
        if (object->IsActiveSelf() != shown)
            object->SetActive(shown);
        if (!shown)
            continue;
        if (Engine::Text* text = MenuSlotButtonsText(*object)) {
            text->richText = contents[i].richText;
            text->color = contents[i].useColour ? contents[i].colour : authoredColours_[i];
            if (text->text != contents[i].label)
                text->SetText(contents[i].label);
        }
    }
}

Engine::SceneObject* MenuSlotButtons::SlotObject(int slot) const {
    if (slot < 0 || slot >= Count())
        return nullptr;
    return objects_[static_cast<std::size_t>(slot)].Get();
}

}  // namespace Tavo
