#pragma once
// ActionMusic ("Sound: Play music") and ActionAmbience ("Sound: Play ambience"): drive the music or
// ambience engine (made on demand from its template).
//
//     {"type": "ActionMusic", "musicAction": "Crossfade", "trackID": 2, "fadeTime": 1.5, "loop": true}
//
// Fields: "musicAction" ("Play", "Stop", "Crossfade", "ResumeLastStopped"); "trackID" (0),
// "trackIDParameterID" (-1); "fadeTime" (0), "fadeTimeParameterID" (-1); "loop" (false); "isQueued"
// (false); "resumeFromStart" (true, for ResumeLastStopped); "resumeIfPlayedBefore" (false);
// "willWaitComplete" (false: a non-looping, non-queued Play/Crossfade waits until the track ends);
// "loopingOverlapTime" (0). With willWait the Action waits for the fade. Skipping performs with no
// fade.

#include "tavo/actions/Action.h"
#include "tavo/actions/library/sound/SoundActionEnums.h"

namespace Tavo {

class Soundtrack;

class ActionSoundtrack : public Action {
public:
    MusicAction musicAction = MusicAction::Play;
    int trackID = 0;
    int trackIDParameterID = -1;
    float fadeTime = 0.0f;
    int fadeTimeParameterID = -1;
    bool loop = false;
    bool isQueued = false;
    bool resumeFromStart = true;
    bool resumeIfPlayedBefore = false;
    bool willWaitComplete = false;
    float loopingOverlapTime = 0.0f;

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    ActionSoundtrack() = default;
    virtual Soundtrack* TargetEngine() const = 0;

private:
    bool CanWaitComplete() const;
    float Perform(Soundtrack& engine, float fade);
    int runtimeTrackID_ = 0;
    float runtimeFadeTime_ = 0.0f;
};

class ActionMusic final : public ActionSoundtrack {
public:
    ActionMusic();

protected:
    Soundtrack* TargetEngine() const override;
};

class ActionAmbience final : public ActionSoundtrack {
public:
    ActionAmbience();

protected:
    Soundtrack* TargetEngine() const override;
};

}  // namespace Tavo
