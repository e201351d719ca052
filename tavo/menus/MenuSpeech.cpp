#include "tavo/menus/MenuSpeech.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "tavo/kernel/KickStarter.h"
#include "tavo/menus/Menu.h"
#include "tavo/save/Options.h"
#include "tavo/speech/Dialog.h"

namespace Tavo {

namespace {

// The speaker's name as the filters compare it: the line's speaker name, else the object's name.
bool MenuSpeechSpeakerIsListed(const Speech& speech, const std::string& names) {
    std::string objectName;
    if (const Engine::SceneObject* speaker = speech.GetSpeakingCharacter())
        objectName = speaker->GetName();
    std::string_view rest = names;
    while (!rest.empty()) {
        const std::size_t cut = rest.find(';');
        std::string_view name = rest.substr(0, cut);
        while (!name.empty() && name.front() == ' ')
            name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        if (!name.empty() && (name == speech.SpeakerName() || name == objectName))
            return true;
        if (cut == std::string_view::npos)
            break;
        rest.remove_prefix(cut + 1);
    }
    return false;
}

}  // namespace

bool Menu::CanShowSpeech(const Speech& speech) const {
    if (speechMenuLimit == SpeechMenuLimit::BlockingOnly && speech.IsBackgroundSpeech())
        return false;
    if (speechMenuLimit == SpeechMenuLimit::BackgroundOnly && !speech.IsBackgroundSpeech())
        return false;
    switch (speechMenuType) {
        case SpeechMenuType::All:
            return true;
        case SpeechMenuType::CharactersOnly:
            return !speech.IsNarration();
        case SpeechMenuType::NarrationOnly:
            return speech.IsNarration();
        case SpeechMenuType::SpecificCharactersOnly:
            return !speech.IsNarration() && MenuSpeechSpeakerIsListed(speech, limitToCharacters);
        case SpeechMenuType::AllExceptSpecificCharacters:
            return speech.IsNarration() || !MenuSpeechSpeakerIsListed(speech, limitToCharacters);
    }
    return false;
}

Speech* LivingSpeech(const Speech* speech) {
    const Dialog* dialog = speech ? KickStarter::dialog() : nullptr;
    if (!dialog)
        return nullptr;
    const auto& list = dialog->SpeechList();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [speech](const auto& living) { return living.get() == speech; });
    return found == list.end() ? nullptr : found->get();
}

Speech* SpeechShownBy(const Menu& menu) {
    if (menu.IsCopiedPerSpeech())
        return nullptr;
    if (menu.isDuplicate)
        return LivingSpeech(menu.GetSpeech());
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
