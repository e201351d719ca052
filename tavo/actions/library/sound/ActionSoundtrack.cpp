/*
 * Sends play, crossfade, stop and resume requests to a Soundtrack, with one shared implementation
 * for music and ambience. The two subclasses differ only in their texts and in the engine that
 * TargetEngine returns. AssignValues settles the track and fade time first, Run sends the request
 * through Perform and may then be called again while it waits, and Skip sends the same request
 * without a fade. isRunning marks that the request has been sent and a wait is in progress.
 */
#include "tavo/actions/library/sound/ActionSoundtrack.h"

#include <cmath>

#include "tavo/audio/Soundtrack.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"

namespace Tavo {

void ActionSoundtrack::AssignValues(ParameterList* parameters) {
    runtimeTrackID_ = AssignInteger(parameters, trackIDParameterID, trackID);
    runtimeFadeTime_ = AssignFloat(parameters, fadeTimeParameterID, fadeTime);
    // An infinite fade would otherwise reach the engine and could come back as an endless wait, so
    // NaN and infinity count as no fade.
    if (!std::isfinite(runtimeFadeTime_))
        runtimeFadeTime_ = 0.0f;
}

// Only a track with an end of its own that starts right away can be waited out: a looping one does
// not end, and a queued one may not be the current track yet.
bool ActionSoundtrack::CanWaitComplete() const {
    return !loop && !isQueued && (musicAction == MusicAction::Play || musicAction == MusicAction::Crossfade);
}

// Returns the wait the engine reports for the request. Stop and ResumeLastStopped ignore
// runtimeTrackID_ and the loop and queue settings.
float ActionSoundtrack::Perform(Soundtrack& engine, float fade) {
    switch (musicAction) {
        case MusicAction::Play:
            return engine.Play(runtimeTrackID_, loop, isQueued, fade, resumeIfPlayedBefore, 0,
                               loopingOverlapTime);
        case MusicAction::Crossfade:
            return engine.Crossfade(runtimeTrackID_, loop, isQueued, fade, resumeIfPlayedBefore, 0,
                                    loopingOverlapTime);
        case MusicAction::Stop:
            return engine.StopAll(fade, true);
        case MusicAction::ResumeLastStopped:
            return engine.ResumeLastQueue(fade, resumeFromStart);
    }
    return 0.0f;
}

float ActionSoundtrack::Run() {
    Soundtrack* engine = TargetEngine();
    if (engine == nullptr) {
        isRunning = false;
        return 0.0f;
    }
    if (!isRunning) {
        const float wait = Perform(*engine, runtimeFadeTime_);
        // Waiting for the track's end takes precedence over waiting for the fade. The end is found
        // by polling, so a short pause is returned here, not the track's length.
        if (CanWaitComplete() && willWaitComplete) {
            isRunning = true;
            return defaultPauseTime;
        }
        if (willWait && wait > 0.0f && !isQueued) {
            isRunning = true;
            return wait;
        }
        return 0.0f;
    }
    // Polling goes on only while the requested track is both current and playing, so another track
    // taking over also ends the wait. After a plain fade wait, say 1.5 seconds with
    // willWaitComplete off, this test fails and the Action finishes.
    if (CanWaitComplete() && willWaitComplete && engine->GetCurrentTrackID() == runtimeTrackID_ &&
        engine->IsPlaying())
        return defaultPauseTime;
    isRunning = false;
    return 0.0f;
}

void ActionSoundtrack::Skip() {
    // Sends the request whether or not Run has already done so, and drops the returned wait.
    if (Soundtrack* engine = TargetEngine())
        Perform(*engine, 0.0f);
    isRunning = false;
}

void ActionSoundtrack::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("musicAction", musicAction);
    v.Field("trackID", trackID);
    v.Field("trackIDParameterID", trackIDParameterID);
    v.Field("fadeTime", fadeTime);
    v.Field("fadeTimeParameterID", fadeTimeParameterID);
    v.Field("loop", loop);
    v.Field("isQueued", isQueued);
    v.Field("resumeFromStart", resumeFromStart);
    v.Field("resumeIfPlayedBefore", resumeIfPlayedBefore);
    v.Field("willWaitComplete", willWaitComplete);
    v.Field("loopingOverlapTime", loopingOverlapTime);
}

ActionMusic::ActionMusic() {
    category = ActionCategory::Sound;
    title = "Play music";
    description = "Plays, queues, crossfades, stops or resumes a music track from the Settings' music list.";
}

// Null when there is no state handler or its engine is not a Soundtrack; Run then finishes at once
// and Skip sends nothing.
Soundtrack* ActionMusic::TargetEngine() const {
    StateHandler* stateHandler = KickStarter::stateHandler();
    return stateHandler ? dynamic_cast<Soundtrack*>(stateHandler->GetMusicEngine()) : nullptr;
}

ActionAmbience::ActionAmbience() {
    category = ActionCategory::Sound;
    title = "Play ambience";
    description =
        "Plays, queues, crossfades, stops or resumes an ambience track from the Settings' ambience list.";
}

Soundtrack* ActionAmbience::TargetEngine() const {
    StateHandler* stateHandler = KickStarter::stateHandler();
    return stateHandler ? dynamic_cast<Soundtrack*>(stateHandler->GetAmbienceEngine()) : nullptr;
}

}  // namespace Tavo
