#pragma once
// ActionTimescale ("Engine: Change timescale"): sets the game's time scale (a Float parameter may
// supply it), or plays a time curve: the scale follows the curve's value over real seconds and
// keeps its last key's value. With willWait the list waits until the curve has played. A scale of
// 0 or below is refused ("Cannot set timescale to zero!"). Skipping applies the curve's last value
// at once.
//
//     {"type": "ActionTimescale", "timeScale": 0.5}
//     {"type": "ActionTimescale", "useTimeCurve": true, "willWait": true,
//      "timeCurve": {"keys": [{"time": 0, "value": 0.2}, {"time": 2, "value": 1}]}}

#include "engine/math/AnimationCurve.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class IInputControl;

class ActionTimescale final : public Action {
public:
    float timeScale = 1.0f;
    int parameterID = -1;
    bool useTimeCurve = false;
    Engine::AnimationCurve timeCurve = Engine::AnimationCurve::Linear01();

    ActionTimescale();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    // The input manager, or nullptr with a warning.
    IInputControl* FindInput() const;

    float runtimeTimeScale_ = 1.0f;
};

}  // namespace Tavo
