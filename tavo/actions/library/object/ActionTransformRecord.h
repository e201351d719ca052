#pragma once
// ActionTransformRecord ("Object: Record transform"): stores an object's (or the player's)
// position, rotation angles or scale, world ("Global") or local, into a Vector3 variable and
// pushes it to the variable's link. A missing object or variable is reported.
//     {"type": "ActionTransformRecord", "obToRead": "Vase", "transformRecordType": "Position",
//      "variableLocation": "Global", "variableID": 4}

#include "tavo/actions/Action.h"
#include "tavo/actions/library/object/ObjectActionTarget.h"
#include "tavo/actions/library/object/VectorVariableTarget.h"

namespace Tavo {

enum class TransformRecordType : int { Position = 0, Rotation = 1, Scale = 2 };
enum class GlobalLocal : int { Global = 0, Local = 1 };

class ActionTransformRecord final : public Action {
public:
    bool isPlayer = false;
    int playerID = -1;
    ObjectActionTarget obToRead;
    TransformRecordType transformRecordType = TransformRecordType::Position;
    GlobalLocal transformLocation = GlobalLocal::Global;
    VectorVariableTarget variable;

    ActionTransformRecord();
    void AssignParentList(ActionList* actionList) override;
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::SceneObject> runtimeObject_;
    ResolvedVariable runtimeVariable_;
    LocalVariables* localVariables_ = nullptr;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::TransformRecordType> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::GlobalLocal> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
