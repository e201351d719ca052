#pragma once
// ActionTintMap ("Object: Change Tint map"): on a FollowTintMap (an object's, or with isPlayer
// the player's, found on it or its children), "ChangeTintMap" switches to "newTintMap" (or, with
// "followDefault", back to the scene's map); "ChangeIntensity" moves the intensity to
// "newIntensity" over "timeToChange" seconds (waited for with willWait). Skipping changes it at
// once.
//     {"type": "ActionTintMap", "followTintMap": "Vase", "tintMapMethod": "ChangeIntensity",
//      "newIntensity": 0.3, "timeToChange": 1}

#include "tavo/actions/Action.h"
#include "tavo/actions/library/object/ObjectActionTarget.h"

namespace Tavo {

class FollowTintMap;

enum class TintMapMethod : int { ChangeTintMap = 0, ChangeIntensity = 1 };

class ActionTintMap final : public Action {
public:
    bool isPlayer = false;
    int playerID = -1;
    ObjectActionTarget followTintMap;
    TintMapMethod tintMapMethod = TintMapMethod::ChangeTintMap;
    bool followDefault = false;
    ObjectActionTarget newTintMap;
    float newIntensity = 1.0f;
    float timeToChange = 0.0f;

    ActionTintMap();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    FollowTintMap* Follower() const;
    void Apply(float seconds);

    Engine::Handle<Engine::SceneObject> runtimeObject_;
    Engine::Handle<Engine::SceneObject> runtimeNewMap_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::TintMapMethod> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
