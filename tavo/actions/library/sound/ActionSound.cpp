/*
 * Starts, fades or stops a Sound and optionally keeps the list waiting for it. AssignValues
 * settles the Sound and clip; Perform carries out the configured action and returns how long to
 * wait, with 0 for no wait. Run calls Perform once and then polls, using isRunning to tell the two
 * stages apart, while Skip calls Perform directly and ignores the wait.
 */
#include "tavo/actions/library/sound/ActionSound.h"

#include "engine/audio/AudioChannel.h"
#include "tavo/audio/Sound.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/SceneSettings.h"
#include "tavo/kernel/StateHandler.h"

namespace Tavo {

ActionSound::ActionSound() {
    category = ActionCategory::Sound;
    title = "Play";
    description = "Triggers a Sound object to start playing. Can be used to fade sounds in or out.";
}

void ActionSound::AssignValues(ParameterList* parameters) {
    Sound* sound = AssignFile<Sound>(parameters, parameterID, constantID,
                                     soundObject.Get() ? soundObject.Get()->GetComponent<Sound>() : nullptr);
    runtimeClip_ = AssignObject<Engine::AudioClip>(parameters, audioClipParameterID, audioClip.Get());
    // The scene's default sound steps in only when a clip is given, and only if no Sound was
    // resolved; with neither, runtimeSound_ stays null and Run does nothing.
    if (sound == nullptr && runtimeClip_ != nullptr) {
        if (SceneSettings* scene = KickStarter::sceneSettings())
            if (Engine::SceneObject* fallback = scene->defaultSound.Get())
                sound = fallback->GetComponent<Sound>();
    }
    runtimeSound_ = sound;
}

float ActionSound::Perform() {
    auto* sound = dynamic_cast<Sound*>(runtimeSound_.Get());
    if (sound == nullptr)
        return 0.0f;
    const bool starts = soundAction == SoundAction::Play || soundAction == SoundAction::FadeIn;
    if (starts) {
        // With a clip assigned, the Sound is asked about that clip in particular; without one,
        // whether it is playing at all. Returning 0 also skips the wait, even with willWait on.
        if (ignoreIfPlaying && (runtimeClip_ ? sound->IsPlaying(runtimeClip_) : sound->IsPlaying()))
            return 0.0f;
        // The clip has to be on the channel before Play or FadeIn below starts it.
        if (runtimeClip_ != nullptr && sound->Channel() != nullptr)
            sound->Channel()->SetClip(runtimeClip_);
        // Other music is ended before the new sound starts, and the new sound is passed to EndOld
        // with each call.
        if (sound->soundType == SoundType::Music && autoEndOtherMusicWhenPlayed) {
            if (StateHandler* stateHandler = KickStarter::stateHandler()) {
                stateHandler->Sounds().ForEach([sound](ISound& other) {
                    if (auto* otherSound = dynamic_cast<Sound*>(&other))
                        otherSound->EndOld(SoundType::Music, sound);
                });
            }
        }
        if (soundAction == SoundAction::FadeIn && fadeTime > 0.0f) {
            sound->FadeIn(fadeTime, loop, 0);
        } else {
            sound->Play(loop);
            // A fade-in with a time of 0 or less starts as a plain Play and does not wait,
            // whatever willWait says.
            if (soundAction == SoundAction::FadeIn)
                return 0.0f;
        }
        // A looping sound doesn't end by itself, so waiting for it could hold the list for good.
        return (!loop && willWait) ? defaultPauseTime : 0.0f;
    }
    if (soundAction == SoundAction::FadeOut) {
        if (fadeTime <= 0.0f) {
            sound->Stop();
            return 0.0f;
        }
        sound->FadeOut(fadeTime);
        // The wait equals the fade: with a fadeTime of 2, Run returns 2 once and finishes on its
        // next call.
        return willWait ? fadeTime : 0.0f;
    }
    sound->Stop();
    if (affectChildren) {
        Engine::SceneObject& object = sound->GetSceneObject();
        // Only direct children are visited, and only a Sound on the child object itself is
        // stopped.
        for (std::size_t i = 0; i < object.GetChildCount(); ++i)
            if (auto* childSound = object.GetChild(i)->GetComponent<Sound>())
                childSound->Stop();
    }
    return 0.0f;
}

float ActionSound::Run() {
    auto* sound = dynamic_cast<Sound*>(runtimeSound_.Get());
    // Checked on every call, so a Sound that disappears during the wait ends the Action.
    if (sound == nullptr) {
        isRunning = false;
        return 0.0f;
    }
    if (!isRunning) {
        const float wait = Perform();
        isRunning = wait != 0.0f;
        return wait;
    }
    // Play and FadeIn poll until playback stops, so a fade-in waits for the whole sound and not
    // just for the fade.
    if (soundAction != SoundAction::FadeOut && sound->IsPlaying())
        return defaultPauseTime;
    isRunning = false;
    return 0.0f;
}

void ActionSound::Skip() {
    // A skipped one-shot sound is not started. Looping, fading out and stopping affect what is
    // heard afterwards, so these are still carried out.
    if (soundAction == SoundAction::FadeOut || soundAction == SoundAction::Stop || loop) {
        Perform();
        isRunning = false;
    }
}

void ActionSound::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("soundObject", soundObject);
    v.Field("audioClip", audioClip);
    v.Field("audioClipParameterID", audioClipParameterID);
    v.Field("fadeTime", fadeTime);
    v.Field("loop", loop);
    v.Field("ignoreIfPlaying", ignoreIfPlaying);
    v.Field("soundAction", soundAction);
    v.Field("affectChildren", affectChildren);
    v.Field("autoEndOtherMusicWhenPlayed", autoEndOtherMusicWhenPlayed);
}

}  // namespace Tavo
