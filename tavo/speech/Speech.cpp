/*
 * Runs one spoken or narrated line from its first character to its end. The constructor settles
 * text, voice and timing and raises the start events; after that UpdateInput spends skip taps, and
 * UpdateDisplay advances the timers, the reveal and the lip shapes. Text is shown up to
 * currentCharIndex, while gapIndex walks speechGaps in order and halts the reveal at pauses. Skips
 * must therefore pass or drop the gaps ahead before they show the full text. A line that ends is
 * only marked dead through isAlive; the dialog manager removes it later.
 */
#include "tavo/speech/Speech.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioChannel.h"
#include "engine/text/RichText.h"
#include "tavo/kernel/EventManager.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/TavoDebug.h"
#include "tavo/kernel/services/LanguageServices.h"
#include "tavo/kernel/services/SpeechServices.h"
#include "tavo/speech/Dialog.h"
#include "tavo/speech/LipSyncText.h"
#include "tavo/speech/SpeechManager.h"
#include "tavo/speech/SpeechTiming.h"
#include "tavo/speech/SpeechTokens.h"

namespace Tavo {

namespace {

// Times and reveal amounts this close to their end count as reached, so sums of frame times that
// fall a rounding short do not cost a frame.
constexpr float kSpeechTimeEpsilon = 1e-4f;

// Tries the names in order: "Narrator" without a speaker, a non-empty display name of the
// ISpeaker, "Player" for the player's object unless usePlayerRealName is set, and last the
// object's own name.
std::string SpeakerNameOf(Engine::SceneObject* speaker, const SpeechManager& settings) {
    if (!speaker)
        return "Narrator";
    if (auto* custom = speaker->GetComponent<ISpeaker>()) {
        std::string name = custom->GetSpeakerDisplayName();
        if (!name.empty())
            return DisplayText(name, custom->GetSpeakerNameLineID(), Tavo_TextType::Character);
    }
    auto* player = KickStarter::player<Engine::Component>();
    if (player && &player->GetSceneObject() == speaker && !settings.usePlayerRealName)
        return "Player";
    return speaker->GetName();
}

}  // namespace

Speech::Speech(const Request& request, const SpeechManager& settings)
    : settings_(settings), speaker_(request.speaker) {
    log.lineID = request.lineID;
    log.speakerName = SpeakerNameOf(request.speaker, settings);
    // Keeps the object's own name even where speakerName is a display name or "Player", so filters
    // and warnings can still refer to the object.
    realName = request.speaker ? request.speaker->GetName() : "Narrator";
    isRTL = request.isRTL;
    isBackground = request.isBackground;
    preventSkipping = request.preventSkipping;
    noAnimation_ = request.noAnimation;
    narration_ = request.speaker == nullptr;
    scrolls_ = request.speaker ? settings.scrollSubtitles : settings.scrollNarration;

    ISpeaker* speaker = Speaker();
    if (speaker && settings.resetExpressionsEachLine)
        speaker->ClearExpression();
    if (speaker && !noAnimation_)
        speaker->SetTalking(true);
    // The negated comparison also catches NaN. The line still starts, but scrolling is turned off
    // further down.
    if (scrolls_ && !(settings.textScrollSpeed > 0.0f))
        TavoDebug::LogWarning(
            "Text Scroll Speed must be greater than zero - please amend your Speech Manager");

    if (request.audioClip) {
        // Without a channel the line goes on silently: hasAudio is not set here, so the display
        // time below is worked out as for a line without a voice.
        if (!request.audioSource) {
            if (request.speaker) {
                TavoDebug::LogWarning(request.speaker->GetName() + " has no audio source component!");
            } else {
                TavoDebug::LogWarning(
                    "Cannot play audio for speech line '" + request.text +
                    "' as there is no AudioSource - assign a new 'Default Sound' in the Scene "
                    "Manager.");
            }
        } else {
            audioSource = request.audioSource;
            // A looping clip would keep IsPlayingAudio true, and endTime does not count down while
            // the voice plays, so the line would not end by itself.
            request.audioSource->loop = false;
            request.audioSource->SetClip(request.audioClip);
            request.audioSource->Play();
            hasAudio = true;
        }
    }

    // The text: "[speaker]", then the tokens.
    std::string text = request.text;
    // The search resumes behind the inserted name. A name that itself contains "[speaker]" would
    // otherwise be replaced again without end.
    for (std::size_t at = text.find("[speaker]"); at != std::string::npos; at = text.find("[speaker]", at)) {
        text.replace(at, 9, log.speakerName);
        at += log.speakerName.size();
    }
    SpeechTokenOptions options;
    options.hasSpeaker = request.speaker != nullptr;
    options.isRTL = isRTL;
    options.eventTokenKeys = request.eventTokenKeys;
    // Called while the tokens are being extracted, when the speaker's name is known but the text,
    // gaps and length of this speech are not yet set. Without an event manager the token is
    // replaced by nothing.
    options.replaceEventToken = [this](const std::string& key, const std::string& value) {
        EventManager* events = KickStarter::eventManager();
        return events ? events->Call_OnRequestSpeechTokenReplacement(this, key, value) : std::string();
    };
    SpeechTokenResult tokens = ExtractSpeechTokens(text, options);
    log.fullText = tokens.text;
    log.textWithRichTextTags = tokens.text;
    speechGaps = std::move(tokens.gaps);
    continueIndex = tokens.continueIndex;
    holdForever = tokens.holdForever;
    length_ = static_cast<int>(Engine::CountRichTextCharacters(log.fullText));
    usingRichText = log.fullText.find('<') != std::string::npos;
    gapIndex = speechGaps.empty() ? -1 : 0;

    // Uses scrolls_ as the settings ask for it, before the next step can clear it.
    endTime = SpeechDisplayTime(settings, length_, tokens.totalWaitSeconds, hasAudio, scrolls_);
    // Nothing to reveal, or no speed to reveal it with: the line is fully revealed at once.
    if (scrolls_ && (length_ == 0 || !(settings.textScrollSpeed > 0.0f)))
        scrolls_ = false;
    if (scrolls_) {
        displayText.clear();
    } else {
        scrollAmount = 1.0f;
        // Text that does not scroll is still held back at its first gap; UpdateReveal shows the
        // rest once the gaps are passed.
        const int upTo =
            HasPendingGap() ? speechGaps[static_cast<std::size_t>(gapIndex)].characterIndex : length_;
        RevealTo(upTo);
        // With no scroll to reach continueIndex, a timer stands in for it: index 30 at speed 60
        // gives 0.5 seconds.
        if (continueIndex > 0)
            continueTime = settings.textScrollSpeed > 0.0f
                               ? static_cast<float>(continueIndex) / settings.textScrollSpeed
                               : 0.0f;
    }
    lipSync_ = speaker && !noAnimation_ && settings.lipSyncMode == LipSyncMode::FromSpeechText;
    if (lipSync_)
        lipSyncShapes_ = LipSyncShapesFromText(log.fullText);
    isAlive = true;
    isSkippable = true;
    minSkipTime = std::isfinite(settings.skipThresholdTime) ? settings.skipThresholdTime : 0.0f;
    minDisplayTime =
        std::isfinite(settings.minimumDisplayTime) ? std::max(0.0f, settings.minimumDisplayTime) : 0.0f;
    // The voice decides the length here: endTime stands still while the clip plays, so the line
    // ends about 0.1 seconds after it stops.
    if (hasAudio && settings.syncSubtitlesToAudio && !IsDisplayedForever()) {
        endTime = 0.1f;
        minDisplayTime = 0.0f;
    }

    // Raised last, because listeners receive this object and may read its text, timing and state.
    if (EventManager* events = KickStarter::eventManager()) {
        events->Call_OnStartSpeech(this, nullptr, log.fullText, log.lineID);
        if (scrolls_)
            events->Call_OnStartSpeechScroll(this, nullptr, log.fullText, log.lineID);
    }
}

// Looked up afresh on each call and nullptr for narration or an object without an ISpeaker, so
// callers must check it.
ISpeaker* Speech::Speaker() const {
    Engine::SceneObject* object = speaker_.Get();
    return object ? object->GetComponent<ISpeaker>() : nullptr;
}

// Narration follows its own setting, background or not; a character's line stays only when it is
// not background speech.
bool Speech::IsDisplayedForever() const {
    if (IsNarration())
        return settings_.displayNarrationForever;
    return settings_.displayForever && !isBackground;
}

bool Speech::IsPlayingAudio() const {
    const Engine::AudioChannel* channel = audioSource.Get();
    return hasAudio && channel && channel->IsPlaying();
}

// Sets the index and the text together, so they cannot disagree. Out-of-range counts are clamped,
// and the complete text is used as it is instead of being cut. scrollAmount is left to the caller.
void Speech::RevealTo(int characters) {
    currentCharIndex = std::clamp(characters, 0, length_);
    displayText = currentCharIndex >= length_
                      ? log.fullText
                      : Engine::RichTextPrefix(log.fullText, static_cast<std::size_t>(currentCharIndex));
}

void Speech::RaiseStartScroll() {
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnStartSpeechScroll(this, nullptr, log.fullText, log.lineID);
}

void Speech::RaiseEndScroll() {
    if (EventManager* events = KickStarter::eventManager())
        events->Call_OnEndSpeechScroll(this, nullptr, log.fullText, log.lineID);
}

// One gap can carry both an expression and an event token, so both are looked at. A missing
// expression only gives a warning and does not stop the line.
void Speech::ApplyGap(const SpeechGap& gap) {
    if (gap.IsExpression()) {
        ISpeaker* speaker = Speaker();
        if (!speaker || !speaker->SetExpression(gap.expressionName))
            TavoDebug::LogWarning("Cannot set the expression '" + gap.expressionName + "' of " + realName +
                                  ": the speaker has no expression of that name.");
    }
    if (!gap.tokenValue.empty()) {
        if (EventManager* events = KickStarter::eventManager())
            events->Call_OnSpeechToken(this, nullptr, log.lineID, gap.tokenKey, gap.tokenValue);
    }
}

// Moves the reveal exactly to the gap, even when a long frame has overshot it: with 40 characters
// and a gap at 10, scrollAmount becomes 0.25. Callers read pauseGap afterwards to learn whether
// the line halted. A pausing gap stays current until EndPause steps past it; the other kinds are
// passed here.
void Speech::SetPauseGap(const SpeechGap& gap) {
    if (length_ > 0)
        scrollAmount = static_cast<float>(gap.characterIndex) / static_cast<float>(length_);
    RevealTo(gap.characterIndex);
    ApplyGap(gap);
    if (gap.pauseIsIndefinite) {
        pauseGap = true;
        pauseIsIndefinite = true;
        RaiseEndScroll();
    } else if (gap.waitTime >= 0.0f) {
        pauseGap = true;
        pauseIsIndefinite = false;
        pauseEndTime = gap.waitTime;
        RaiseEndScroll();
    } else {
        ++gapIndex;  // an expression or event token: go on
    }
}

// Steps past the gap that caused the pause; if gapIndex stayed, the next update would enter the
// same pause again.
void Speech::EndPause() {
    pauseGap = false;
    pauseIsIndefinite = false;
    pauseEndTime = 0.0f;
    ++gapIndex;
    if (IsScrolling())
        RaiseStartScroll();
}

// Whether the line was scrolling is noted before the state changes. The end events are raised only
// in that case, and after the full text is in place.
void Speech::StopScrolling() {
    const bool wasScrolling = IsScrolling();
    scrollAmount = 1.0f;
    pauseGap = false;
    pauseIsIndefinite = false;
    RevealTo(length_);
    if (holdForever)
        continueFromSpeech = true;
    if (wasScrolling) {
        RaiseEndScroll();
        if (EventManager* events = KickStarter::eventManager())
            events->Call_OnCompleteSpeechScroll(this, nullptr, log.fullText, log.lineID);
    }
}

// Completes a line that is displayed forever. Pauses still ahead are dropped, and only the last
// expression is applied, so the face does not run through the ones between.
void Speech::CompleteScrollForSkip() {
    // The last expression still ahead is the one the speaker ends the line with.
    for (int i = static_cast<int>(speechGaps.size()) - 1; HasPendingGap() && i >= gapIndex; --i) {
        const SpeechGap& gap = speechGaps[static_cast<std::size_t>(i)];
        if (gap.IsExpression()) {
            ApplyGap(gap);
            break;
        }
    }
    // Gaps left pending would be taken up by UpdateReveal later and cut the text back to their
    // place.
    gapIndex = -1;
    if (continueIndex >= 0) {
        continueFromSpeech = true;
        continueIndex = -1;
    }
    StopScrolling();
}

// Unlike CompleteScrollForSkip, this halts at the next indefinite pause, which needs a tap of its
// own. Timed waits on the way are passed over, and each expression is applied in turn.
void Speech::SkipScrollToNextStop() {
    while (HasPendingGap()) {
        const SpeechGap& gap = speechGaps[static_cast<std::size_t>(gapIndex)];
        if (gap.pauseIsIndefinite) {
            SetPauseGap(gap);
            return;
        }
        if (gap.IsExpression())
            ApplyGap(gap);
        ++gapIndex;
    }
    // Gives the reader time for the text that appears at once: 40 characters at scrollAmount 0.25
    // with a factor of 0.1 need 3 seconds. It must come before StopScrolling, which sets
    // scrollAmount to 1 and would make this 0.
    const float rest = (1.0f - scrollAmount) * settings_.screenTimeFactor * static_cast<float>(length_);
    if (std::isfinite(rest))
        endTime = std::max(endTime, rest);
    if (continueIndex >= 0) {
        continueFromSpeech = true;
        continueIndex = -1;
    }
    StopScrolling();
}

// skipTap is shared by the caller: a line that uses the tap sets it to false, and a line that
// returns earlier leaves it for others. Nothing is skipped until minSkipTime has run out.
void Speech::UpdateInput(bool& skipTap, bool inCutscene, bool inGameplay) {
    if (!isSkippable || !isAlive)
        return;
    const bool tap = skipTap && minSkipTime <= 0.0f && !preventSkipping;
    if (!tap)
        return;
    if (!pauseGap || isBackground) {
        if (IsDisplayedForever()) {
            // A held line that is fully shown has nothing left to skip, so it leaves the tap
            // alone.
            if (holdForever && !IsScrolling())
                return;
            skipTap = false;
            if (!inCutscene) {
                TavoDebug::LogWarning(
                    "Cannot skip the line " + log.fullText +
                    " because it is not background speech but the gameState is not a Cutscene! "
                    "Either mark it as background speech, or initiate a scripted cutscene with "
                    "Tavo.KickStarter.stateHandler.StartCutscene ();");
                return;
            }
            EventManager* events = KickStarter::eventManager();
            if (settings_.endScrollBeforeSkip && IsScrolling()) {
                CompleteScrollForSkip();
                // The flag is true when only the scroll was completed and false when the line was
                // told to end. The speech may still be passed on after EndMessage, since dying
                // does not delete it.
                if (events)
                    events->Call_OnSkipSpeech(this, true);
            } else {
                EndMessage(true);
                if (events)
                    events->Call_OnSkipSpeech(this, false);
            }
            return;
        }
        if (isBackground ? !settings_.allowGameplaySpeechSkipping : !settings_.allowSpeechSkipping)
            return;
        // From here the tap is used up, even if the game state then refuses the skip. Blocking
        // lines need a cutscene; background lines may also be skipped in gameplay.
        skipTap = false;
        if (!inCutscene && !(isBackground && settings_.allowGameplaySpeechSkipping && inGameplay))
            return;
        EventManager* events = KickStarter::eventManager();
        if (settings_.endScrollBeforeSkip && IsScrolling()) {
            SkipScrollToNextStop();
            if (events)
                events->Call_OnSkipSpeech(this, true);
        } else {
            EndMessage(true);
            if (events)
                events->Call_OnSkipSpeech(this, false);
        }
        return;
    }
    // An indefinite pause waits for this tap, so it ends even with speech skipping turned off; a
    // timed pause is cut short only when skipping is allowed.
    if (pauseIsIndefinite || settings_.allowSpeechSkipping) {
        skipTap = false;
        EndPause();
    }
}

void Speech::UpdateDisplay(float deltaTime) {
    if (!isAlive)
        return;
    // A negative or non-finite frame time would run the timers backwards or spoil them for good,
    // so it counts as no time.
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f)
        deltaTime = 0.0f;
    UpdateReveal(deltaTime);
    // Checked again because UpdateReveal may have ended the line, and Die has then already closed
    // the mouth.
    if (lipSync_ && isAlive)
        UpdateLipSync(deltaTime);
}

