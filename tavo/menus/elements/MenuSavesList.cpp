/*
 * Lists save slots and saves to or loads from the one tapped. RefreshSlots rebuilds slots_ from
 * the save system and the list settings, clamps offset, then fills the buttons and their pictures.
 * Drawing, labels and clicks all reach an entry through SlotAt, which adds offset to the slot
 * number. Since PreDisplay rebuilds the list each time, a pointer from SlotAt holds only until the
 * next refresh. Only OnMenuTurnOn asks the save system to gather its files first.
 */
#include "tavo/menus/elements/MenuSavesList.h"

#include <algorithm>

#include "engine/render/ImmediateDraw.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SavingLock.h"
#include "tavo/menus/Menu.h"
#include "tavo/save/SaveSystem.h"
#include "tavo/save/file/SaveLocation.h"

namespace Tavo {

MenuSavesList::MenuSavesList() {
    slotSize = {30.0f, 6.0f};
}

void MenuSavesList::RefreshSlots() {
    slots_.clear();
    const SaveSystem* saves = KickStarter::saveSystem();
    const auto labelOf = [saves](int saveID) -> const SaveFile* {
        return saves ? saves->GetSaveFile(saveID) : nullptr;
    };
    // Adds an entry for an ID whether or not it has a save. Without a file, or without a save
    // system, the entry gets emptySlotText, exists false and no screenshot.
    const auto fixedSlot = [&](int saveID) {
        const SaveFile* file = labelOf(saveID);
        slots_.push_back(
            {saveID, file ? file->label : emptySlotText, file != nullptr, file ? file->screenShot : nullptr});
    };
    if (saveListType == SaveListType::Import) {
        // Nothing to import from on this platform.
    } else if (fixedOption) {
        // fixedOption takes precedence over allowEmptySlots. An ID outside 0 to kMaxSaveSlots - 1
        // lists nothing.
        if (optionToShow >= 0 && optionToShow < kMaxSaveSlots)
            fixedSlot(optionToShow);
    } else if (allowEmptySlots) {
        // Every slot the list can scroll through: IDs 1 .. the last save ID.
        for (int saveID = 1; saveID < kMaxSaveSlots; ++saveID)
            fixedSlot(saveID);
    } else {
        if (saves) {
            for (const SaveFile& file : saves->foundSaveFiles) {
                // Autosaves are left out here so that a tap in this list cannot pick one to
                // overwrite.
                if (saveListType == SaveListType::Save && file.isAutoSave)
                    continue;
                slots_.push_back({file.saveID, file.label, true, file.screenShot});
            }
        }
        // The ID -1 marks the new save: ProcessClick sends a negative ID to SaveNewGame. It is
        // added after the found saves, so it is listed last.
        if (saveListType == SaveListType::Save && showNewSaveOption)
            slots_.push_back({-1, newSaveText, false, nullptr});
    }
    // The list may have shrunk since the last refresh, so offset is clamped before GetNumSlots and
    // GetLabel use it.
    ClampOffset();
    std::vector<MenuSlotContent> contents;
    for (int slot = 0; slot < GetNumSlots(); ++slot)
        contents.push_back({GetLabel(slot, 0), false, false, {}});
    buttons_.Fill(contents);
    if (displayType == SaveDisplayType::LabelOnly)
        return;
    // Goes over all buttons, not just the filled slots, so a button past the end of the list has
    // its picture cleared instead of keeping an old screenshot.
    for (int slot = 0; slot < buttons_.Count(); ++slot) {
        Engine::SceneObject* object = buttons_.SlotObject(slot);
        auto* picture = object ? object->GetComponentInChildren<Engine::RawImage>(true) : nullptr;
        if (!picture)
            continue;
        const MenuSaveSlot* shown = SlotAt(slot);
        Engine::Texture* shot = shown && shown->screenshot ? shown->screenshot.get() : nullptr;
        // This runs on each PreDisplay, so the texture is assigned only when it differs.
        if (picture->texture.Get() != shot)
            picture->texture = shot;
    }
}

void MenuSavesList::DrawNative(const Menu& menu, float opacity, float depth) const {
    // With ScreenshotOnly the base element is drawn at opacity 0, while the pictures below keep
    // the real opacity.
    MenuElement::DrawNative(menu, displayType == SaveDisplayType::ScreenshotOnly ? 0.0f : opacity, depth);
    if (displayType == SaveDisplayType::LabelOnly)
        return;
    for (int slot = 0; slot < GetNumSlots(); ++slot) {
        const MenuSaveSlot* shown = SlotAt(slot);
        if (!shown || !shown->screenshot)
            continue;
        // The picture at the slot's left, screen-shaped, inside the slot's height.
        const Engine::Rect r = NativeSlotRect(slot);
        const float height = r.height * 0.9f;
        // A 16:9 picture no wider than the slot. A slot 200 wide and 30 high gives a height of 27
        // and a width of 48, with a margin of 1.5 at the left and top.
        const float width = std::min(r.width, height * 16.0f / 9.0f);
        Engine::ImmediateDraw::DrawTexture(
            Engine::Rect(r.x + r.height * 0.05f, r.y + r.height * 0.05f, width, height),
            shown->screenshot.get(), Engine::Color(1.0f, 1.0f, 1.0f, opacity), depth - 0.2f);
    }
}

const MenuSaveSlot* MenuSavesList::SlotAt(int slot) const {
    if (slot < 0 || slot >= GetNumSlots())
        return nullptr;
    return &slots_[static_cast<std::size_t>(offset + slot)];
}

int MenuSavesList::ShownCount() const {
    return fixedOption ? 1 : std::max(0, maxSlots);
}

void MenuSavesList::ClampOffset() {
    // 8 entries with 5 shown allow offsets 0 to 3. Counting at least one shown slot keeps offset
    // on an existing entry when maxSlots is 0; an empty list gives 0.
    const int most = std::max(0, static_cast<int>(slots_.size()) - std::max(1, ShownCount()));
    offset = std::clamp(offset, 0, most);
}

int MenuSavesList::GetNumSlots() const {
    return std::clamp(static_cast<int>(slots_.size()) - offset, 0, ShownCount());
}

bool MenuSavesList::CanBeShifted(Tavo_ShiftInventory direction) const {
    if (direction == Tavo_ShiftInventory::ShiftPrevious)
        return offset > 0;
    // With 8 entries and 5 shown, offset 2 can still move on (7 < 8) but offset 3 cannot.
    return offset + ShownCount() < static_cast<int>(slots_.size());
}

void MenuSavesList::Shift(Tavo_ShiftInventory direction, int amount) {
    // May go out of range; RefreshSlots clamps it.
    offset += direction == Tavo_ShiftInventory::ShiftPrevious ? -amount : amount;
    RefreshSlots();
}

bool MenuSavesList::BindUI(Menu& menu, Engine::SceneObject& canvasRoot) {
    if (!MenuElement::BindUI(menu, canvasRoot))
        return false;
    const bool bound = buttons_.Bind(menu, *this, canvasRoot, uiSlots);
    buttons_.Fill({});
    return bound;
}

void MenuSavesList::UnbindUI() {
    buttons_.Unbind();
    MenuElement::UnbindUI();
}

void MenuSavesList::OnMenuTurnOn(Menu& menu) {
    (void)menu;
    if (SaveSystem* saves = KickStarter::saveSystem())
        saves->GatherSaveFiles();
    RefreshSlots();
}

void MenuSavesList::PreDisplay(Menu& menu) {
    (void)menu;
    // The found saves change when a save is written while the list shows.
    RefreshSlots();
}

void MenuSavesList::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    const MenuSaveSlot* chosen = SlotAt(slot);
    if (!chosen)
        return;
    // Copied because a refresh during the steps below would clear slots_ and leave chosen
    // dangling.
    const MenuSaveSlot target = *chosen;
    if (autoHandle) {
        SaveSystem* saves = KickStarter::saveSystem();
        if (!saves)
            return;
        if (saveListType == SaveListType::Save) {
            // Tested before the menu turns off, so a refused save leaves the menu open and does
            // not run the action list.
            if (IsSavingLocked(nullptr, true))
                return;
            menu.TurnOffMenu(true);
            if (target.saveID < 0)
                saves->SaveNewGame();
            else
                saves->SaveGame(target.saveID);
        } else if (saveListType == SaveListType::Load) {
            // Returning here also skips the action list and the base click handling.
            if (!target.exists)
                return;
            // Off at once: the loaded game decides which menus show.
            menu.ForceOff(false);
            saves->LoadGame(target.saveID);
        } else {
            return;
        }
    }
    // With autoHandle off the tap comes straight here, without saving or loading.
    if (ActionListAsset* list = actionListOnSave.Get())
        RunActionListAsset(list, 0, true);
    MenuElement::ProcessClick(menu, slot, mouseState);
}

