#pragma once
// MenuDialogList: lists the options of the conversation whose options are shown (or of the
// conversation "overrideConversation" names), one per slot, scrolled by "offset"; a click in the
// DialogOptions state chooses the option.
//
//     {"type": "MenuDialogList", "title": "Options", "maxSlots": 3, "uiSlots": [9101, 9102, 9103]}
//
// Fields: "displayType" (TextOnly 0, IconOnly 1, IconAndText 2 default; icons are not drawn yet),
// "maxSlots" (default 10), "fixedOption" (false) with "optionToShow" (1-based, default 1): the
// element shows that one option, shown or not; "markAlreadyChosen" (false) with
// "alreadyChosenFontColour" (an option already chosen takes that colour), "showIndexNumbers"
// (false: "1. " before each label), "overrideConversation" (the constant ID of a conversation in
// the scene, 0 for none: then only that conversation's options are listed and chosen), "uiSlots"
// (the constant IDs of the slot buttons below the canvas, each with a Text on it or below it).
// Labels keep their rich text (ruby).

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "tavo/menus/MenuElement.h"
#include "tavo/menus/elements/MenuInventoryBox.h"
#include "tavo/menus/elements/MenuSlotButtons.h"

namespace Tavo {

class Conversation;

// One listed option.
struct MenuDialogEntry {
    std::string label;
    bool alreadyChosen = false;
};

class MenuDialogList final : public MenuElement {
public:
    ConversationDisplayType displayType = ConversationDisplayType::IconAndText;
    bool fixedOption = false;
    int optionToShow = 1;
    int maxSlots = 10;
    bool markAlreadyChosen = false;
    Engine::Color alreadyChosenFontColour{0.6f, 0.6f, 0.6f, 1.0f};
    bool showIndexNumbers = false;
    int overrideConversation = 0;
    std::vector<int> uiSlots;

    MenuDialogList();

    // The conversation listed now (the override, else the shown one); nullptr when none.
    Conversation* LinkedConversation() const;
    // Reads the options again and fills the slots.
    void RefreshOptions(Menu& menu);
    // Every listed option (before the offset).
    const std::vector<MenuDialogEntry>& Entries() const { return entries_; }

    const std::vector<int>* UiSlotIds() const override { return &uiSlots; }
    int GetNumSlots() const override;
    Engine::SceneObject* GetObjectToSelect(int slot) const override { return slots_.SlotObject(slot); }
    bool CanBeShifted(Tavo_ShiftInventory direction) const override;
    void Shift(Tavo_ShiftInventory direction, int amount) override;
    bool BindUI(Menu& menu, Engine::SceneObject& canvasRoot) override;
    void UnbindUI() override;
    void PreDisplay(Menu& menu) override;
    void ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int languageNumber) const override;
    Engine::Vector2 NativeSize(float screenWidth, float screenHeight) const override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void ClampOffset();

    std::vector<MenuDialogEntry> entries_;
    Engine::Handle<Conversation> linked_;
    MenuSlotButtons slots_;
};

}  // namespace Tavo
