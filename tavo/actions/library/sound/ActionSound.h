#pragma once
// ActionSound ("Sound: Play"): plays, fades in, fades out or stops a Sound (the given object or a
// parameter's, else the scene's default sound when only a clip is given).
//
//     {"type": "ActionSound", "soundObject": "Bell", "audioClip": "Sounds/Bell", "soundAction": "FadeIn",
//      "fadeTime": 0.5, "loop": false, "willWait": true}
//
// Fields: "constantID" (0), "parameterID" (-1), "soundObject"; "audioClip", "audioClipParameterID"
// (-1); "fadeTime" (0); "loop" (false); "ignoreIfPlaying" (false); "soundAction" ("Play", "FadeIn",
// "FadeOut", "Stop"); "affectChildren" (false: Stop also stops the direct children's Sounds);
// "autoEndOtherMusicWhenPlayed" (true: a Music-type sound fades out the other music).
// With willWait a non-looping Play/FadeIn waits for the sound's end; a FadeOut waits its fade.

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/library/sound/SoundActionEnums.h"

namespace Tavo {

class Sound;

class ActionSound final : public Action {
public:
    int constantID = 0;
    int parameterID = -1;
    Engine::Handle<Engine::SceneObject> soundObject;
    Engine::AssetRef<Engine::AudioClip> audioClip;
    int audioClipParameterID = -1;
    float fadeTime = 0.0f;
    bool loop = false;
    bool ignoreIfPlaying = false;
    SoundAction soundAction = SoundAction::Play;
    bool affectChildren = false;
    bool autoEndOtherMusicWhenPlayed = true;

    ActionSound();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    // The first run's effect; the wait it asks for.
    float Perform();
    Engine::Handle<Engine::Component> runtimeSound_;
    Engine::AudioClip* runtimeClip_ = nullptr;
};

}  // namespace Tavo
