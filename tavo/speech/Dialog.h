#pragma once
// Dialog: the dialog manager, a scene service on the game-engine object. It owns the living speech
// lines (speechList) and, for the conversations, which conversation shows its options and which
// has a chosen option waiting out conversationDelay.
//
// Each frame (from the main loop): _Update, not while paused, gives every living line this frame's
// skip tap, and while options show lets the "EndConversation" input end the conversation and, with
// the settings' runConversationsWithKeys, "DialogueOption1" … "DialogueOption9" choose a slot.
// _LateUpdate counts every line's display down and removes the first dead one (at most one per
// frame): it is taken off the subtitle menus, then OnStopSpeech is raised; after that the speech is
// gone and no pointer to it may be read.
//
// A skip tap: with canSkipWithMouseClicks a single or right click of the input manager, or a
// press of the pointer (a touch beginning, the left mouse button) this frame; otherwise the
// "SkipSpeech" input going down. A line never takes the tap of the frame it started in.
//
// Fields: "conversationDelay" (seconds, default 0.3), "richTextTags", "speechEventTokenKeys",
// "narratorAudioSource" (an AudioChannel for narration voices).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioChannel.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/kernel/services/SpeechServices.h"
#include "tavo/speech/Speech.h"
#include "tavo/speech/SpokenOnceLines.h"

namespace Engine {
class AudioClip;
}

namespace Tavo {

enum class SpeechMenuLimit : int { All = 0, BlockingOnly = 1, BackgroundOnly = 2 };
enum class SpeechMenuType : int {
    All = 0,
    CharactersOnly = 1,
    NarrationOnly = 2,
    SpecificCharactersOnly = 3,
    AllExceptSpecificCharacters = 4
};

// What the subtitle menus of the menu system do with speeches (PlayerMenus implements it).
class ISpeechSubtitles {
public:
    virtual ~ISpeechSubtitles() = default;
    virtual void AssignSpeechToMenu(Speech* speech) = 0;
    virtual void RemoveSpeechFromMenu(Speech* speech) = 0;
    // Turns every subtitle menu off at once.
    virtual void ForceOffSubtitles() = 0;
};

// What the dialog manager needs of a conversation (Conversation implements it).
class IConversationFocus {
public:
    virtual ~IConversationFocus() = default;
    // Raises OnEndConversation for it.
    virtual void AnnounceEnd() = 0;
    // Chooses the option in that shown slot (0-based).
    virtual void RunOptionSlot(int slot) = 0;
};

class Dialog final : public Engine::Component, public IDialog {
public:
    float conversationDelay = 0.3f;
    std::vector<std::string> richTextTags{"b", "i", "size=", "color="};
    std::vector<std::string> speechEventTokenKeys;
    Engine::Handle<Engine::AudioChannel> narratorAudioSource;

    ~Dialog() override;

    // Starts a line; nullptr when none starts (a speak-once line already spoken, no speech
    // settings). Living lines of the same speaker end first. The speech is owned by this manager.
    Speech* StartDialog(Engine::SceneObject* speaker, const std::string& text, bool isBackground, int lineID,
                        bool noAnimation = false, bool preventSkipping = false,
                        Engine::AudioClip* audioOverride = nullptr);
    // The text from the speech catalogue; a warning and nullptr when the line ID is not there.
    Speech* StartDialog(Engine::SceneObject* speaker, int lineID, bool isBackground,
                        bool noAnimation = false);

    // The last living line, nullptr when none.
    Speech* GetLatestSpeech() const;
    Speech* GetLiveSpeechWithID(int lineID) const;
    bool IsAnySpeechPlaying(bool ignoreBackgroundSpeech) const;
    bool CharacterIsSpeaking(const Engine::SceneObject* character) const;
    // The speaker of the latest line that has one; nullptr when none.
    Engine::SceneObject* GetSpeakingCharacter() const;
    const std::vector<std::unique_ptr<Speech>>& SpeechList() const { return speechList_; }

    // Ends every line that matches the filters (names in limitToCharacters separated by ";").
    void KillDialog(bool stopCharacter, bool forceMenusOff, SpeechMenuLimit limit = SpeechMenuLimit::All,
                    SpeechMenuType type = SpeechMenuType::All, const std::string& limitToCharacters = {});
    void KillDialog(Speech* speech);
    // Removes the character's living line at once (OnStopSpeech raised).
    void EndSpeechByCharacter(const Engine::SceneObject* character);
    // Removes every line at once (OnStopSpeech for each); used by a timeline that stops a line.
    void RemoveSpeech(Speech* speech);
    // Plays the settings' text-scroll clip (narrationTextScrollCLip for narration) on the scene's
    // default sound; without playScrollAudioEveryCharacter a clip still playing goes on.
    void PlayScrollAudio(bool narration);

    // --- Conversations ---------------------------------------------------------------------------
    Engine::Component* GetActiveConversation() const { return activeConversation_.Get(); }
    Engine::Component* GetPendingOptionConversation() const { return pendingOptionConversation_.Get(); }
    void SetActiveConversation(Engine::Component* conversation) { activeConversation_ = conversation; }
    void SetPendingOptionConversation(Engine::Component* conversation) {
        pendingOptionConversation_ = conversation;
    }
    bool IsInConversation(bool alsoPendingOption) const override;
    bool IsSpeechAudioPlaying() const override;
    // Clears the shown conversation and raises OnEndConversation for it; nothing without one.
    void EndConversation();

    // The memory of speak-once lines.
    // The speak-once memory in use: the game-wide one (ISpokenLinesOwner) when there is one.
    SpokenOnceLines& SpokenLines();

    void _Update() override;
    void _LateUpdate() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    // Whether a line passes a speech filter (the kill Action's, a subtitle menu's): blocking or
    // background lines by `limit`, then by `type`; `limitToCharacters` is a ';'-separated list of
    // names, each matched, trimmed, against the line's speaker name, its real name or the speaking
    // object's name.
    static bool HasConditions(const Speech& speech, SpeechMenuLimit limit, SpeechMenuType type,
                              std::string_view limitToCharacters);

private:
    bool SkipSpeechInput() const;
    void RemoveAt(std::size_t index);

    std::vector<std::unique_ptr<Speech>> speechList_;
    bool warnedNoDefaultSound_ = false;
    Engine::Handle<Engine::Component> activeConversation_;
    Engine::Handle<Engine::Component> pendingOptionConversation_;
    SpokenOnceLines spokenLines_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::SpeechMenuLimit> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::SpeechMenuType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
