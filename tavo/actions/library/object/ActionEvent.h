#pragma once
// ActionEvent ("Object: Call event"): invokes "eventToCall", a list of authored callbacks
// ({"target", "component", "method", argument}). Skipping runs it as normal, unless
// ignoreWhenSkipping, when "skipEvent" (if any) is invoked instead.
//     {"type": "ActionEvent", "eventToCall": [{"target": "Lamp", "component": "LightSwitch",
//      "method": "TurnOn"}]}

#include "engine/core/Callbacks.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class ActionEvent final : public Action {
public:
    Engine::CallbackList eventToCall;
    bool ignoreWhenSkipping = false;
    Engine::CallbackList skipEvent;

    ActionEvent();
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Tavo
