#pragma once
// Speech: one living spoken line, owned by the dialog manager (Dialog) from StartDialog until it
// is removed (OnStopSpeech). Pointers to a speech given out by Dialog are valid until then.
//
// The line's text has its tokens taken out (SpeechTokens.h). A scrolling line reveals its shown
// characters in real frames: scrollAmount grows by textScrollSpeed x frame time x 0.5 / length,
// and displayText is the markup of the revealed characters with rich-text tags kept balanced. It
// stops at pauses ("[wait]", "[wait:N]"). Once fully shown (or at once when it does not scroll) its
// display time counts down, after any voice clip has stopped; the line ends when both that and
// the minimum display time have run out, unless it is displayed forever or has "[hold]".
//
// Lip-sync (the settings' lipSyncMode FromSpeechText, a speaker with an ISpeaker and no
// noAnimation): each frame the speaker is given the mouth shape of the character being spoken
// (LipSyncText.h) for the first half of that character's time and a closed mouth (Rest) for the
// second half. Characters are spoken at the typing pace (textScrollSpeed x 0.5 a second), a
// scrolling line's as they appear, a line shown at once up to what is shown. The mouth rests
// while paused, once the text is spoken (or its scroll completed by a tap), and when the line stops.
//
// A scroll speed of 0 or less, or a line with no shown characters, counts as fully revealed at
// once, so no line waits for ever on its scroll.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/kernel/services/SpeechServices.h"
#include "tavo/speech/SpeechGap.h"
#include "tavo/variables/SpeechLog.h"

namespace Engine {
class AudioChannel;
class AudioClip;
}  // namespace Engine

namespace Tavo {

class ISpeaker;
class SpeechManager;

class Speech {
public:
    // What StartDialog gives a new speech.
    struct Request {
        Engine::SceneObject* speaker = nullptr;  // nullptr: narration
        std::string text;
        bool isBackground = false;
        int lineID = -1;
        bool noAnimation = false;
        bool preventSkipping = false;
        Engine::AudioClip* audioClip = nullptr;       // the voice clip, nullptr for none
        Engine::AudioChannel* audioSource = nullptr;  // where it plays
        bool isRTL = false;
        std::vector<std::string> eventTokenKeys;
    };

    SpeechLog log;
    std::string displayText;
    bool isBackground = false;
    bool isAlive = false;
    bool hasAudio = false;
    bool continueFromSpeech = false;
    int gapIndex = -1;
    int continueIndex = -1;
    std::vector<SpeechGap> speechGaps;
    float endTime = 0.0f;
    float continueTime = 0.0f;
    float minSkipTime = 0.0f;
    bool preventSkipping = false;
    bool usingRichText = false;
    bool isSkippable = false;
    bool pauseGap = false;
    bool holdForever = false;
    float scrollAmount = 0.0f;
    float pauseEndTime = 0.0f;
    bool pauseIsIndefinite = false;
    bool isRTL = false;
    int currentCharIndex = 0;
    float minDisplayTime = 0.0f;
    std::string realName;
    Engine::Handle<Engine::AudioChannel> audioSource;
    std::int64_t startFrame = -1;  // the frame the line started in (it ignores that frame's tap)

    // Makes the line live: names the speaker, plays its clip, takes out the tokens, sets the times
    // and raises OnStartSpeech (and OnStartSpeechScroll for a scrolling line).
    Speech(const Request& request, const SpeechManager& settings);
    Speech(const Speech&) = delete;
    Speech& operator=(const Speech&) = delete;

    // One frame of input. `skipTap` is this frame's skip tap, cleared when this line takes it.
    void UpdateInput(bool& skipTap, bool inCutscene, bool inGameplay);
    // One frame of display, `deltaTime` seconds of game time.
    void UpdateDisplay(float deltaTime);
    // Ends the line (a "[hold]" line only lets its Action go on). forceOff: at a skip or a kill.
    void EndMessage(bool forceOff);
    // Shows the whole text and ends the scroll.
    void StopScrolling();
    // Replaces the shown text; with resetScrollAmount the reveal starts again.
    void ReplaceDisplayText(const std::string& newText, bool resetScrollAmount);

    bool IsScrolling() const { return scrolls_ && scrollAmount < 1.0f; }
    bool IsPaused() const { return pauseGap; }
    bool IsPlayingAudio() const;
    bool IsBackgroundSpeech() const { return isBackground; }
    bool IsNarration() const { return narration_; }
    // The speaking object; nullptr for narration (or once it has gone).
    Engine::SceneObject* GetSpeakingCharacter() const { return speaker_.Get(); }
    const std::string& SpeakerName() const { return log.speakerName; }
    int LineID() const { return log.lineID; }
    const std::string& FullText() const { return log.fullText; }
    // The number of shown characters of the full text.
    int Length() const { return length_; }
    // Displayed until a tap: displayForever for blocking lines, displayNarrationForever for
    // narration.
    bool IsDisplayedForever() const;
    // Stops the voice and the mouth (when the speech is removed).
    void StopSpeaking();
    // Stops only the voice clip; the subtitle goes on.
    void StopVoice();
    // The mouth shape last given to the speaker (Rest without lip-sync).
    LipSyncShape CurrentLipSyncShape() const { return lipSyncShape_; }
    // Ends the line at once, "[hold]" or not (the line is killed).
    void Kill() { Die(); }

private:
    ISpeaker* Speaker() const;
    void RevealTo(int characters);
    void UpdateReveal(float deltaTime);
    void UpdateLipSync(float deltaTime);
    void PlayScrollAudio();
    void SetLipSyncShape(LipSyncShape shape);
    void ApplyGap(const SpeechGap& gap);
    void SetPauseGap(const SpeechGap& gap);
    void EndPause();
    bool HasPendingGap() const { return gapIndex >= 0 && gapIndex < static_cast<int>(speechGaps.size()); }
    void CompleteScrollForSkip();
    void SkipScrollToNextStop();
    void Die();
    void RaiseStartScroll();
    void RaiseEndScroll();

    const SpeechManager& settings_;
    Engine::Handle<Engine::SceneObject> speaker_;
    bool scrolls_ = false;
    bool noAnimation_ = false;
    bool narration_ = true;
    int length_ = 0;
    bool lipSync_ = false;
    std::vector<LipSyncShape> lipSyncShapes_;
    float lipSyncPosition_ = 0.0f;  // characters spoken so far
    LipSyncShape lipSyncShape_ = LipSyncShape::Rest;
};

}  // namespace Tavo
