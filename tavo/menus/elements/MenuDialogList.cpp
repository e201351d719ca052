/*
 * Lists a conversation's options in a scrolling window of slots and runs the option that is
 * clicked. PreDisplay copies the options into entries_, clamps offset to that list and fills the
 * buttons; slot counts, labels and shifting then work from entries_ and offset, while a click goes
 * back to the conversation itself. The index offset + slot therefore has to mean the same option
 * in both places, which holds while the conversation's options are unchanged since the last
 * refresh.
 */
#include "tavo/menus/elements/MenuDialogList.h"

#include <algorithm>

#include "engine/core/World.h"
#include "tavo/conversations/Conversation.h"
#include "tavo/kernel/ConstantID.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/menus/Menu.h"
#include "tavo/speech/Dialog.h"
#include "tavo/variables/Tokens.h"

namespace Tavo {

MenuDialogList::MenuDialogList() {
    slotSize = {30.0f, 6.0f};
}

Conversation* MenuDialogList::LinkedConversation() const {
    // An override is looked up in the active scene alone. If its object or Conversation is missing
    // the result is null, with no fallback to the active conversation.
    if (overrideConversation != 0) {
        Engine::Scene* scene = Engine::World::Instance().GetActiveScene();
        Engine::SceneObject* object = scene ? ConstantID::FindInScene(overrideConversation, *scene) : nullptr;
        return object ? object->GetComponent<Conversation>() : nullptr;
    }
    const Dialog* dialog = KickStarter::dialog();
    // The cast gives null when the active conversation is not a Conversation, and callers treat
    // that as having nothing to list.
    return dialog ? dynamic_cast<Conversation*>(dialog->GetActiveConversation()) : nullptr;
}

void MenuDialogList::RefreshOptions(Menu& menu) {
    (void)menu;
    Conversation* conversation = LinkedConversation();
    linked_ = conversation;
    entries_.clear();
    if (conversation) {
        if (fixedOption) {
            // optionToShow counts from 1, the options from 0: a value of 1 reads options[0]. This
            // reads the options directly rather than through GetCount, and an index out of range
            // leaves the list empty.
            const int index = optionToShow - 1;
            if (index >= 0 && index < static_cast<int>(conversation->options.size())) {
                const ButtonDialog& option = conversation->options[static_cast<std::size_t>(index)];
                entries_.push_back({ConvertTokens(option.label), option.hasBeenChosen});
            }
        } else {
            const int count = conversation->GetCount();
            for (int slot = 0; slot < count; ++slot)
                entries_.push_back(
                    {conversation->GetOptionName(slot), conversation->OptionHasBeenChosen(slot)});
        }
    }
    // The list may have shrunk since the last call, so offset must be clamped before the loop
    // below, which indexes entries_ without a check of its own and relies on GetNumSlots staying
    // inside the list.
    ClampOffset();
    std::vector<MenuSlotContent> contents;
    for (int slot = 0; slot < GetNumSlots(); ++slot) {
        MenuSlotContent content;
        content.label = GetLabel(slot, 0);
        content.useColour =
            markAlreadyChosen && entries_[static_cast<std::size_t>(offset + slot)].alreadyChosen;
        content.colour = alreadyChosenFontColour;
        contents.push_back(std::move(content));
    }
    slots_.Fill(contents);
}

void MenuDialogList::ClampOffset() {
    // The largest offset is the one that still fills the window: 5 entries with maxSlots 3 give 2.
    // A list shorter than the window gives 0, so it cannot be scrolled.
    const int most = std::max(0, static_cast<int>(entries_.size()) - std::max(1, maxSlots));
    offset = std::clamp(offset, 0, most);
}

int MenuDialogList::GetNumSlots() const {
    // Counts what is left from offset on, up to maxSlots: 2 entries with offset 0 and maxSlots 3
    // use 2 slots.
    const int left = static_cast<int>(entries_.size()) - offset;
    return std::clamp(left, 0, std::max(0, maxSlots));
}

bool MenuDialogList::CanBeShifted(Tavo_ShiftInventory direction) const {
    if (direction == Tavo_ShiftInventory::ShiftPrevious)
        return offset > 0;
    // True while an entry lies beyond the window. With 5 entries and maxSlots 3, offset 1 allows
    // another step (4 < 5) and offset 2 does not (5 < 5).
    return offset + std::max(0, maxSlots) < static_cast<int>(entries_.size());
}

void MenuDialogList::Shift(Tavo_ShiftInventory direction, int amount) {
    // A step past either end is cut back by ClampOffset. Without a parent menu the offset still
    // moves, but the buttons wait for the next refresh.
    offset += direction == Tavo_ShiftInventory::ShiftPrevious ? -amount : amount;
    ClampOffset();
    if (Menu* menu = GetParentMenu())
        RefreshOptions(*menu);
}

bool MenuDialogList::BindUI(Menu& menu, Engine::SceneObject& canvasRoot) {
    if (!MenuElement::BindUI(menu, canvasRoot))
        return false;
    const bool bound = slots_.Bind(menu, *this, canvasRoot, uiSlots);
    // Filling with no contents right after binding keeps options from being shown until PreDisplay
    // has read the conversation.
    slots_.Fill({});
    return bound;
}

void MenuDialogList::UnbindUI() {
    slots_.Unbind();
    MenuElement::UnbindUI();
}

void MenuDialogList::PreDisplay(Menu& menu) {
    RefreshOptions(menu);
}

void MenuDialogList::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    const StateHandler* state = KickStarter::stateHandler();
    // Options can be chosen only in the DialogOptions state, even with an override; without a
    // state handler, clicks are ignored.
    if (!state || state->gameState() != GameState::DialogOptions)
        return;
    Conversation* conversation = LinkedConversation();
    const Dialog* dialog = KickStarter::dialog();
    // Without an override only the conversation whose options are shown may be chosen from.
    const bool counts = conversation && (overrideConversation != 0 ||
                                         (dialog && dialog->GetActiveConversation() == conversation));
    if (!counts || slot < 0 || slot >= GetNumSlots())
        return;
    // The fixed option is the sole entry, so its slot says nothing about its place in the
    // conversation, and the index comes from optionToShow. Otherwise offset 2 and slot 1 run
    // option 3.
    if (fixedOption)
        conversation->RunOption(optionToShow - 1, true);
    else
        conversation->RunOption(offset + slot);
    MenuElement::ProcessClick(menu, slot, mouseState);
}

