/*
 * Plays one clip on a throwaway audio object. AssignValues resolves the clip and the origin; Run
 * then builds the object, starts it and books its destruction in the same call, so no later step
 * has to clean up. isRunning tells the first Run from the one after the wait, and shot_ lets Skip
 * reach a shot that still exists.
 */
#include "tavo/actions/library/sound/ActionSoundShot.h"

#include "engine/audio/AudioChannel.h"
#include "engine/core/World.h"
#include "tavo/audio/SoundVolumes.h"
#include "tavo/kernel/KickStarter.h"

namespace Tavo {
namespace {

// Length is samples over rate: 44100 samples at 22050 Hz give 2.0 seconds. An empty clip or a zero
// rate gives 0 instead of a division by zero.
double SoundShotClipSeconds(const Engine::AudioClip& clip) {
    if (clip.Samples() <= 0 || clip.Frequency() <= 0)
        return 0.0;
    return static_cast<double>(clip.Samples()) / clip.Frequency();
}

}  // namespace

ActionSoundShot::ActionSoundShot() {
    category = ActionCategory::Sound;
    title = "Play one-shot";
    description = "Plays an AudioClip once, without the need for a Sound object.";
}

void ActionSoundShot::AssignValues(ParameterList* parameters) {
    runtimeOrigin_ = AssignFile(parameters, parameterID, constantID, origin.Get());
    runtimeClip_ = AssignObject<Engine::AudioClip>(parameters, audioClipParameterID, audioClip.Get());
}

float ActionSoundShot::Run() {
    // The call after the wait only clears the flag; without this branch it would start a second
    // shot.
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    if (runtimeClip_ == nullptr)
        return 0.0f;
    Engine::Vector3 position{};
    if (Engine::SceneObject* from = runtimeOrigin_.Get())
        position = from->GetTransform().GetPosition();
    else if (Engine::Component* camera = KickStarter::mainCamera<Engine::Component>())
        position = camera->GetTransform().GetPosition();

    Engine::World& world = Engine::World::Instance();
    Engine::SceneObject* object = world.CreateObject("OneShotAudio");
    object->GetTransform().SetLocalPosition(position);
    auto* channel = object->AddComponent<Engine::AudioChannel>();
    channel->playOnStart = false;
    channel->loop = false;
    channel->volume = SoundVolumes::OptionVolume(SoundType::SFX);
    channel->SetClip(runtimeClip_);
    channel->Play();
    const double length = SoundShotClipSeconds(*runtimeClip_);
    // A little after the end, so the mixer has let the clip run out.
    world.Destroy(object, length + 0.1);
    shot_ = object;
    // For a 2.0 second clip the list waits 2.0 while the object lives 2.1; a zero length is not
    // waited for.
    if (willWait && length > 0.0) {
        isRunning = true;
        return static_cast<float>(length);
    }
    return 0.0f;
}

void ActionSoundShot::Skip() {
    // Only the sound is stopped; the object itself stays until its booked destruction.
    if (Engine::SceneObject* object = shot_.Get()) {
        if (auto* channel = object->GetComponent<Engine::AudioChannel>())
            channel->Stop();
    }
    isRunning = false;
}

void ActionSoundShot::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("origin", origin);
    v.Field("audioClip", audioClip);
    v.Field("audioClipParameterID", audioClipParameterID);
}

}  // namespace Tavo
