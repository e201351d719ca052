#pragma once
// ActionSoundShot ("Sound: Play one-shot"): plays a clip once at a position (the origin object's,
// else the main camera's) at the current sound-effects volume, on a temporary object that removes
// itself when the clip is over.
//
//     {"type": "ActionSoundShot", "audioClip": "Sounds/Door", "origin": "Door", "willWait": true}
//
// Fields: "constantID" (0), "parameterID" (-1), "origin"; "audioClip", "audioClipParameterID" (-1).
// With willWait the Action waits for the clip's length. Skipping stops the one-shot.

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class ActionSoundShot final : public Action {
public:
    int constantID = 0;
    int parameterID = -1;
    Engine::Handle<Engine::SceneObject> origin;
    Engine::AssetRef<Engine::AudioClip> audioClip;
    int audioClipParameterID = -1;

    ActionSoundShot();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

    // The temporary object of the last shot (empty once it is gone).
    Engine::SceneObject* ShotObject() const { return shot_.Get(); }

private:
    Engine::Handle<Engine::SceneObject> runtimeOrigin_;
    Engine::AudioClip* runtimeClip_ = nullptr;
    Engine::Handle<Engine::SceneObject> shot_;
};

}  // namespace Tavo
