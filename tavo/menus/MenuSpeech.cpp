/*
 * Picks the line of speech a menu may show. Raw speech pointers are looked up in the dialog
 * manager's list first, so a menu's own line counts only while that list still holds it.
 */
#include "tavo/menus/MenuSpeech.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "tavo/kernel/KickStarter.h"
#include "tavo/menus/Menu.h"
#include "tavo/save/Options.h"
#include "tavo/speech/Dialog.h"

namespace Tavo {

bool Menu::CanShowSpeech(const Speech& speech) const {
    return Dialog::HasConditions(speech, speechMenuLimit, speechMenuType, limitToCharacters);
}

Speech* LivingSpeech(const Speech* speech) {
    const Dialog* dialog = speech ? KickStarter::dialog() : nullptr;
    if (!dialog)
        return nullptr;
    const auto& list = dialog->SpeechList();
    // The pointer is compared by address and not read, so one whose line is already destroyed
    // simply finds no match.
    const auto found = std::find_if(list.begin(), list.end(),
                                    [speech](const auto& living) { return living.get() == speech; });
    return found == list.end() ? nullptr : found->get();
}

Speech* SpeechShownBy(const Menu& menu) {
    if (menu.IsCopiedPerSpeech())
        return nullptr;
    if (menu.isDuplicate)
        return LivingSpeech(menu.GetSpeech());
    // The menu's own living line wins; the latest line is the fallback.
    if (Speech* own = LivingSpeech(menu.GetSpeech()))
        return own;
    const Dialog* dialog = KickStarter::dialog();
    return dialog ? dialog->GetLatestSpeech() : nullptr;
}

bool SubtitlesAllowed(const Menu& menu) {
    if (menu.forceSubtitles)
        return true;
    Options* options = KickStarter::options();
    return !options || !options->optionsData() || options->AreSubtitlesOn();
}

}  // namespace Tavo
