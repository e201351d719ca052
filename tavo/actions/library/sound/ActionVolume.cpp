/*
 * Hands a Sound a target volume and a duration, then holds the list for that long if asked. The
 * Sound carries out the change itself; this Action only times the wait. Run and Skip use just the
 * values resolved by AssignValues, so that has to come first.
 */
#include "tavo/actions/library/sound/ActionVolume.h"

#include <cmath>

#include "tavo/audio/Sound.h"

namespace Tavo {

ActionVolume::ActionVolume() {
    category = ActionCategory::Sound;
    title = "Change volume";
    description = "Alters the 'relative volume' of any Sound object.";
}

void ActionVolume::AssignValues(ParameterList* parameters) {
    // The field holds a scene object, but the volume belongs to its Sound component, so that
    // component is looked up as the fallback.
    runtimeSound_ = AssignFile<Sound>(parameters, parameterID, constantID,
                                      soundObject.Get() ? soundObject.Get()->GetComponent<Sound>() : nullptr);
    runtimeVolume_ = AssignFloat(parameters, newRelativeVolumeParameterID, newRelativeVolume);
    runtimeChangeTime_ = AssignFloat(parameters, changeTimeParameterID, changeTime);
    // Infinity would pass the test for a time above 0 in Run and be returned as the wait.
    if (!std::isfinite(runtimeChangeTime_))
        runtimeChangeTime_ = 0.0f;
}

float ActionVolume::Run() {
    // Reached once the wait is over; falling through would start the change again.
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    auto* sound = dynamic_cast<Sound*>(runtimeSound_.Get());
    if (sound == nullptr)
        return 0.0f;
    sound->ChangeRelativeVolume(runtimeVolume_, runtimeChangeTime_);
    if (willWait && runtimeChangeTime_ > 0.0f) {
        isRunning = true;
        return runtimeChangeTime_;
    }
    return 0.0f;
}

void ActionVolume::Skip() {
    // A time of 0 sets the final volume at once, even if a glide is under way.
    if (auto* sound = dynamic_cast<Sound*>(runtimeSound_.Get()))
        sound->ChangeRelativeVolume(runtimeVolume_, 0.0f);
    isRunning = false;
}

void ActionVolume::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("soundObject", soundObject);
    v.Field("newRelativeVolume", newRelativeVolume);
    v.Field("newRelativeVolumeParameterID", newRelativeVolumeParameterID);
    v.Field("changeTime", changeTime);
    v.Field("changeTimeParameterID", changeTimeParameterID);
}

}  // namespace Tavo
