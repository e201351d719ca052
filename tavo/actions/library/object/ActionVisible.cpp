/*
 * Shows or hides an object in one call, by one of two routes: an object with a LimitVisibility has
 * that component's lock changed, while other objects have their renderers switched directly.
 * AssignValues must come before Run, which reads the resolved handle and not obToAffect.
 */
#include "tavo/actions/library/object/ActionVisible.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "tavo/display/LimitVisibility.h"

namespace Tavo {

ActionVisible::ActionVisible() {
    category = ActionCategory::Object;
    title = "Visibility";
    description = "Hides or shows a GameObject. Can optionally affect the GameObject's children.";
}

void ActionVisible::AssignValues(ParameterList* parameters) {
    runtimeObToAffect_ = AssignFile(parameters, parameterID, constantID, obToAffect.Get());
}

float ActionVisible::Run() {
    Engine::SceneObject* object = runtimeObToAffect_.Get();
    // A missing object ends the action quietly, with no warning.
    if (!object)
        return 0.0f;
    const bool visible = visState == VisState::Visible;
    // A camera-limited object keeps its own rule; the lock only forces it hidden.
    if (auto* limit = object->GetComponent<LimitVisibility>()) {
        limit->isLockedOff = !visible;
        if (!visible)
            limit->SetVisibility(false);
        // Returns before the renderer code, so affectChildren has no effect on this route.
        return 0.0f;
    }
    auto* renderer = object->GetComponent<Engine::Renderer>();
    // With affectChildren set, an object without a renderer of its own is accepted, as it may
    // simply group others that have one.
    if (!renderer && !affectChildren) {
        LogWarning("Cannot change the visibility of " + object->GetName() +
                   " as it has no renderer component");
        return 0.0f;
    }
    if (renderer)
        renderer->SetEnabled(visible);
    if (affectChildren)
        Engine::Renderer::SetEnabledInChildren(*object, visible);
    return 0.0f;
}

void ActionVisible::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("obToAffect", obToAffect);
    v.Field("constantID", constantID);
    v.Field("parameterID", parameterID);
    v.Field("visState", visState);
    v.Field("affectChildren", affectChildren);
}

}  // namespace Tavo
