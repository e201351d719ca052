#pragma once
// MenuInteraction: one interaction icon of an interaction menu (appear type OnInteraction). When
// the menu is turned on for a hotspot it shows only if the hotspot has an enabled use interaction
// for "iconID", or "iconID" is the cursor settings' lookCursor_ID and the hotspot can be examined
// (a tap then examines it); for an inventory item, if the item has an interaction with that icon. A tap runs
// that interaction on the menu's hotspot or item and closes the menu.
//
//     {"type": "MenuInteraction", "title": "Use", "iconID": 0, "linkedUiID": 9501}
//
// Fields: "iconID" (the cursor icon, default 0), "displayType" (IconOnly 0, TextOnly 1 default,
// IconAndText 2: the cursor icon's texture, its label, or both; an icon without a texture shows its
// label), "fixedIcon" (false), "maxSlots" (1). Bound to a Button: its Text below shows the label,
// a RawImage below it the icon's texture. With the
// settings' selectInteractions CyclingMenuAndClickingHotspot, an element without fixedIcon shows
// the hotspot's current interaction, which PlayerMenus::CycleInteractions moves.

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "tavo/menus/MenuElement.h"
#include "tavo/menus/elements/UiSubscription.h"

namespace Engine {
class Texture;
}

namespace Tavo {

class Hotspot;
class InvItem;

enum class InteractionDisplayType : int { IconOnly = 0, TextOnly = 1, IconAndText = 2 };

class MenuInteraction final : public MenuElement {
public:
    InteractionDisplayType displayType = InteractionDisplayType::TextOnly;
    int iconID = 0;
    bool fixedIcon = false;
    int maxSlots = 1;

    MenuInteraction();

    // Whether the icon has an interaction on the hotspot or item (the menu shows it then). A
    // cycling element (not fixedIcon, with the settings' CyclingMenuAndClickingHotspot) stands for
    // the hotspot's or item's current interaction instead of iconID.
    bool IsOfferedBy(const Hotspot* hotspot, const InvItem* item) const;
    // The icon shown now: iconID, or a cycling element's current interaction's icon.
    int ShownIconID(const Hotspot* hotspot, const InvItem* item) const;

    bool BindUI(Menu& menu, Engine::SceneObject& canvasRoot) override;
    void UnbindUI() override;
    void ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int languageNumber) const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    void PreDisplay(Menu& menu) override;
    void DrawNative(const Menu& menu, float opacity, float depth) const override;

    // The shown icon's texture when the display type draws icons; nullptr otherwise or without one.
    Engine::Texture* IconTexture() const;

private:
    bool IsCycling() const;
    // The cursor settings' examine icon on a hotspot that can be examined (and has no use
    // interaction on that icon): the element then runs the examine interaction.
    static bool IsExamineIcon(const Hotspot* hotspot, int icon);
    void ShowOnCanvas();

    UiSubscription<Engine::Button> click_;
    int shownIcon_ = 0;
    bool shownIconSet_ = false;
    int shownLanguage_ = 0;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::InteractionDisplayType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