std::string MenuSavesList::GetLabel(int slot, int languageNumber) const {
    (void)languageNumber;
    const MenuSaveSlot* shown = SlotAt(slot);
    return shown ? shown->label : std::string();
}

Engine::Vector2 MenuSavesList::NativeSize(float screenWidth, float screenHeight) const {
    const Engine::Vector2 one = MenuElement::NativeSize(screenWidth, screenHeight);
    // Counts at least one slot, so an empty list keeps the size of a single slot.
    const auto count = static_cast<float>(std::max(1, GetNumSlots()));
    return orientation == ElementOrientation::Horizontal ? Engine::Vector2(one.x * count, one.y)
                                                         : Engine::Vector2(one.x, one.y * count);
}

void MenuSavesList::VisitFields(Engine::FieldVisitor& v) {
    MenuElement::VisitFields(v);
    v.Field("saveListType", saveListType);
    v.Field("maxSlots", maxSlots);
    v.Field("displayType", displayType);
    v.Field("newSaveText", newSaveText);
    v.Field("emptySlotText", emptySlotText);
    v.Field("showNewSaveOption", showNewSaveOption);
    v.Field("allowEmptySlots", allowEmptySlots);
    v.Field("fixedOption", fixedOption);
    v.Field("optionToShow", optionToShow);
    v.Field("autoHandle", autoHandle);
    v.Field("actionListOnSave", actionListOnSave);
    v.Field("uiSlots", uiSlots);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::SaveListType>::Names() {
    // The numbers must match the values of SaveListType, as those below must match
    // SaveDisplayType.
    static constexpr EnumName names[] = {{0, "Save"}, {1, "Load"}, {2, "Import"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::SaveDisplayType>::Names() {
    static constexpr EnumName names[] = {{0, "LabelOnly"}, {1, "ScreenshotOnly"}, {2, "LabelAndScreenshot"}};
    return names;
}
}  // namespace Engine
