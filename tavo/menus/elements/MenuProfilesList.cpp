/*
 * Lists option profiles by name and switches profile on a tap. RefreshProfiles copies names and
 * list indices into two parallel vectors, clamps offset and fills the buttons; the slot queries
 * then read those copies at offset plus slot. Any change to offset or to the profiles therefore
 * has to be followed by a refresh, as Shift and ProcessClick do.
 */
#include "tavo/menus/elements/MenuProfilesList.h"

#include <algorithm>

#include "tavo/actions/RunActionListAsset.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/menus/Menu.h"
#include "tavo/save/Options.h"

namespace Tavo {

MenuProfilesList::MenuProfilesList() {
    slotSize = {30.0f, 6.0f};
}

void MenuProfilesList::RefreshProfiles() {
    names_.clear();
    indices_.clear();
    if (Options* options = KickStarter::options()) {
        // Without the active profile the list is one shorter: 4 profiles give indices 0 to 2.
        const int count = options->GetNumProfiles() - (showActive ? 0 : 1);
        for (int index = 0; index < count; ++index) {
            // optionToShow counts from 1, so 2 keeps only index 1; a number past the end lists
            // nothing.
            if (fixedOption && index != optionToShow - 1)
                continue;
            if (!options->DoesProfileExist(index, showActive))
                continue;
            names_.push_back(options->GetProfileName(index, showActive));
            indices_.push_back(index);
        }
    }
    // The largest offset that still fills the shown slots: 7 names with 5 shown give 2, so an
    // offset of 4 becomes 2. This comes before the fill because GetNumSlots and GetLabel both use
    // offset.
    const int most = std::max(0, static_cast<int>(names_.size()) - std::max(1, ShownCount()));
    offset = std::clamp(offset, 0, most);
    std::vector<MenuSlotContent> contents;
    for (int slot = 0; slot < GetNumSlots(); ++slot)
        contents.push_back({GetLabel(slot, 0), false, false, {}});
    buttons_.Fill(contents);
}

int MenuProfilesList::ProfileIndexInSlot(int slot) const {
    if (slot < 0 || slot >= GetNumSlots())
        return -1;
    return indices_[static_cast<std::size_t>(offset + slot)];
}

int MenuProfilesList::GetNumSlots() const {
    // The names left after offset, at most ShownCount: 3 names with maxSlots 5 give 3 slots.
    return std::clamp(static_cast<int>(names_.size()) - offset, 0, ShownCount());
}

bool MenuProfilesList::CanBeShifted(Tavo_ShiftInventory direction) const {
    if (direction == Tavo_ShiftInventory::ShiftPrevious)
        return offset > 0;
    return offset + ShownCount() < static_cast<int>(names_.size());
}

void MenuProfilesList::Shift(Tavo_ShiftInventory direction, int amount) {
    // offset may leave its range here; RefreshProfiles clamps it before it is used.
    offset += direction == Tavo_ShiftInventory::ShiftPrevious ? -amount : amount;
    RefreshProfiles();
}

bool MenuProfilesList::BindUI(Menu& menu, Engine::SceneObject& canvasRoot) {
    if (!MenuElement::BindUI(menu, canvasRoot))
        return false;
    const bool bound = buttons_.Bind(menu, *this, canvasRoot, uiSlots);
    buttons_.Fill({});
    return bound;
}

void MenuProfilesList::UnbindUI() {
    buttons_.Unbind();
    MenuElement::UnbindUI();
}

void MenuProfilesList::OnMenuTurnOn(Menu& menu) {
    (void)menu;
    RefreshProfiles();
}

void MenuProfilesList::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    const int index = ProfileIndexInSlot(slot);
    if (index < 0)
        return;
    if (autoHandle) {
        if (Options* options = KickStarter::options())
            options->SwitchProfile(index, showActive);
    }
    if (ActionListAsset* list = actionListOnClick.Get())
        RunActionListAsset(list, 0, true);
    // With showActive off a switch changes which profiles are listed, so the names and indices are
    // read again.
    RefreshProfiles();
    MenuElement::ProcessClick(menu, slot, mouseState);
}

std::string MenuProfilesList::GetLabel(int slot, int languageNumber) const {
    (void)languageNumber;
    if (slot < 0 || slot >= GetNumSlots())
        return {};
    return names_[static_cast<std::size_t>(offset + slot)];
}

Engine::Vector2 MenuProfilesList::NativeSize(float screenWidth, float screenHeight) const {
    const Engine::Vector2 one = MenuElement::NativeSize(screenWidth, screenHeight);
    // An empty list still takes the size of one slot.
    const auto count = static_cast<float>(std::max(1, GetNumSlots()));
    return orientation == ElementOrientation::Horizontal ? Engine::Vector2(one.x * count, one.y)
                                                         : Engine::Vector2(one.x, one.y * count);
}

void MenuProfilesList::VisitFields(Engine::FieldVisitor& v) {
    MenuElement::VisitFields(v);
    v.Field("maxSlots", maxSlots);
    v.Field("showActive", showActive);
    v.Field("autoHandle", autoHandle);
    v.Field("fixedOption", fixedOption);
    v.Field("optionToShow", optionToShow);
    v.Field("actionListOnClick", actionListOnClick);
    v.Field("uiSlots", uiSlots);
}

}  // namespace Tavo
