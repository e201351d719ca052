// The subtitle side of PlayerMenus: copies of a menu per spoken line, and the dialogue lists.
#include <algorithm>

#include "tavo/menus/Menu.h"
#include "tavo/menus/MenuSpeech.h"
#include "tavo/menus/PlayerMenus.h"
#include "tavo/menus/elements/MenuDialogList.h"

namespace Tavo {

void PlayerMenus::AssignSpeechToMenu(Speech* speech) {
    if (!speech || !built_)
        return;
    // The authored list does not change while copies are made (copies go in their own list).
    for (const auto& authored : menus_) {
        if (!authored->IsCopiedPerSpeech() || authored->isLocked || !authored->CanShowSpeech(*speech) ||
            !SubtitlesAllowed(*authored))
            continue;
        // A scene-canvas menu has copies only in the scenes that have its canvas; each copy gets a
        // canvas of its own, so lines spoken at once never share one.
        const Engine::SceneObject* sceneCanvas = authored->CanvasObject();
        if (authored->menuSource == MenuSource::UiInScene && !sceneCanvas)
            continue;
        std::unique_ptr<Menu> copy = authored->CopyAuthored();
        copy->isDuplicate = true;
        copy->SetSpeech(speech);
        if (sceneCanvas)
            copy->BuildCanvasAsCopyOf(*sceneCanvas);
        else
            copy->BuildCanvas();
        copy->Recalculate();
        Menu& made = *copy;
        dupSpeechMenus_.push_back(std::move(copy));
        made.Initialise(false);
        made.TurnOnMenu(true);
    }
}

void PlayerMenus::RemoveSpeechFromMenu(Speech* speech) {
    if (!speech)
        return;
    for (Menu* menu : AllMenus()) {
        if (menu->GetSpeech() == speech)
            menu->SetSpeech(nullptr);
    }
}

void PlayerMenus::ForceOffSubtitles(SpeechMenuLimit limit) {
    for (Menu* menu : AllMenus()) {
        if (menu->appearType != AppearType::WhenSpeechPlays || !menu->IsEnabled())
            continue;
        const Speech* speech = SpeechShownBy(*menu);
        const bool off = limit == SpeechMenuLimit::All || !speech ||
                         (limit == SpeechMenuLimit::BlockingOnly && !speech->IsBackgroundSpeech()) ||
                         (limit == SpeechMenuLimit::BackgroundOnly && speech->IsBackgroundSpeech());
        if (off)
            menu->ForceOff(true);
    }
}

std::vector<Menu*> PlayerMenus::GetMenusAssignedToSpeech(const Speech* speech) const {
    std::vector<Menu*> shown;
    if (!speech)
        return shown;
    for (Menu* menu : AllMenus()) {
        if (menu->appearType == AppearType::WhenSpeechPlays && SpeechShownBy(*menu) == speech)
            shown.push_back(menu);
    }
    return shown;
}

void PlayerMenus::UpdateDupSpeechMenus(MenuAppearContext context) {
    const bool paused = context.gameState == GameState::Paused;
    for (std::size_t i = 0; i < dupSpeechMenus_.size();) {
        Menu& copy = *dupSpeechMenus_[i];
        UpdateMenu(copy, context);
        if (copy.IsOff() && !copy.IsFading() && !paused) {
            ForgetMenu(&copy);
            copy.ReleaseCanvas();
            dupSpeechMenus_.erase(dupSpeechMenus_.begin() + static_cast<std::ptrdiff_t>(i));
            UpdatePauseRecord();
            continue;
        }
        ++i;
    }
}

void PlayerMenus::RefreshDialogueOptions() {
    for (Menu* menu : AllMenus()) {
        for (auto& element : menu->elements) {
            if (auto* list = dynamic_cast<MenuDialogList*>(element.get()))
                list->RefreshOptions(*menu);
        }
    }
}

}  // namespace Tavo
