#pragma once
// The bound slots of a list element (dialogue options, save slots, profiles): slot i is the
// object below the menu's canvas whose constant ID is the i-th of the element's "uiSlots", a
// button whose click becomes the element's click on slot i, with a Text on it or below it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "tavo/menus/elements/UiSubscription.h"

namespace Tavo {

class Menu;
class MenuElement;

// What a bound slot shows.
struct MenuSlotContent {
    std::string label;
    bool richText = true;
    // Overrides the Text's authored colour when set.
    bool useColour = false;
    Engine::Color colour;
};

class MenuSlotButtons {
public:
    // Binds every slot; false (an error naming the menu, element and ID) when one is missing.
    bool Bind(Menu& menu, MenuElement& element, Engine::SceneObject& canvasRoot, const std::vector<int>& ids);
    void Unbind();
    // Shows the first contents.size() slots with their contents and hides the rest.
    void Fill(const std::vector<MenuSlotContent>& contents);
    int Count() const { return static_cast<int>(objects_.size()); }
    // The object of a slot; nullptr when out of range or gone.
    Engine::SceneObject* SlotObject(int slot) const;

private:
    std::vector<Engine::Handle<Engine::SceneObject>> objects_;
    std::vector<Engine::Color> authoredColours_;
    std::vector<std::unique_ptr<UiSubscription<Engine::Button>>> clicks_;
};

}  // namespace Tavo
