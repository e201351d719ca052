/*
 * Holds a copied list of item entries and shows a window of it, starting at offset and at most
 * maxSlots long. RefreshItems builds the list from the runtime inventory and hands it to SetItems;
 * SetItems and Shift both clamp the offset and then refill the bound slot objects. ItemInSlot
 * turns a slot number into an entry for labels, clicks and filling alike. Without a canvas,
 * DrawNative divides the element's rectangle among the slots in use.
 */
#include "tavo/menus/elements/MenuInventoryBox.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/ui/Text.h"
#include "tavo/inventory/InvItem.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/menus/Menu.h"

namespace Tavo {

namespace {

RuntimeInventory* MenuInventory() {
    return KickStarter::runtimeInventory();
}

}  // namespace

MenuInventoryBox::MenuInventoryBox() = default;
MenuInventoryBox::~MenuInventoryBox() = default;

void MenuInventoryBox::SetItems(std::vector<MenuInventoryEntry> items) {
    items_ = std::move(items);
    // The new list may be shorter than the old one, so the offset is brought back into range
    // before the slots are filled from it.
    ClampOffset();
    FillUiSlots();
}

void MenuInventoryBox::RefreshItems() {
    // Other box types keep whatever SetItems last gave them.
    if (inventoryBoxType != InventoryBoxType::Default)
        return;
    const RuntimeInventory* inventory = MenuInventory();
    if (!inventory)
        return;
    std::vector<MenuInventoryEntry> items;
    for (const std::shared_ptr<InvItem>& item : inventory->localItems) {
        if (!item)
            continue;  // an empty slot
        // With limitToCategory on and categoryIDs empty, no item passes and the box is empty.
        if (limitToCategory &&
            std::find(categoryIDs.begin(), categoryIDs.end(), item->binID) == categoryIDs.end())
            continue;
        // The label and count are copied, so a later change to the item shows only after the next
        // refresh.
        items.push_back({item->id, item->GetLabel(0), item->count});
    }
    SetItems(std::move(items));
}

const MenuInventoryEntry* MenuInventoryBox::ItemInSlot(int slot) const {
    if (slot < 0 || slot >= GetNumSlots())
        return nullptr;
    // A negative sum would become a huge index in the cast and fail the size test, giving nullptr.
    const std::size_t index = static_cast<std::size_t>(offset + slot);
    return index < items_.size() ? &items_[index] : nullptr;
}

int MenuInventoryBox::GetNumSlots() const {
    const int shown = static_cast<int>(items_.size()) - offset;
    // The inner max matters because std::clamp needs its upper bound to be no lower than 0, even
    // if maxSlots is negative. Three items with maxSlots 4 give 3 slots, and an offset past the
    // end gives 0.
    return std::clamp(shown, 0, std::max(0, maxSlots));
}

bool MenuInventoryBox::CanBeShifted(Tavo_ShiftInventory direction) const {
    if (direction == Tavo_ShiftInventory::ShiftPrevious)
        return offset > 0;
    // True while an item lies beyond the window. With 7 items and 4 slots, offset 2 can move on (6
    // < 7) but offset 3 cannot (7 < 7).
    return offset + std::max(0, maxSlots) < static_cast<int>(items_.size());
}

void MenuInventoryBox::Shift(Tavo_ShiftInventory direction, int amount) {
    // A negative amount would move against the direction that CanBeShifted was asked about, so it
    // is ignored, as is 0.
    if (amount <= 0 || !CanBeShifted(direction))
        return;
    offset += direction == Tavo_ShiftInventory::ShiftNext ? amount : -amount;
    // A step may overshoot: with 7 items and 4 slots, moving 4 on from offset 2 gives 6, which is
    // cut back to 3.
    ClampOffset();
    FillUiSlots();
}

void MenuInventoryBox::ClampOffset() {
    // The last start leaves the final window full: 7 items and 4 slots give 3. With fewer items
    // than slots it is 0, so nothing scrolls.
    const int lastStart = std::max(0, static_cast<int>(items_.size()) - std::max(0, maxSlots));
    offset = std::clamp(offset, 0, lastStart);
}

bool MenuInventoryBox::BindUI(Menu& menu, Engine::SceneObject& canvasRoot) {
    if (!MenuElement::BindUI(menu, canvasRoot))
        return false;
    // Both lists are rebuilt from scratch, so binding again does not add second entries for the
    // same slots.
    slotClicks_.clear();
    slotObjects_.clear();
    bool allFound = true;
    for (std::size_t i = 0; i < uiSlots.size(); ++i) {
        Engine::SceneObject* object = FindLinkedObject(canvasRoot, uiSlots[i]);
        // Added even when nothing was found, so that position i in slotObjects_ always belongs to
        // uiSlots[i]. The subscription below is added in every case for the same reason.
        slotObjects_.emplace_back(object);
        auto subscription = std::make_unique<UiSubscription<Engine::Button>>();
        if (!object) {
            Engine::Log::Error("Menu '" + menu.title + "', element '" + title +
                               "': no slot object with constant ID " + std::to_string(uiSlots[i]) +
                               " below the menu's canvas; the menu stays off.");
            // The loop goes on after a miss, so one attempt logs every wrong ID; the bind still
            // fails at the end.
            allFound = false;
        } else if (auto* button = object->GetComponent<Engine::Button>()) {
            // Copied into the handler by value, so each button keeps its own slot number after the
            // loop has moved on. A slot object without a Button is accepted and simply gets no
            // click handler.
            const int slot = static_cast<int>(i);
            subscription->Subscribe(*button, &Engine::Button::Clicked, [this, &menu, slot] {
                ProcessClickUI(menu, slot, MouseState::SingleClick);
            });
        }
        slotClicks_.push_back(std::move(subscription));
    }
    FillUiSlots();
    return allFound;
}

void MenuInventoryBox::UnbindUI() {
    // The click handlers go first, while the slot objects are still on record.
    slotClicks_.clear();
    slotObjects_.clear();
    MenuElement::UnbindUI();
}

// Brings each bound object in line with the current window: slots past the last item are switched
// off, the rest switched on and labelled. Call it after any change to items_ or offset.
void MenuInventoryBox::FillUiSlots() {
    for (std::size_t i = 0; i < slotObjects_.size(); ++i) {
        Engine::SceneObject* object = slotObjects_[i].Get();
        if (!object)
            continue;
        const MenuInventoryEntry* item = ItemInSlot(static_cast<int>(i));
        // Compared first, so that an object already in the right state is not switched again.
        if (object->IsActiveSelf() != (item != nullptr))
            object->SetActive(item != nullptr);
        if (auto* text = object->GetComponentInChildren<Engine::Text>(true)) {
            text->richText = false;
            // GetLabel gives an empty string for an empty slot, which clears the text of the item
            // shown there before.
            text->SetText(GetLabel(static_cast<int>(i), 0));
        }
    }
}

void MenuInventoryBox::PreDisplay(Menu& menu) {
    (void)menu;
    // The source is asked only when it exists; items set by hand stay otherwise.
    RefreshItems();
}

void MenuInventoryBox::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    const StateHandler* state = KickStarter::stateHandler();
    // Leaves before the base handling, so a click in a cutscene has no effect at all. Without a
    // state handler the click goes through.
    if (state && state->IsInCutscene())
        return;
    if (!isClickable)
        return;
    RuntimeInventory* inventory = MenuInventory();
    // Points into items_, so it holds only until SetItems replaces the list.
    const MenuInventoryEntry* entry = ItemInSlot(slot);
    // A CustomScript box, an empty slot or an absent inventory leaves the selection alone, yet the
    // click still reaches the base handling below.
    if (inventory && entry && inventoryBoxType != InventoryBoxType::CustomScript) {
        const std::shared_ptr<InvItem>& selected = inventory->SelectedItem();
        // Compared by item ID and not by slot, so a tap on any slot with the selected ID lets go
        // of it.
        if (selected && selected->id == entry->itemID)
            inventory->SetNull();
        else
            inventory->SelectItemByID(entry->itemID);
    }
    MenuElement::ProcessClick(menu, slot, mouseState);
}

