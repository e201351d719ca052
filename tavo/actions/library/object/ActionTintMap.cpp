/*
 * Redirects a FollowTintMap to another map, or changes the strength of its effect. Run and Skip
 * both go through Apply and differ in the seconds they pass; Run alone adds the wait. AssignValues
 * must have filled the handles first. A waited intensity change takes two calls of Run, the second
 * of which only clears isRunning.
 */
#include "tavo/actions/library/object/ActionTintMap.h"

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "tavo/display/FollowTintMap.h"
#include "tavo/display/TintMap.h"

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::TintMapMethod>::Names() {
    static constexpr EnumName names[] = {{0, "ChangeTintMap"}, {1, "ChangeIntensity"}};
    return names;
}
}  // namespace Engine

namespace Tavo {

ActionTintMap::ActionTintMap() {
    category = ActionCategory::Object;
    title = "Change Tint map";
    description = "Changes which Tint map a FollowTintMap component uses, and the intensity of the effect.";
}

void ActionTintMap::AssignValues(ParameterList* parameters) {
    runtimeObject_ = isPlayer ? PlayerObject(playerID, parameters, -1) : followTintMap.Resolve(parameters);
    runtimeNewMap_ = newTintMap.Resolve(parameters);
}

FollowTintMap* ActionTintMap::Follower() const {
    Engine::SceneObject* object = runtimeObject_.Get();
    return object ? object->GetComponentInChildren<FollowTintMap>(true) : nullptr;
}

void ActionTintMap::Apply(float seconds) {
    FollowTintMap* follower = Follower();
    if (!follower) {
        if (isPlayer)
            LogWarning(
                "Could not find a FollowTintMap component on the Player - be sure to place one on the sprite "
                "child.");
        else
            LogWarning("Cannot change a Tint map - no FollowTintMap set!");
        return;
    }
    // Intensity mode leaves the map choice alone, so followDefault and newTintMap are not read.
    if (tintMapMethod == TintMapMethod::ChangeIntensity) {
        follower->SetIntensity(newIntensity, seconds);
        return;
    }
    if (followDefault) {
        follower->useDefaultTintMap = true;
    } else {
        Engine::SceneObject* map = runtimeNewMap_.Get();
        // Checked before the follower is touched, so a missing object, or one without a TintMap,
        // leaves its current map settings in place.
        if (!map || !map->GetComponent<TintMap>()) {
            LogWarning("Could not change " + follower->GetSceneObject().GetName() +
                       " - no alternative provided!");
            return;
        }
        follower->useDefaultTintMap = false;
        follower->tintMap = map;
    }
    // Called last, so that the reset sees both the new flag and the new map.
    follower->ResetTintMap();
}

float ActionTintMap::Run() {
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    Apply(timeToChange);
    // Apply does not report failure, so the follower is looked up again; otherwise the list would
    // wait out timeToChange for a change that never began. Switching maps has no duration and so
    // no wait.
    if (tintMapMethod == TintMapMethod::ChangeIntensity && willWait && timeToChange > 0.0f && Follower()) {
        isRunning = true;
        return timeToChange;
    }
    return 0.0f;
}

// Repeats the change with no duration, so an intensity change still in progress goes straight to
// newIntensity.
void ActionTintMap::Skip() {
    Apply(0.0f);
}

void ActionTintMap::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    followTintMap.VisitFields(v, "followTintMap", "followTintMapConstantID", "followTintMapParameterID");
    v.Field("tintMapMethod", tintMapMethod);
    v.Field("followDefault", followDefault);
    newTintMap.VisitFields(v, "newTintMap", "newTintMapConstantID", "newTintMapParameterID");
    v.Field("newIntensity", newIntensity);
    v.Field("timeToChange", timeToChange);
}

}  // namespace Tavo