void Speech::UpdateLipSync(float deltaTime) {
    // The mouth speaks each character for the first half of its time and closes for the second,
    // so that a run of open vowels still moves the mouth.
    int spoken = -1;  // the character being spoken, -1 for a closed mouth
    const bool speaking = scrolls_ ? IsScrolling() : true;
    if (!pauseGap && speaking) {
        // A skip may have shown more than was spoken: speak on from there.
        if (scrolls_ && lipSyncPosition_ < static_cast<float>(currentCharIndex - 1))
            lipSyncPosition_ = static_cast<float>(currentCharIndex - 1);
        const int at = static_cast<int>(std::floor(lipSyncPosition_ + kSpeechTimeEpsilon));
        // While scrolling, the mouth may be on the character about to appear, one past those
        // shown; otherwise it stops after the last shown one.
        const int limit = scrolls_ ? std::min(currentCharIndex + 1, length_) : currentCharIndex;
        if (at < limit) {
            // At position 3.2 character 3 is spoken with its own shape; at 3.6 the mouth is
            // closed.
            if (lipSyncPosition_ - static_cast<float>(at) < 0.5f - kSpeechTimeEpsilon)
                spoken = at;
            // The same pace as the scroll: speed 20 speaks 10 characters a second.
            lipSyncPosition_ += std::max(0.0f, settings_.textScrollSpeed) * 0.5f * deltaTime;
        }
    }
    const bool inText = spoken >= 0 && spoken < static_cast<int>(lipSyncShapes_.size());
    SetLipSyncShape(inText ? lipSyncShapes_[static_cast<std::size_t>(spoken)] : LipSyncShape::Rest);
}