std::string MenuDialogList::GetLabel(int slot, int languageNumber) const {
    (void)languageNumber;
    const int index = offset + slot;
    if (slot < 0 || index >= static_cast<int>(entries_.size()))
        return {};
    const std::string& label = entries_[static_cast<std::size_t>(index)].label;
    // Numbers follow the position in the whole list, not the slot: with offset 2, slot 0 reads "3.
    // ". A fixed option reads "1. " whichever option it is.
    return showIndexNumbers ? std::to_string(index + 1) + ". " + label : label;
}

Engine::Vector2 MenuDialogList::NativeSize(float screenWidth, float screenHeight) const {
    const Engine::Vector2 one = MenuElement::NativeSize(screenWidth, screenHeight);
    // The size grows with the slots in use, so it changes as options come and go; an empty list
    // still measures one slot.
    const auto count = static_cast<float>(std::max(1, GetNumSlots()));
    return orientation == ElementOrientation::Horizontal ? Engine::Vector2(one.x * count, one.y)
                                                         : Engine::Vector2(one.x, one.y * count);
}

void MenuDialogList::VisitFields(Engine::FieldVisitor& v) {
    // The base fields are visited first, then this element's own; the strings are the keys used in
    // the menu data.
    MenuElement::VisitFields(v);
    v.Field("displayType", displayType);
    v.Field("fixedOption", fixedOption);
    v.Field("optionToShow", optionToShow);
    v.Field("maxSlots", maxSlots);
    v.Field("markAlreadyChosen", markAlreadyChosen);
    v.Field("alreadyChosenFontColour", alreadyChosenFontColour);
    v.Field("showIndexNumbers", showIndexNumbers);
    v.Field("overrideConversation", overrideConversation);
    v.Field("uiSlots", uiSlots);
}

}  // namespace Tavo
