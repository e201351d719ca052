/*
 * Works out a label's text from its labelType on each PreDisplay and keeps the last result in
 * shownText_. WorkOutText picks the source and returns false when the text must stay as it is.
 * PreDisplay touches the bound Text and the menu layout only when the new text differs from
 * shownText_, and GetLabel reads that cached text.
 */
#include "tavo/menus/elements/MenuLabel.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/services/DocumentServices.h"
#include "tavo/kernel/services/LanguageServices.h"
#include "tavo/menus/Menu.h"
#include "tavo/menus/MenuSpeech.h"
#include "tavo/speech/Speech.h"
#include "tavo/variables/GVar.h"
#include "tavo/variables/GlobalVariables.h"

namespace Tavo {

bool MenuLabel::BindUI(Menu& menu, Engine::SceneObject& canvasRoot) {
    if (!MenuElement::BindUI(menu, canvasRoot))
        return false;
    Engine::SceneObject* object = LinkedObject();
    if (!object)
        return true;
    Engine::Text* text = object->GetComponent<Engine::Text>();
    if (!text)
        text = object->GetComponentInChildren<Engine::Text>(true);
    if (!text) {
        ReportMissingLinkedObject(menu, "Text");
        return false;
    }
    text_ = text;
    if (labelType == MenuLabelType::GlobalVariable)
        text->richText = false;
    return true;
}

void MenuLabel::UnbindUI() {
    text_ = nullptr;
    MenuElement::UnbindUI();
}

bool MenuLabel::WorkOutText(const Menu& menu, std::string& text) const {
    switch (labelType) {
        case MenuLabelType::DialogueLine:
        case MenuLabelType::DialogueSpeaker: {
            // The last line and speaker stay up while the menu fades, even if the speech has
            // already ended.
            if (menu.IsFadingOut())
                return false;
            const Speech* speech = SpeechShownBy(menu);
            if (!speech) {
                text.clear();
                return true;
            }
            if (labelType == MenuLabelType::DialogueSpeaker) {
                text = speech->SpeakerName();
                // An empty name normally leaves the previous one up. Narration lets it through, so
                // the last speaker's name does not stay beside the narration.
                return !text.empty() || updateIfEmpty || speech->IsNarration();
            }
            text = speech->displayText;
            return !text.empty() || updateIfEmpty;
        }
        case MenuLabelType::Normal:
            text = DisplayText(label, lineID, Tavo_TextType::MenuElement);
            return true;
        case MenuLabelType::DocumentTitle: {
            const auto* documents = KickStarter::runtimeDocuments<IDocumentViewer>();
            text = documents ? documents->GetActiveDocumentTitle() : std::string();
            return true;
        }
        case MenuLabelType::GlobalVariable: {
            const GVar* variable = GlobalVariables::GetVariable(variableID);
            if (!variable) {
                // This method is const and only reads the flag; PreDisplay sets it after the call,
                // which limits the warning to one per label.
                if (!warnedMissingVariable_) {
                    Engine::Log::Warning("Label element '" + title + "' cannot display Global Variable " +
                                         std::to_string(variableID) + " as it does not exist!");
                }
                return false;
            }
            const auto* languages = KickStarter::runtimeLanguages<ITextLanguages>();
            text = variable->GetValue(languages ? languages->GetTextLanguage() : 0);
            // An empty value keeps the last non-empty one unless updateIfEmpty is set. If nothing
            // was shown yet, true is harmless: PreDisplay finds both texts empty and stops.
            return !text.empty() || updateIfEmpty || shownText_.empty();
        }
        default:
            return false;
    }
}

void MenuLabel::PreDisplay(Menu& menu) {
    std::string text;
    if (!WorkOutText(menu, text)) {
        // WorkOutText also returns false for an empty value, so the variable is looked up again to
        // tell a missing one apart.
        if (labelType == MenuLabelType::GlobalVariable && !GlobalVariables::GetVariable(variableID))
            warnedMissingVariable_ = true;
        return;
    }
    if (text == shownText_)
        return;
    // text is moved from here, so the lines below must use shownText_.
    shownText_ = std::move(text);
    if (Engine::Text* bound = text_.Get())
        bound->SetText(shownText_);
    if (!menu.IsCanvasMenu())
        menu.Recalculate();
}

std::string MenuLabel::GetLabel(int slot, int languageNumber) const {
    (void)slot;
    (void)languageNumber;
    // Falls back to label before the first text arrives and also when the text was cleared, as for
    // a dialogue label with no speech.
    return shownText_.empty() ? label : shownText_;
}

void MenuLabel::VisitFields(Engine::FieldVisitor& v) {
    MenuElement::VisitFields(v);
    v.Field("label", label);
    v.Field("labelType", labelType);
    v.Field("variableID", variableID);
    v.Field("updateIfEmpty", updateIfEmpty);
}

}  // namespace Tavo

namespace Engine {

std::span<const EnumName> EnumTraits<Tavo::MenuLabelType>::Names() {
    static constexpr EnumName names[] = {
        {0, "Normal"},           {1, "Hotspot"},           {2, "DialogueLine"},      {3, "DialogueSpeaker"},
        {4, "GlobalVariable"},   {5, "ActiveSaveProfile"}, {6, "InventoryProperty"}, {7, "DocumentTitle"},
        {8, "SelectedObjective"}};
    return names;
}

}  // namespace Engine
