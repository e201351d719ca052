/*
 * Moves, rotates or scales an object through its IMoveable component, which carries out the change
 * over time. AssignParentList must come before AssignValues, which needs the local variables to
 * find a vector variable and fixes object, marker, time and vector for the run. Run and Skip both
 * hand a target to the component through RunToTime, Skip with no duration. While the list waits,
 * Run polls the component until it stops moving, and nonSkipTargetVector keeps the target of a
 * relative change for Skip.
 */
#include "tavo/actions/library/object/ActionTransform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "tavo/variables/GVar.h"

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::ToBy>::Names() {
    static constexpr EnumName names[] = {{0, "To"}, {1, "By"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::SetVectorMethod>::Names() {
    static constexpr EnumName names[] = {{0, "EnteredHere"}, {1, "FromVector3Variable"}};
    return names;
}
}  // namespace Engine

namespace Tavo {
namespace {

// The camera's easing names; the type is shared with it.
constexpr Engine::EnumName kTransformMoveMethods[] = {{0, "Linear"}, {1, "Smooth"},  {2, "Curved"},
                                                      {3, "EaseIn"}, {4, "EaseOut"}, {5, "CustomCurve"}};
constexpr Engine::EnumName kTransformTypes[] = {
    {0, "Translate"}, {1, "Rotate"}, {2, "Scale"}, {3, "CopyMarker"}};

bool IsZeroVector(const Engine::Vector3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// A comparison adds 0 or 1: (0, 90, 0) gives 1 and (90, 45, 0) gives 2. RunToTime uses this to
// spot a turn about a single axis.
int NonZeroCount(const Engine::Vector3& v) {
    return (v.x != 0.0f) + (v.y != 0.0f) + (v.z != 0.0f);
}

}  // namespace

ActionTransform::ActionTransform() {
    category = ActionCategory::Object;
    title = "Transform";
    description =
        "Transforms a GameObject over time, by or to a given amount, or towards a Marker in the scene.";
}

void ActionTransform::AssignParentList(ActionList* actionList) {
    localVariables_ = LocalVariablesFor(actionList);
}

void ActionTransform::AssignValues(ParameterList* parameters) {
    runtimeObject_ = isPlayer ? PlayerObject(playerID, parameters, linkedProp.parameterID)
                              : linkedProp.Resolve(parameters);
    runtimeMarker_ = marker.Resolve(parameters);
    runtimeTime_ = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
    runtimeVector_ = AssignVector3(parameters, newVectorParameterID, newVector);
    // The variable replaces the vector resolved above. One that is not found gives a zero vector,
    // which means no change with By but a target of zero with To.
    if (setVectorMethod == SetVectorMethod::FromVector3Variable) {
        const GVar* variable = vectorVariable.Resolve(parameters, isAssetFile, localVariables_).variable;
        runtimeVector_ = variable ? variable->Vector3Value() : Engine::Vector3{};
    }
    runtimeInWorldSpace_ = inWorldSpace;
    // RunToTime builds By targets from local values, so they must not be read as world values;
    // scale is treated as local too.
    if (transformType == TransformType::Scale || toBy == ToBy::By)
        runtimeInWorldSpace_ = false;
}

IMoveable* ActionTransform::Moveable() const {
    Engine::SceneObject* object = runtimeObject_.Get();
    if (!object)
        return nullptr;
    // The first component that implements IMoveable is used, so component order matters if an
    // object has several.
    for (std::size_t i = 0; i < object->GetComponentCount(); ++i) {
        if (auto* moveable = dynamic_cast<IMoveable*>(object->GetComponentAt(i)))
            return moveable;
    }
    return nullptr;
}

float ActionTransform::Run() {
    if (!isRunning) {
        IMoveable* moveable = Moveable();
        if (!moveable) {
            if (isPlayer) {
                const Engine::SceneObject* player = runtimeObject_.Get();
                LogWarning("The player " + (player ? player->GetName() : std::string("(none)")) +
                           " requires a Moveable component to be moved.");
            } else if (const Engine::SceneObject* object = runtimeObject_.Get()) {
                LogWarning("Cannot transform " + object->GetName() + " - it has no Moveable component.");
            }
            return 0.0f;
        }
        // A negative time counts as 0, so the change is immediate and there is no wait.
        const float duration = std::max(runtimeTime_, 0.0f);
        RunToTime(duration, false);
        // Waiting is done by polling: Run returns defaultPauseTime rather than the duration, and
        // the wait ends only once the component no longer reports movement.
        if (duration > 0.0f && willWait) {
            isRunning = true;
            return defaultPauseTime;
        }
        nonSkipTargetVector = Engine::Vector3{};
        return 0.0f;
    }
    // Looked up again because the object may have been removed during the wait; the wait then ends
    // instead of going on forever.
    IMoveable* moveable = Moveable();
    if (moveable && moveable->IsMoving(transformType))
        return defaultPauseTime;
    isRunning = false;
    nonSkipTargetVector = Engine::Vector3{};
    return 0.0f;
}

void ActionTransform::Skip() {
    if (Moveable())
        RunToTime(0.0f, true);
    // A remembered target belongs to one run only.
    nonSkipTargetVector = Engine::Vector3{};
}

void ActionTransform::RunToTime(float duration, bool isSkipping) {
    IMoveable* moveable = Moveable();
    Engine::SceneObject* object = runtimeObject_.Get();
    if (!moveable || !object)
        return;
    // The marker itself is the target, so the vector and toBy play no part here; without a marker
    // nothing moves.
    if (transformType == TransformType::CopyMarker) {
        if (Engine::SceneObject* target = runtimeMarker_.Get())
            moveable->Move(*target, moveMethod, runtimeInWorldSpace_, duration, timeCurve);
        return;
    }
    Engine::Vector3 target = runtimeVector_;
    if (toBy == ToBy::By) {
        // With local x at 2 and By 3, Run remembers 5. If Skip comes when x has reached 4, the
        // target is still 5, not 7.
        if (isSkipping && !IsZeroVector(nonSkipTargetVector)) {
            // Already started: the remembered target, so the change is not added twice.
            target = nonSkipTargetVector;
        } else {
            Engine::Transform& transform = object->GetTransform();
            switch (transformType) {
                case TransformType::Translate:
                    target = transform.GetLocalPosition() + runtimeVector_;
                    break;
                case TransformType::Scale:
                    target = transform.GetLocalScale() + runtimeVector_;
                    break;
                case TransformType::Rotate:
                    // Plain addition keeps whole turns: an angle of 10 turned by 720 gives a
                    // target of 730, which angles read back from a rotation would lose.
                    if (NonZeroCount(runtimeVector_) == 1) {
                        target = transform.GetLocalEulerAngles() + runtimeVector_;
                    } else {
                        // Euler angles on several axes do not simply add up, so the turn is tried
                        // on the transform, its angles are read, and the old rotation is put back.
                        // Without that last step the object would jump to the end before the move
                        // starts.
                        const Engine::Quaternion before = transform.GetLocalRotation();
                        transform.Rotate(runtimeVector_);
                        target = transform.GetLocalEulerAngles();
                        transform.SetLocalRotation(before);
                    }
                    break;
                case TransformType::CopyMarker:
                    break;
            }
            if (!isSkipping)
                nonSkipTargetVector = target;
        }
    }
    moveable->Move(target, moveMethod, runtimeInWorldSpace_, duration, transformType,
                   transformType == TransformType::Rotate && doEulerRotation, timeCurve, clearExisting);
}

void ActionTransform::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    linkedProp.VisitFields(v, "linkedProp", "constantID", "parameterID");
    marker.VisitFields(v, "marker", "markerID", "markerParameterID");
    v.Field("transitionTime", transitionTime);
    v.Field("transitionTimeParameterID", transitionTimeParameterID);
    v.Field("newVector", newVector);
    v.Field("newVectorParameterID", newVectorParameterID);
    int type = static_cast<int>(transformType);
    v.EnumValue("transformType", type, kTransformTypes);
    int method = static_cast<int>(moveMethod);
    v.EnumValue("moveMethod", method, kTransformMoveMethods);
    // The enums pass through int copies, so they are written back only when reading; when saving,
    // the members stay untouched.
    if (v.IsReading()) {
        transformType = static_cast<TransformType>(type);
        moveMethod = static_cast<MoveMethod>(method);
    }
    v.Field("toBy", toBy);
    v.Field("inWorldSpace", inWorldSpace);
    v.Field("setVectorMethod", setVectorMethod);
    vectorVariable.VisitFields(v, "vectorVarID", "vectorVarParameterID");
    v.Field("doEulerRotation", doEulerRotation);
    v.Field("clearExisting", clearExisting);
    v.Field("timeCurve", timeCurve);
}

}  // namespace Tavo
