#pragma once
// ActionCharPortrait ("Character: Switch Portrait"): gives a character a new portrait picture
// (a resource name), shown with its lines. An empty newPortraitGraphic changes nothing.
//
//     {"type": "ActionCharPortrait", "_char": "Assistant", "newPortraitGraphic": "Art/Assistant_Smile"}
//
// Fields: "_char", "constantID", "parameterID", "isPlayer", "playerID", "newPortraitGraphic".

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class ActionCharPortrait : public Action {
public:
    Engine::Handle<Engine::SceneObject> _char;
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    std::string newPortraitGraphic;

    ActionCharPortrait();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::Component> runtimeChar_;
};

}  // namespace Tavo