std::string MenuInventoryBox::GetLabel(int slot, int languageNumber) const {
    (void)languageNumber;
    const MenuInventoryEntry* item = ItemInSlot(slot);
    if (!item || displayType == ConversationDisplayType::IconOnly)
        return {};
    // With OnlyIfMultiple a count of 1 gives "Key" and a count of 3 gives "Key (3)"; Always gives
    // "Key (1)" as well.
    const bool showCount =
        inventoryItemCountDisplay == InventoryItemCountDisplay::Always ||
        (inventoryItemCountDisplay == InventoryItemCountDisplay::OnlyIfMultiple && item->count > 1);
    return showCount ? item->label + " (" + std::to_string(item->count) + ")" : item->label;
}

Engine::Vector2 MenuInventoryBox::NativeSize(float screenWidth, float screenHeight) const {
    const Engine::Vector2 one = MenuElement::NativeSize(screenWidth, screenHeight);
    // An empty box keeps the size of one slot. If one slot is 10 by 5, three of them take 30 by 5
    // horizontally, or else 10 by 15.
    const int slots = std::max(1, GetNumSlots());
    if (orientation == ElementOrientation::Horizontal)
        return {one.x * static_cast<float>(slots), one.y};
    return {one.x, one.y * static_cast<float>(slots)};
}

