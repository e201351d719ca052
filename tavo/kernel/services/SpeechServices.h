#pragma once
// What the kernel and other subsystems call on the speech subsystem (tavo/speech), and what the
// speech subsystem asks of a speaking character.

#include <string>

namespace Engine {
class AudioChannel;
}

namespace Tavo {

// A mouth shape of lip-sync from a line's text. Rest is a closed mouth (also for m, b, p and
// pauses); the others are the open vowel shapes.
enum class LipSyncShape : int { Rest = 0, A = 1, I = 2, U = 3, E = 4, O = 5 };

// Dialog: the living speech lines of the scene.
class IDialog {
public:
    virtual ~IDialog() = default;
    virtual void _Update() = 0;
    virtual void _LateUpdate() = 0;
    // A conversation shows its options, or (with alsoPendingOption) has a chosen option waiting
    // out its delay. The state machine is in DialogOptions while this is true.
    virtual bool IsInConversation(bool alsoPendingOption) const {
        (void)alsoPendingOption;
        return false;
    }
    // A living line's voice is playing (sound effects and music are lowered meanwhile).
    virtual bool IsSpeechAudioPlaying() const { return false; }
};

// What a speech needs of the character that speaks it. A component on the speaker's object that
// implements it is found by the speech; without one the object speaks under its own name, with
// no expressions, mouth or voice channel.
class ISpeaker {
public:
    virtual ~ISpeaker() = default;
    // The name shown for the speaker; "" for the object's name.
    virtual std::string GetSpeakerDisplayName() const { return {}; }
    // The translation line ID of that name (text type Character); -1 when it has none.
    virtual int GetSpeakerNameLineID() const { return -1; }
    // The mouth moves while talking.
    virtual void SetTalking(bool isTalking) { (void)isTalking; }
    // Sets the expression with that name; false when the character has none of that name.
    virtual bool SetExpression(const std::string& expressionName) {
        (void)expressionName;
        return false;
    }
    virtual void ClearExpression() {}
    // The mouth shape of the lip-sync, called every frame while a line with lip-sync plays and
    // once with Rest when it stops.
    virtual void SetLipSyncShape(LipSyncShape shape) { (void)shape; }
    // The channel its voice plays on; nullptr when it has none.
    virtual Engine::AudioChannel* GetSpeechAudioChannel() { return nullptr; }
};

}  // namespace Tavo
