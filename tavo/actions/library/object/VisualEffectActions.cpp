/*
 * Changes how objects look, through highlights, materials, animators and blend weights. Each
 * action resolves its target in AssignValues and looks the component up again when it runs, so one
 * that has gone since is noticed. Highlight and material changes finish in one Run call.
 * Animations and blends can span several calls: Run sets isRunning and returns defaultPauseTime
 * until the work is done, then clears the flag and returns 0. Their Skip clears the flag too and
 * applies the end state directly.
 */
#include "tavo/actions/library/object/VisualEffectActions.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "tavo/hotspots/Highlight.h"
#include "tavo/inventory/RuntimeInventory.h"
#include "tavo/kernel/KickStarter.h"

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::AnimMethod>::Names() {
    static constexpr EnumName names[] = {{0, "PlayState"}, {1, "SetParameter"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::WhatToHighlight>::Names() {
    static constexpr EnumName names[] = {{0, "SceneObject"}, {1, "InventoryItem"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::AnimParameterKind>::Names() {
    static constexpr EnumName names[] = {{0, "Float"}, {1, "Int"}, {2, "Bool"}, {3, "Trigger"}};
    return names;
}
}  // namespace Engine

namespace Tavo {
namespace {

// The blend uses only the difference between two readings, so it does not matter where the clock's
// zero lies.
double VisualEffectNow() {
    Engine::Clock* clock = Engine::Time::CurrentOrNull();
    return clock ? clock->GameTime() : 0.0;
}

}  // namespace

// --- ActionHighlight -----------------------------------------------------------------------------

ActionHighlight::ActionHighlight() {
    category = ActionCategory::Object;
    title = "Highlight";
    description =
        "Gives a glow effect to any mesh object with the Highlight script component attached to it.";
}

void ActionHighlight::AssignValues(ParameterList* parameters) {
    runtimeObject_ = highlightObject.Resolve(parameters);
    // Resolved whichever subject is chosen; Apply later decides between the item and the scene
    // object.
    runtimeInvID_ = AssignInvItemID(parameters, invParameterID, invID);
}

void ActionHighlight::ApplyToItem(bool instant) {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (!inventory || !inventory->GetItem(runtimeInvID_)) {
        LogWarning("Cannot highlight inventory item " + std::to_string(runtimeInvID_) +
                   " - the player does not carry it!");
        return;
    }
    if (!instant) {
        inventory->HighlightItem(runtimeInvID_, highlightType);
        return;
    }
    // A single pulse ends unlit, so its instant form is the same as switching off. A continuous
    // pulse has no end state to jump to, so it starts in the ordinary way.
    switch (highlightType) {
        case HighlightType::Enable:
            inventory->HighlightItemOnInstant(runtimeInvID_);
            break;
        case HighlightType::Disable:
        case HighlightType::PulseOnce:
            inventory->HighlightItemOffInstant();
            break;
        case HighlightType::PulseContinually:
            inventory->HighlightItem(runtimeInvID_, highlightType);
            break;
    }
}

// Run and Skip both come through here and differ only in the instant flag, so they act on the same
// subject with the same highlight type.
void ActionHighlight::Apply(bool instant) {
    if (whatToHighlight == WhatToHighlight::InventoryItem) {
        ApplyToItem(instant);
        return;
    }
    Engine::SceneObject* object = runtimeObject_.Get();
    Highlight* highlight = object ? object->GetComponent<Highlight>() : nullptr;
    if (!highlight) {
        LogWarning("Cannot highlight - no Highlight component set!");
        return;
    }
    // Follows the same mapping as ApplyToItem; keep the two in step when a highlight type is
    // added.
    switch (highlightType) {
        case HighlightType::Enable:
            instant ? highlight->HighlightOnInstant() : highlight->HighlightOn();
            break;
        case HighlightType::Disable:
            instant ? highlight->HighlightOffInstant() : highlight->HighlightOff();
            break;
        case HighlightType::PulseOnce:
            instant ? highlight->HighlightOffInstant() : highlight->Flash();
            break;
        case HighlightType::PulseContinually:
            highlight->Pulse();
            break;
    }
}

float ActionHighlight::Run() {
    Apply(isInstant);
    return 0.0f;
}

void ActionHighlight::Skip() {
    // A flash skipped is already over.
    Apply(true);
}

void ActionHighlight::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    v.Field("whatToHighlight", whatToHighlight);
    highlightObject.VisitFields(v, "highlightObject", "constantID", "parameterID");
    v.Field("invID", invID);
    v.Field("invParameterID", invParameterID);
    v.Field("highlightType", highlightType);
    v.Field("isInstant", isInstant);
}

// --- ActionChangeMaterial ------------------------------------------------------------------------

ActionChangeMaterial::ActionChangeMaterial() {
    category = ActionCategory::Object;
    title = "Change material";
    description = "Changes the material on any scene-based mesh object.";
}

void ActionChangeMaterial::AssignValues(ParameterList* parameters) {
    runtimeObject_ = obToAffect.Resolve(parameters);
}

float ActionChangeMaterial::Run() {
    Engine::SceneObject* object = runtimeObject_.Get();
    Engine::Renderer* renderer = object ? object->GetComponent<Engine::Renderer>() : nullptr;
    if (!renderer) {
        LogWarning("Cannot change material - no renderer set!");
        return 0.0f;
    }
    if (!newMaterial) {
        // object cannot be null here, because a renderer was found on it above.
        LogWarning("Cannot change the material of " + object->GetName() + " - no new material set!");
        return 0.0f;
    }
    renderer->SetSharedMaterial(newMaterial.Get());
    return 0.0f;
}

void ActionChangeMaterial::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    obToAffect.VisitFields(v, "obToAffect", "constantID", "parameterID");
    v.Field("newMaterial", newMaterial);
}

// --- ActionAnim ----------------------------------------------------------------------------------

ActionAnim::ActionAnim() {
    category = ActionCategory::Object;
    title = "Animate";
    description = "Causes a GameObject to play or stop an animation, or modify a parameter of its Animator.";
}

void ActionAnim::AssignValues(ParameterList* parameters) {
    runtimeObject_ = animator.Resolve(parameters);
}

// The first call sets a parameter or starts the clip. Later calls, made with isRunning set, only
// check whether the clip is still playing and never start it again.
float ActionAnim::Run() {
    Engine::SceneObject* object = runtimeObject_.Get();
    Engine::Animator* playing = object ? object->GetComponent<Engine::Animator>() : nullptr;
    if (!playing) {
        isRunning = false;
        LogWarning("Cannot animate - no Animator set!");
        return 0.0f;
    }
    if (isRunning) {
        const Engine::AnimatorStateInfo state = playing->GetCurrentStateInfo(layer);
        // Waiting goes on only while the layer is in this clip's state, the state does not loop
        // and its end is not reached: 0.5 keeps waiting, 1.0 ends. A looping state would otherwise
        // hold the list forever, and a change to another state ends the wait as well.
        if (state.valid && state.IsName(clip) && !state.loop && state.normalizedTime < 1.0f)
            return defaultPauseTime;
        isRunning = false;
        return 0.0f;
    }
    if (method == AnimMethod::SetParameter) {
        switch (parameterKind) {
            case AnimParameterKind::Float:
                playing->SetFloat(parameterName, parameterValue);
                break;
            case AnimParameterKind::Int:
                // The cast drops the fraction towards zero, so 2.9 becomes 2 and -2.9 becomes -2.
                playing->SetInteger(parameterName, static_cast<int>(parameterValue));
                break;
            case AnimParameterKind::Bool:
                // Zero and negative values mean false; any value above zero, such as 0.5, means
                // true.
                playing->SetBool(parameterName, parameterValue > 0.0f);
                break;
            case AnimParameterKind::Trigger:
                playing->SetTrigger(parameterName);
                break;
        }
        return 0.0f;
    }
    const bool started =
        fadeTime > 0.0f ? playing->CrossFade(clip, fadeTime, layer) : playing->Play(clip, layer);
    // A clip that failed to start is not waited for, so the list moves on.
    if (started && willWait) {
        isRunning = true;
        return defaultPauseTime;
    }
    return 0.0f;
}

void ActionAnim::Skip() {
    Engine::SceneObject* object = runtimeObject_.Get();
    Engine::Animator* playing = object ? object->GetComponent<Engine::Animator>() : nullptr;
    // Must be cleared before the Run call below: with the flag still set, Run would take its
    // waiting branch and leave the parameter unset.
    isRunning = false;
    if (!playing)
        return;
    if (method == AnimMethod::SetParameter) {
        Run();
        return;
    }
    // Starts the clip at 1, the point Run treats as finished, and ignores fadeTime.
    playing->Play(clip, layer, 1.0f);
}

void ActionAnim::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    animator.VisitFields(v, "animator", "constantID", "parameterID");
    v.Field("method", method);
    v.Field("clip", clip);
    v.Field("layer", layer);
    v.Field("fadeTime", fadeTime);
    v.Field("parameterName", parameterName);
    v.Field("parameterKind", parameterKind);
    v.Field("parameterValue", parameterValue);
}

// --- ActionBlendShape ----------------------------------------------------------------------------

ActionBlendShape::ActionBlendShape() {
    category = ActionCategory::Object;
    title = "Blend shape";
    description = "Animates a blend shape weight over time.";
}

void ActionBlendShape::AssignValues(ParameterList* parameters) {
    runtimeObject_ = obToAffect.Resolve(parameters);
}

// Gives nullptr when the object or its renderer is missing, so callers must test the result.
Engine::Material* ActionBlendShape::TargetMaterial() const {
    Engine::SceneObject* object = runtimeObject_.Get();
    Engine::Renderer* renderer = object ? object->GetComponent<Engine::Renderer>() : nullptr;
    return renderer ? renderer->GetMaterial() : nullptr;
}

float ActionBlendShape::Run() {
    Engine::Material* material = TargetMaterial();
    // shapeValue is on a 0 to 100 scale and the material takes 0 to 1: 40 becomes 0.4, and 250 is
    // first limited to 100 and becomes 1.
    const float target = std::clamp(shapeValue, 0.0f, 100.0f) / 100.0f;
    if (!material || shapeKey.empty()) {
        // Clearing the flag lets a blend end if its renderer disappears halfway, instead of
        // leaving the action marked as running.
        isRunning = false;
        LogWarning("Cannot blend a shape - no renderer or shape key set!");
        return 0.0f;
    }
    if (!isRunning) {
        // Besides applying the weight at once, this keeps a zero fadeTime from reaching the
        // division below.
        if (fadeTime <= 0.0f) {
            material->SetFloat(shapeKey, target);
            return 0.0f;
        }
        // The blend begins at the material's current weight, so it does not jump when an earlier
        // change left it partway. Both start values are taken once, on the first call.
        startValue_ = material->GetFloat(shapeKey);
        startTime_ = VisualEffectNow();
        isRunning = true;
    }
    // The weight is moved here, once a frame, so the Action itself is the tween.
    const float w = std::clamp(static_cast<float>((VisualEffectNow() - startTime_) / fadeTime), 0.0f, 1.0f);
    // Example: from 0.2 to 0.8 with a fadeTime of 2, after 0.5 seconds w is 0.25 and the weight is
    // 0.2 + 0.6 * 0.25 = 0.35.
    material->SetFloat(shapeKey, startValue_ + (target - startValue_) * w);
    // w is capped at 1, so a late frame cannot overshoot, and the target weight has already been
    // written when the blend ends.
    if (w >= 1.0f) {
        isRunning = false;
        return 0.0f;
    }
    return defaultPauseTime;
}

// Works whether or not the blend has started, since the target comes from shapeValue and not from
// the stored start. A missing material or key is passed over without a warning.
void ActionBlendShape::Skip() {
    isRunning = false;
    if (Engine::Material* material = TargetMaterial(); material && !shapeKey.empty())
        material->SetFloat(shapeKey, std::clamp(shapeValue, 0.0f, 100.0f) / 100.0f);
}

void ActionBlendShape::VisitFields(Engine::FieldVisitor& v) {
    Action::VisitFields(v);
    obToAffect.VisitFields(v, "obToAffect", "constantID", "parameterID");
    v.Field("shapeKey", shapeKey);
    v.Field("shapeValue", shapeValue);
    v.Field("fadeTime", fadeTime);
}

}  // namespace Tavo