void MenuInventoryBox::DrawNative(const Menu& menu, float opacity, float depth) const {
    (void)menu;
    const Engine::Rect& r = GetNativeRect();
    const int slots = GetNumSlots();
    // With no slots the body never runs, so the divisions by slots below cannot meet a zero.
    for (int i = 0; i < slots; ++i) {
        // Stacked slots count down from the top edge, r.y + r.height: at y 0 with height 30 and
        // three slots, slot 0 starts at y 20, slot 1 at 10 and slot 2 at 0.
        Engine::Rect slotRect =
            orientation == ElementOrientation::Horizontal
                ? Engine::Rect(r.x + r.width / static_cast<float>(slots) * static_cast<float>(i), r.y,
                               r.width / static_cast<float>(slots), r.height)
                : Engine::Rect(
                      r.x, r.y + r.height - r.height / static_cast<float>(slots) * static_cast<float>(i + 1),
                      r.width, r.height / static_cast<float>(slots));
        Engine::Color colour = fontColor;
        colour.a *= opacity;
        Engine::ImmediateDraw::DrawLabel(slotRect, GetLabel(i, 0), colour, slotRect.height * 0.7f, depth,
                                         Engine::TextAlignment::MiddleCenter);
    }
}

// items_ is not visited, as it is only a copy. The order of uiSlots matters, since it fixes which
// object shows which slot.
void MenuInventoryBox::VisitFields(Engine::FieldVisitor& v) {
    MenuElement::VisitFields(v);
    v.Field("inventoryBoxType", inventoryBoxType);
    v.Field("maxSlots", maxSlots);
    v.Field("limitToCategory", limitToCategory);
    v.Field("categoryIDs", categoryIDs);
    v.Field("displayType", displayType);
    v.Field("inventoryItemCountDisplay", inventoryItemCountDisplay);
    v.Field("uiSlots", uiSlots);
}

}  // namespace Tavo

namespace Engine {

// These numbers have to stay in step with the enum in the header, which gives its values
// explicitly.
std::span<const EnumName> EnumTraits<Tavo::InventoryBoxType>::Names() {
    static constexpr EnumName names[] = {{0, "Default"},
                                         {1, "HotspotBased"},
                                         {2, "CustomScript"},
                                         {3, "DisplaySelected"},
                                         {4, "DisplayLastSelected"},
                                         {5, "Container"},
                                         {6, "CollectedDocuments"},
                                         {7, "Objectives"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::ConversationDisplayType>::Names() {
    static constexpr EnumName names[] = {{0, "TextOnly"}, {1, "IconOnly"}, {2, "IconAndText"}};
    return names;
}

std::span<const EnumName> EnumTraits<Tavo::InventoryItemCountDisplay>::Names() {
    static constexpr EnumName names[] = {{0, "OnlyIfMultiple"}, {1, "Always"}, {2, "Never"}};
    return names;
}

}  // namespace Engine