void Speech::PlayScrollAudio() {
    if (Dialog* dialog = KickStarter::dialog<Dialog>())
        dialog->PlayScrollAudio(narration_);
}

// The channel is stopped only while hasAudio is set. Once UpdateReveal has seen the clip end,
// whatever the channel plays next is left alone.
void Speech::StopVoice() {
    if (Engine::AudioChannel* channel = audioSource.Get(); channel && hasAudio)
        channel->Stop();
    hasAudio = false;
}

// The speaker is told of changes only, not of the same shape every frame.
void Speech::SetLipSyncShape(LipSyncShape shape) {
    if (shape == lipSyncShape_)
        return;
    lipSyncShape_ = shape;
    if (ISpeaker* speaker = Speaker())
        speaker->SetLipSyncShape(shape);
}

void Speech::UpdateReveal(float deltaTime) {
    if (minSkipTime > 0.0f)
        minSkipTime -= deltaTime;
    if (minDisplayTime > 0.0f)
        minDisplayTime -= deltaTime;
    if (pauseEndTime > 0.0f)
        pauseEndTime -= deltaTime;

    // While paused, neither the reveal nor endTime moves. The frame that ends the pause also
    // returns, so the reveal goes on in the next one.
    if (pauseGap) {
        if (!pauseIsIndefinite && pauseEndTime <= kSpeechTimeEpsilon)
            EndPause();
        return;
    }

    // Clearing hasAudio makes this happen once per clip and lets the scroll sound play for the
    // characters that follow.
    if (hasAudio && !IsPlayingAudio()) {
        hasAudio = false;
        if (ISpeaker* speaker = Speaker())
            speaker->SetTalking(false);
    }

    if (IsScrolling()) {
        // Half the speed in characters per second: speed 40, 100 characters and a 0.05 second
        // frame add 0.01, which is one character.
        scrollAmount += settings_.textScrollSpeed * deltaTime * 0.5f / static_cast<float>(length_);
        if (scrollAmount >= 1.0f - kSpeechTimeEpsilon) {
            // Gaps not reached yet still stop the reveal.
            if (HasPendingGap()) {
                SetPauseGap(speechGaps[static_cast<std::size_t>(gapIndex)]);
                if (pauseGap)
                    return;
            }
            if (!HasPendingGap()) {
                if (continueIndex >= 0) {
                    continueFromSpeech = true;
                    continueIndex = -1;
                }
                StopScrolling();
            }
        } else {
            const float position = isRTL ? 1.0f - scrollAmount : scrollAmount;
            // Right-to-left text counts the hidden part and so rounds up: at 0.25 of 10 characters
            // it shows 3, while left-to-right text shows 2.
            int revealed =
                static_cast<int>(std::floor(position * static_cast<float>(length_) + kSpeechTimeEpsilon));
            if (isRTL)
                revealed = length_ - revealed;
            // One frame can cross several gaps. Expressions and event tokens are passed in order,
            // and the first pause ends the update.
            while (HasPendingGap() &&
                   revealed >= speechGaps[static_cast<std::size_t>(gapIndex)].characterIndex) {
                SetPauseGap(speechGaps[static_cast<std::size_t>(gapIndex)]);
                if (pauseGap)
                    return;
            }
            if (revealed != currentCharIndex) {
                RevealTo(revealed);
                if (!hasAudio)
                    PlayScrollAudio();
            }
            if (continueIndex >= 0 && currentCharIndex >= continueIndex) {
                continueFromSpeech = true;
                continueIndex = -1;
            }
        }
        return;
    }

    // Not scrolling: the text up to the next gap, which applies now.
    if (HasPendingGap()) {
        // One gap is handled per frame here, and the update returns while more remain, so the end
        // timer below waits for the last of them.
        SetPauseGap(speechGaps[static_cast<std::size_t>(gapIndex)]);
        if (pauseGap)
            return;
        if (HasPendingGap())
            return;
    }
    if (currentCharIndex < length_)
        RevealTo(length_);
    if (continueIndex >= 0) {
        continueTime -= deltaTime;
        if (continueTime <= kSpeechTimeEpsilon) {
            continueFromSpeech = true;
            continueIndex = -1;
        }
    }
    if (holdForever)
        continueFromSpeech = true;

    if (!IsPlayingAudio() && endTime > 0.0f)
        endTime -= deltaTime;
    // Both times must have run out, so a short line still stays for the minimum display time.
    if (endTime <= kSpeechTimeEpsilon && minDisplayTime <= kSpeechTimeEpsilon) {
        if (IsDisplayedForever()) {
            if (!isBackground && !settings_.playAnimationForever) {
                if (ISpeaker* speaker = Speaker())
                    speaker->SetTalking(false);
            }
            return;
        }
        EndMessage(false);
    }
}

