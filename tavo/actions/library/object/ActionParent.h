#pragma once
// ActionParent ("Object: Set parent"): puts an object under a new parent ("SetParent", keeping its
// world placement unless "setPosition" / "setRotation" give new local values) or makes it a root
// again ("ClearParent"). A missing object or parent is reported and nothing changes.
//     {"type": "ActionParent", "obToAffect": "Key", "parentTransform": "Drawer",
//      "setPosition": true, "newPosition": [0, 0.2, 0]}

#include "tavo/actions/Action.h"
#include "tavo/actions/library/object/ObjectActionTarget.h"

namespace Tavo {

enum class ParentAction : int { SetParent = 0, ClearParent = 1 };

class ActionParent final : public Action {
public:
    ParentAction parentAction = ParentAction::SetParent;
    ObjectActionTarget obToAffect;
    ObjectActionTarget parentTransform;
    bool isPlayer = false;
    int playerID = -1;
    bool setPosition = false;
    Engine::Vector3 newPosition;
    bool setRotation = false;
    Engine::Vector3 newRotation;

    ActionParent();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::SceneObject> runtimeObject_;
    Engine::Handle<Engine::SceneObject> runtimeParent_;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ParentAction> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
