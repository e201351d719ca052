/*
 * Controls a TimelineDirector from an action list and can switch the camera system off during
 * playback. For a play, Prepare sets the timeline and track bindings, Run starts it and then polls
 * it through isRunning, and Skip applies the final state instead. SetCameraOff remembers whether
 * this Action turned the camera off, so the exits that restore it leave a camera disabled
 * elsewhere alone.
 */
#include "tavo/actions/library/media/ActionTimeline.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/timeline/TimelineDirector.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::TimelineMethod>::Names() {
    // Stop is 1 and Pause is 2 here, the reverse of MovieClipMethod, so stored numbers cannot be
    // carried over between the two.
    static constexpr EnumName names[] = {{0, "Play"}, {1, "Stop"}, {2, "Pause"}, {3, "Resume"}};
    return names;
}
}  // namespace Engine

namespace Tavo {

void TimelineTrackBinding::VisitFields(Engine::FieldVisitor& v) {
    v.Field("track", track);
    v.Field("object", object);
    v.Field("isPlayer", isPlayer);
}

ActionTimeline::ActionTimeline() {
    category = ActionCategory::Engine;
    title = "Control Timeline";
    description = "Plays, stops, pauses or resumes a timeline on a timeline director.";
}

void ActionTimeline::AssignValues(ParameterList* parameters) {
    runtimeObject_ = director.Resolve(parameters);
}

Engine::TimelineDirector* ActionTimeline::Director() const {
    Engine::SceneObject* object = runtimeObject_.Get();
    return object ? object->GetComponent<Engine::TimelineDirector>() : nullptr;
}

void ActionTimeline::SetCameraOff(bool off) {
    // Repeated calls do nothing. In particular, asking for the camera back has no effect unless
    // this Action turned it off.
    if (off == cameraTurnedOff_)
        return;
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->SetCameraSystem(!off);
    cameraTurnedOff_ = off;
}

// Returns false only when there is no timeline to play. A player binding that fails is reported
// and passed over, and the rest still apply.
bool ActionTimeline::Prepare(Engine::TimelineDirector& player) {
    if (newTimeline)
        player.SetTimeline(newTimeline.Get());
    if (!player.timeline) {
        LogWarning("Cannot play timeline - " + player.GetSceneObject().GetName() + " has no timeline set!");
        return false;
    }
    for (const TimelineTrackBinding& binding : newBindings) {
        Engine::SceneObject* object = binding.object.Get();
        // isPlayer takes precedence over any object named in the same binding.
        if (binding.isPlayer) {
            object = PlayerObject(-1, nullptr, -1);
            if (!object) {
                LogWarning("Cannot bind timeline track to Player, because no Player was found!");
                // Moving on here leaves the track's existing binding as it was, rather than
                // binding it to null.
                continue;
            }
        }
        player.SetBinding(binding.track, object);
    }
    return true;
}

float ActionTimeline::Run() {
    Engine::TimelineDirector* player = Director();
    if (!player) {
        isRunning = false;
        // If the director disappears mid-wait, the camera still has to come back.
        SetCameraOff(false);
        LogWarning("Cannot control a timeline - no Timeline director found!");
        return 0.0f;
    }
    if (isRunning) {
        // The time test ends the wait at the last moment even if the director still reports that
        // it is playing.
        if (player->IsPlaying() && player->GetTime() < player->Duration())
            return defaultPauseTime;
        isRunning = false;
        SetCameraOff(false);
        return 0.0f;
    }
    switch (method) {
        case TimelineMethod::Stop:
            player->Stop();
            SetCameraOff(false);
            return 0.0f;
        case TimelineMethod::Pause:
            player->Pause();
            return 0.0f;
        case TimelineMethod::Resume:
            player->Resume();
            return 0.0f;
        case TimelineMethod::Play:
            break;
    }
    if (!Prepare(*player))
        return 0.0f;
    // Play(0.0) starts from the beginning, while Play() gives no start time.
    if (restart)
        player->Play(0.0);
    else
        player->Play();
    if (disableCamera)
        SetCameraOff(true);
    // A timeline of zero length has nothing to wait for, so the list goes straight on.
    if (willWait && player->Duration() > 0.0) {
        isRunning = true;
        return defaultPauseTime;
    }
    return 0.0f;
}

void ActionTimeline::Skip() {
    isRunning = false;
    Engine::TimelineDirector* player = Director();
    if (!player) {
        SetCameraOff(false);
        return;
    }
    // Stop, Pause and Resume finish in one call, so skipping them just runs them. isRunning was
    // cleared above, so Run reaches its switch and not the polling branch.
    if (method != TimelineMethod::Play) {
        Run();
        return;
    }
    if (!Prepare(*player))
        return;
    // The end state: every track as it stands at the last moment, then stopped.
    player->SetTime(player->Duration());
    // Setting the time comes first, so this applies the tracks at the end position. A timeline in
    // Hold mode is then left there, while other modes are stopped.
    player->Evaluate();
    if (player->wrapMode != Engine::TimelineWrapMode::Hold)
        player->Stop();
    SetCameraOff(false);
}

void ActionTimeline::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    director.VisitFields(v, "director", "constantID", "parameterID");
    v.Field("method", method);
    v.Field("restart", restart);
    v.Field("newTimeline", newTimeline);
    v.Field("newBindings", newBindings);
    v.Field("disableCamera", disableCamera);
}

}  // namespace Tavo