// A held line does not die here: it only signals that the waiting logic may continue, and stays
// alive until something else ends it.
void Speech::EndMessage(bool forceOff) {
    (void)forceOff;
    if (holdForever) {
        continueFromSpeech = true;
        return;
    }
    Die();
}

void Speech::StopSpeaking() {
    if (lipSync_)
        SetLipSyncShape(LipSyncShape::Rest);
    if (ISpeaker* speaker = Speaker())
        speaker->SetTalking(false);
    StopVoice();
}

// Clearing isAlive makes later UpdateInput and UpdateDisplay calls return at once, so the mouth,
// talking state and voice must be stopped here.
void Speech::Die() {
    isSkippable = false;
    endTime = 0.0f;
    StopSpeaking();
    isAlive = false;
}

void Speech::ReplaceDisplayText(const std::string& newText, bool resetScrollAmount) {
    log.fullText = newText;
    length_ = static_cast<int>(Engine::CountRichTextCharacters(newText));
    if (lipSync_) {
        lipSyncShapes_ = LipSyncShapesFromText(newText);
        // Without a reset the new text counts as already spoken, so the mouth does not start over.
        lipSyncPosition_ = resetScrollAmount ? 0.0f : static_cast<float>(length_);
    }
    // A restart needs characters and a speed, because UpdateReveal divides by length_ while
    // scrolling. In the other cases the new text is shown whole.
    if (resetScrollAmount && scrolls_ && length_ > 0 && settings_.textScrollSpeed > 0.0f) {
        scrollAmount = 0.0f;
        RevealTo(0);
    } else {
        scrollAmount = 1.0f;
        RevealTo(length_);
    }
}

}  // namespace Tavo
