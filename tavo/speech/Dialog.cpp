/*
 * Owns the spoken lines and drives them from start to removal. StartDialog builds a Speech with
 * its text, voice and audio channel, appends it to speechList_ and passes it to the subtitle
 * menus. _Update feeds input to the lines and to the active conversation, and _LateUpdate advances
 * the display and removes lines that have died. Killing a line and removing it are separate steps:
 * KillDialog leaves it in the list for _LateUpdate, while RemoveAt takes it out at once and
 * informs menus and listeners. List order is start order, which the searches for the latest line
 * rely on.
 */
#include "tavo/speech/Dialog.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/scene/ContentStore.h"
#include "engine/time/Time.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/GameState.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/Resources.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/SettingsManager.h"
#include "tavo/kernel/StateHandler.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/InteractionServices.h"
#include "tavo/kernel/services/LanguageServices.h"
#include "tavo/speech/SpeechManager.h"
#include "tavo/speech/SpokenLinesOwner.h"
#include "tavo/variables/RuntimeVariables.h"
#include "tavo/variables/Tokens.h"

namespace Tavo {

namespace {

// Whether a ';'-separated list names the line's speaker (its speaker name, real name or object).
bool DialogSpeakerIsListed(const Speech& speech, std::string_view names) {
    // Null for a line without a speaker object; the object name is then left out of the
    // comparison.
    const Engine::SceneObject* speaker = speech.GetSpeakingCharacter();
    while (!names.empty()) {
        const std::size_t cut = names.find(';');
        std::string_view name = names.substr(0, cut);
        // Only spaces are trimmed, so " Guard ; Cook" gives "Guard" and "Cook". Empty entries are
        // ignored, and the comparison is case-sensitive.
        while (!name.empty() && name.front() == ' ')
            name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        if (!name.empty() && (name == speech.SpeakerName() || name == speech.realName ||
                              (speaker && name == speaker->GetName())))
            return true;
        // No separator was found, so this was the last name and there is nothing left to cut off.
        if (cut == std::string_view::npos)
            break;
        names.remove_prefix(cut + 1);
    }
    return false;
}

// The voice clip found for a catalogue line: "Speech/" + its custom file name, or
// "Speech/" + speaker name + line ID; nullptr when there is none.
Engine::AudioClip* DialogFindVoiceClip(const SpeechManager& settings, int lineID,
                                       const std::string& speakerName) {
    Engine::ContentStore* store = ResourceStore();
    // Lines without an ID or a speaker name have no file name to look for, and the search can be
    // turned off in the settings. None of this is worth a warning.
    if (!store || lineID < 0 || speakerName.empty() || !settings.searchAudioFiles)
        return nullptr;
    const SpeechLine* line = settings.GetLine(lineID);
    std::string name =
        "Speech/" +
        (line && !line->customFilename.empty() ? line->customFilename : speakerName + std::to_string(lineID));
    // The voice language may have its own recording of the line.
    if (const auto* languages = KickStarter::runtimeLanguages<ITextLanguages>()) {
        name = languages->GetVoiceResourceName(name);
        // An empty name from the language service means no voice for this line, and it is not
        // reported as a missing file.
        if (name.empty())
            return nullptr;
    }
    // Checked before loading so that the warning can name the speech line as well as the file.
    if (!store->Exists(name)) {
        TavoDebug::LogWarning("Cannot find the audio file '" + name + "' of the speech line " +
                              std::to_string(lineID) +
                              " in the resources - the line is shown without its voice.");
        return nullptr;
    }
    return store->Load<Engine::AudioClip>(name);
}

// The speech and conversation inputs are optional: a game that does not define one never presses it
// (and is not warned about it every frame).
bool DialogButtonDown(const std::string& name) {
    if (!Engine::Input::Current().Named().HasInput(name))
        return false;
    auto* control = KickStarter::playerInput<IInputControl>();
    return control && control->InputGetButtonDown(name);
}

}  // namespace

// Defined where Speech is a complete type, because destroying the list deletes the Speech objects
// in it.
Dialog::~Dialog() = default;

// The returned line is owned by speechList_, so the pointer is valid only until the line is
// removed. Null means that there is no Speech Manager or that the line may not be spoken again.
Speech* Dialog::StartDialog(Engine::SceneObject* speaker, const std::string& text, bool isBackground,
                            int lineID, bool noAnimation, bool preventSkipping,
                            Engine::AudioClip* audioOverride) {
    const SpeechManager* settings = KickStarter::speechManager();
    if (!settings) {
        TavoDebug::LogWarning("Cannot start dialog '" + text + "' because no Speech Manager is assigned.");
        return nullptr;
    }
    // Asked before anything else changes, so a refused line does not cut off what its speaker is
    // saying now.
    if (!SpokenLines().MarkLineAsSpoken(lineID, settings))
        return nullptr;

    // At most one living line per speaker.
    for (std::size_t i = speechList_.size(); i-- > 0;) {
        // The walk runs backwards because RemoveAt erases from the list. A null speaker matches
        // living lines without a speaker, so new narration replaces old narration.
        if (speechList_[i]->isAlive && speechList_[i]->GetSpeakingCharacter() == speaker)
            RemoveAt(i);
    }

    Speech::Request request;
    request.speaker = speaker;
    request.text = DisplayText(text, lineID, Tavo_TextType::Speech);
    // A translation is stored as authored: its variable tokens are converted here.
    if (request.text != text)
        request.text = ConvertTokens(request.text);
    request.isBackground = isBackground;
    request.lineID = lineID;
    request.noAnimation = noAnimation;
    request.preventSkipping = preventSkipping;
    request.eventTokenKeys = speechEventTokenKeys;
    request.audioClip = audioOverride;
    // A clip given by the caller wins over the search. Narration is never searched for and has a
    // voice only if one is passed in.
    if (!request.audioClip && speaker)
        request.audioClip = DialogFindVoiceClip(*settings, lineID, speaker->GetName());
    if (request.audioClip) {
        if (speaker) {
            ISpeaker* speaking = speaker->GetComponent<ISpeaker>();
            // The speaker's own speech channel is preferred; any audio channel on the object is
            // the fallback. If both are missing, the source stays null.
            request.audioSource = speaking ? speaking->GetSpeechAudioChannel() : nullptr;
            if (!request.audioSource)
                request.audioSource = speaker->GetComponent<Engine::AudioChannel>();
        } else {
            request.audioSource = narratorAudioSource.Get();
        }
    }

    auto speech = std::make_unique<Speech>(request, *settings);
    // _Update skips lines that carry the current frame number, so the click that started a line
    // cannot also skip it.
    speech->startFrame = Engine::Time::FrameCount();
    if (auto* variables = KickStarter::runtimeVariables())
        variables->AddToSpeechLog(speech->log);
    // Taken before the unique_ptr is moved into the list, since it is empty afterwards.
    Speech* started = speech.get();
    // A voiced line silences the voices of background lines (their subtitles go on).
    if (started->hasAudio && settings->relegateBackgroundSpeechAudio) {
        // Runs before the new line is appended, otherwise a voiced background line would silence
        // itself.
        for (const auto& living : speechList_) {
            if (living->isAlive && living->isBackground && living->hasAudio)
                living->StopVoice();
        }
    }
    speechList_.push_back(std::move(speech));
    if (auto* subtitles = KickStarter::playerMenus<ISpeechSubtitles>())
        subtitles->AssignSpeechToMenu(started);
    return started;
}

// Takes the text from the Speech Manager and passes on to the full version, which decides about
// repeats, voice and menus. An unknown ID only gives a warning.
Speech* Dialog::StartDialog(Engine::SceneObject* speaker, int lineID, bool isBackground, bool noAnimation) {
    const SpeechManager* settings = KickStarter::speechManager();
    const SpeechLine* line = settings ? settings->GetLine(lineID) : nullptr;
    if (!line) {
        TavoDebug::LogWarning("Cannot start dialog because the line ID " + std::to_string(lineID) +
                              " was not found in the Speech Manager.");
        return nullptr;
    }
    return StartDialog(speaker, line->text, isBackground, lineID, noAnimation);
}

bool Dialog::IsSpeechAudioPlaying() const {
    // A voice at volume 0 (the speech volume turned off) lowers nothing.
    return std::any_of(speechList_.begin(), speechList_.end(), [](const auto& speech) {
        // Requires a living line that is playing on an existing channel; a line whose channel has
        // been destroyed does not count.
        const Engine::AudioChannel* channel = speech->audioSource.Get();
        return speech->isAlive && speech->IsPlayingAudio() && channel && channel->volume > 0.0f;
    });
}

void Dialog::PlayScrollAudio(bool narration) {
    const SpeechManager* settings = KickStarter::speechManager();
    Engine::AudioClip* clip = nullptr;
    // Narration has its own clip. If that one is not set there is no sound, not the clip of
    // ordinary speech.
    if (settings)
        clip = narration ? settings->narrationTextScrollCLip.Get() : settings->textScrollCLip.Get();
    if (!clip)
        return;
    const SceneSettings* scene = KickStarter::sceneSettings();
    Engine::SceneObject* soundObject = scene ? scene->defaultSound.Get() : nullptr;
    Engine::AudioChannel* channel = soundObject ? soundObject->GetComponent<Engine::AudioChannel>() : nullptr;
    if (!channel) {
        // This is called again and again while text scrolls, so the warning is given once per
        // Dialog.
        if (!warnedNoDefaultSound_)
            TavoDebug::LogWarning(
                "Cannot play text scroll audio clip as no 'Default sound' has been defined in the Scene "
                "Manager");
        warnedNoDefaultSound_ = true;
        return;
    }
    // Unless the clip should sound for every character, a running one is left to finish. With that
    // setting on, each call restarts it from the beginning.
    if (!settings->playScrollAudioEveryCharacter && channel->IsPlaying() && channel->GetClip() == clip)
        return;
    channel->loop = false;
    channel->SetClip(clip);
    channel->Play();
}

// Uses the record of the language service if that keeps one, and this object's own otherwise. The
// choice is made anew on each call, so the reference should not be stored.
SpokenOnceLines& Dialog::SpokenLines() {
    if (auto* owner = KickStarter::runtimeLanguages<ISpokenLinesOwner>())
        return owner->SpokenLines();
    return spokenLines_;
}

Speech* Dialog::GetLatestSpeech() const {
    // Lines are appended at the end, so the first living one from the back is the newest. Dead
    // lines can still be in the list until _LateUpdate removes them.
    for (std::size_t i = speechList_.size(); i-- > 0;) {
        if (speechList_[i]->isAlive)
            return speechList_[i].get();
    }
    return nullptr;
}

// Searches from the front, so if several living lines share the ID the oldest is returned.
Speech* Dialog::GetLiveSpeechWithID(int lineID) const {
    for (const auto& speech : speechList_) {
        if (speech->isAlive && speech->LineID() == lineID)
            return speech.get();
    }
    return nullptr;
}

bool Dialog::IsAnySpeechPlaying(bool ignoreBackgroundSpeech) const {
    return std::any_of(speechList_.begin(), speechList_.end(), [&](const auto& speech) {
        return speech->isAlive && !(ignoreBackgroundSpeech && speech->isBackground);
    });
}

// Passing null asks whether a line without a speaker is alive.
bool Dialog::CharacterIsSpeaking(const Engine::SceneObject* character) const {
    return std::any_of(speechList_.begin(), speechList_.end(), [&](const auto& speech) {
        return speech->isAlive && speech->GetSpeakingCharacter() == character;
    });
}

Engine::SceneObject* Dialog::GetSpeakingCharacter() const {
    for (std::size_t i = speechList_.size(); i-- > 0;) {
        // Lines without a speaker are passed over: if a character talks and narration starts
        // later, the character is still the answer.
        if (speechList_[i]->isAlive && speechList_[i]->GetSpeakingCharacter())
            return speechList_[i]->GetSpeakingCharacter();
    }
    return nullptr;
}

// Both filters must pass, first blocking or background, then the kind of speaker. The list of
// names is read only for the two types that deal with specific characters.
bool Dialog::HasConditions(const Speech& speech, SpeechMenuLimit limit, SpeechMenuType type,
                           std::string_view limitToCharacters) {
    if (limit == SpeechMenuLimit::BlockingOnly && speech.isBackground)
        return false;
    if (limit == SpeechMenuLimit::BackgroundOnly && !speech.isBackground)
        return false;
    switch (type) {
        case SpeechMenuType::All:
            return true;
        case SpeechMenuType::CharactersOnly:
            return !speech.IsNarration();
        case SpeechMenuType::NarrationOnly:
            return speech.IsNarration();
        case SpeechMenuType::SpecificCharactersOnly:
        case SpeechMenuType::AllExceptSpecificCharacters: {
            // Narration has no character that could be on the list, so it is never one of the
            // specific characters and always among all the others.
            if (speech.IsNarration())
                return type == SpeechMenuType::AllExceptSpecificCharacters;
            const bool listed = DialogSpeakerIsListed(speech, limitToCharacters);
            // With the list "Guard;Cook", a line by Guard passes SpecificCharactersOnly and fails
            // AllExceptSpecificCharacters.
            return type == SpeechMenuType::SpecificCharactersOnly ? listed : !listed;
        }
    }
    return true;
}

// Kills the matching lines but does not erase them, so the list keeps its size during the loop.
// _LateUpdate takes the dead ones out later.
void Dialog::KillDialog(bool stopCharacter, bool forceMenusOff, SpeechMenuLimit limit, SpeechMenuType type,
                        const std::string& limitToCharacters) {
    bool any = false;
    for (const auto& speech : speechList_) {
        if (speech->isAlive && HasConditions(*speech, limit, type, limitToCharacters)) {
            if (stopCharacter)
                speech->StopSpeaking();
            speech->Kill();
            any = true;
        }
    }
    // Subtitles are forced off only if a line was really killed, so a call that matches nothing
    // leaves the menus as they are.
    if (any && forceMenusOff) {
        if (auto* subtitles = KickStarter::playerMenus<ISpeechSubtitles>())
            subtitles->ForceOffSubtitles();
    }
}

void Dialog::KillDialog(Speech* speech) {
    // The pointer is compared with the entries of the list, so only a line this object still owns
    // is killed.
    const auto found = std::find_if(speechList_.begin(), speechList_.end(),
                                    [speech](const auto& living) { return living.get() == speech; });
    if (!speech || found == speechList_.end()) {
        TavoDebug::Log("Cannot kill dialog '" + (speech ? speech->FullText() : std::string()) +
                       "' because it is not in the speech list.");
        return;
    }
    speech->Kill();
}

// Unlike KillDialog, this removes the lines at once, dead ones included. A null character removes
// nothing, so narration cannot be ended this way.
void Dialog::EndSpeechByCharacter(const Engine::SceneObject* character) {
    for (std::size_t i = speechList_.size(); i-- > 0;) {
        if (speechList_[i]->GetSpeakingCharacter() == character && character)
            RemoveAt(i);
    }
}

// Compares addresses only, so a pointer that is null or no longer in the list has no effect.
void Dialog::RemoveSpeech(Speech* speech) {
    for (std::size_t i = speechList_.size(); i-- > 0;) {
        if (speechList_[i].get() == speech)
            RemoveAt(i);
    }
}

// The single way out of the list. The line is moved into a local owner and erased before anyone is
// told, so menus and listeners see a list without it, while the pointer they receive stays valid
// until this method ends. Callers that walk the list must allow for the shifted indices.
void Dialog::RemoveAt(std::size_t index) {
    std::unique_ptr<Speech> speech = std::move(speechList_[index]);
    speechList_.erase(speechList_.begin() + static_cast<std::ptrdiff_t>(index));
    speech->Kill();
    if (auto* subtitles = KickStarter::playerMenus<ISpeechSubtitles>())
        subtitles->RemoveSpeechFromMenu(speech.get());
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnStopSpeech(speech.get(), nullptr);
}

// The handles are asked whether their component still lives, so a conversation destroyed with its
// scene counts as ended.
bool Dialog::IsInConversation(bool alsoPendingOption) const {
    return activeConversation_.IsAlive() || (alsoPendingOption && pendingOptionConversation_.IsAlive());
}

void Dialog::EndConversation() {
    Engine::Component* active = activeConversation_.Get();
    if (!active)
        return;
    // Cleared before the announcement, so that listeners no longer see an active conversation and
    // a nested call to EndConversation returns at once.
    activeConversation_ = nullptr;
    if (auto* focus = dynamic_cast<IConversationFocus*>(active))
        focus->AnnounceEnd();
}

// With mouse skipping on, a click known to the player input or a raw touch or left press counts,
// and the "SkipSpeech" input is not read. With it off, only that input counts.
bool Dialog::SkipSpeechInput() const {
    const SpeechManager* settings = KickStarter::speechManager();
    if (!settings)
        return false;
    if (settings->canSkipWithMouseClicks) {
        const auto* input = KickStarter::playerInput<IPlayerInput>();
        if (input && (input->GetMouseState() == MouseState::SingleClick ||
                      input->GetMouseState() == MouseState::RightClick)) {
            return true;
        }
        // Reached when there is no player input or it reports no click, so raw presses work as
        // well.
        const Engine::InputState& state = Engine::Input::Current().State();
        return state.SingleTouchBegan() || state.GetMouseButtonDown(0);
    }
    return DialogButtonDown("SkipSpeech");
}

void Dialog::_Update() {
    const StateHandler* stateHandler = KickStarter::stateHandler();
    // Without a state handler the game is treated as running normally, but not as being in
    // gameplay below.
    const GameState state = stateHandler ? stateHandler->gameState() : GameState::Normal;
    if (state == GameState::Paused)
        return;
    if (!speechList_.empty()) {
        // The input is read once per update, before the loop, and the same variable is handed to
        // each line.
        bool skipTap = SkipSpeechInput();
        const bool inCutscene = state == GameState::Cutscene;
        const bool inGameplay = stateHandler && stateHandler->IsInGameplay();
        const std::int64_t frame = Engine::Time::FrameCount();
        // A line started in this frame may add itself while others take input; index, not iterator.
        for (std::size_t i = 0; i < speechList_.size(); ++i) {
            // The reference is taken afresh for each index, because the list may grow and move its
            // storage during UpdateInput. The Speech objects themselves stay where they are.
            Speech& speech = *speechList_[i];
            if (speech.startFrame != frame)
                speech.UpdateInput(skipTap, inCutscene, inGameplay);
        }
    }
    // Conversation inputs are read only while the options are on screen.
    if (state == GameState::DialogOptions && activeConversation_.IsAlive()) {
        if (DialogButtonDown("EndConversation")) {
            EndConversation();
            // Leaves at once, so that an option key pressed in the same frame is not applied to
            // the ended conversation.
            return;
        }
        const SettingsManager* settings = KickStarter::settingsManager();
        if (settings && settings->runConversationsWithKeys) {
            for (int slot = 0; slot < 9; ++slot) {
                // Slots count from 0 and input names from 1: slot 0 listens to "DialogueOption1"
                // and slot 8 to "DialogueOption9". If several are pressed together, the lowest one
                // runs and the rest are ignored.
                if (DialogButtonDown("DialogueOption" + std::to_string(slot + 1))) {
                    if (auto* focus = dynamic_cast<IConversationFocus*>(activeConversation_.Get()))
                        focus->RunOptionSlot(slot);
                    break;
                }
            }
        }
    }
}

// Each line gets its display update first, dead ones included, and removal follows in a second
// pass.
void Dialog::_LateUpdate() {
    const float deltaTime = static_cast<float>(Engine::Time::DeltaTime());
    for (std::size_t i = 0; i < speechList_.size(); ++i)
        speechList_[i]->UpdateDisplay(deltaTime);
    for (std::size_t i = 0; i < speechList_.size(); ++i) {
        // At most one dead line leaves per call, so three that die together need three frames.
        // Stopping after RemoveAt also avoids going on with an index that now points to a
        // different line.
        if (!speechList_[i]->isAlive) {
            RemoveAt(i);
            break;
        }
    }
}

// Lists the fields that are visited by name. The lines and conversation handles are left out, as
// they belong to the running game.
void Dialog::VisitFields(Engine::FieldVisitor& v) {
    Engine::Component::VisitFields(v);
    v.Field("conversationDelay", conversationDelay);
    v.Field("richTextTags", richTextTags);
    v.Field("speechEventTokenKeys", speechEventTokenKeys);
    v.Field("narratorAudioSource", narratorAudioSource);
}

}  // namespace Tavo

namespace Engine {
// Each number must match the value of the enumerator with that name, so a change to the enum has
// to be repeated here.
std::span<const EnumName> EnumTraits<Tavo::SpeechMenuLimit>::Names() {
    static constexpr EnumName names[] = {{0, "All"}, {1, "BlockingOnly"}, {2, "BackgroundOnly"}};
    return names;
}
// As above, numbers and names must follow the enum; the last two entries are the ones that use the
// list of characters.
std::span<const EnumName> EnumTraits<Tavo::SpeechMenuType>::Names() {
    static constexpr EnumName names[] = {{0, "All"},
                                         {1, "CharactersOnly"},
                                         {2, "NarrationOnly"},
                                         {3, "SpecificCharactersOnly"},
                                         {4, "AllExceptSpecificCharacters"}};
    return names;
}
}  // namespace Engine
