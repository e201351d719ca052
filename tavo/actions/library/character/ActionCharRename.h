#pragma once
// ActionCharRename ("Character: Rename"): gives a character a new speech name (shown with its
// lines) and the translation ID of that name. An empty newName changes nothing.
//
//     {"type": "ActionCharRename", "_char": "Assistant", "newName": "助手"}
//
// Fields: "_char", "_charID", "isPlayer", "playerID", "newName", "lineID" (-1).

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class ActionCharRename : public Action {
public:
    Engine::Handle<Engine::SceneObject> _char;
    int _charID = 0;
    bool isPlayer = false;
    int playerID = -1;
    std::string newName;
    int lineID = -1;

    ActionCharRename();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::Component> runtimeChar_;
};

}  // namespace Tavo
