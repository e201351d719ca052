#pragma once
// The visual-effect Actions, each acting through one component of its object:
// - ActionHighlight ("Highlight"): a Highlight component on, off, flashed or pulsed
//   ("highlightType" Enable, Disable, PulseOnce (a flash), PulseContinually), fading or with "isInstant".
//     {"type": "ActionHighlight", "highlightObject": "Lamp", "highlightType": "PulseOnce"}
//   With "whatToHighlight" InventoryItem it highlights the carried item "invID" (or the
//   InventoryItem parameter "invParameterID") in the inventory menus instead; an item the player
//   does not carry is reported.
//     {"type": "ActionHighlight", "whatToHighlight": "InventoryItem", "invID": 2, "isInstant": true}
// - ActionChangeMaterial ("Change material"): the object's renderer draws with "newMaterial".
//     {"type": "ActionChangeMaterial", "obToAffect": "Vase", "newMaterial": "Materials/Glow"}
// - ActionAnim ("Animate"): an Animator plays state "clip" on "layer" (cross-fading over
//   "fadeTime"; with willWait the list waits for a non-looping state to end), or sets a named
//   parameter ("method" SetParameter). Skipping jumps to the state's end.
//     {"type": "ActionAnim", "animator": "Clock", "clip": "Chime", "willWait": true}
// - ActionBlendShape ("Blend shape"): moves the material float "shapeKey" of the object's
//   renderer to "shapeValue" / 100 over "fadeTime" seconds (a 2D stand-in for a mesh's blend
//   shape weight); the list waits while the weight moves.
//     {"type": "ActionBlendShape", "obToAffect": "Face", "shapeKey": "_Smile", "shapeValue": 100}
// A missing object or component is reported and the Action ends.

#include <string>

#include "engine/core/Asset.h"
#include "engine/render/Material.h"
#include "tavo/actions/Action.h"
#include "tavo/actions/library/object/ObjectActionTarget.h"
#include "tavo/kernel/EventTypes.h"

namespace Tavo {

enum class AnimMethod : int { PlayState = 0, SetParameter = 1 };
enum class WhatToHighlight : int { SceneObject = 0, InventoryItem = 1 };
enum class AnimParameterKind : int { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

class ActionHighlight final : public Action {
public:
    WhatToHighlight whatToHighlight = WhatToHighlight::SceneObject;
    ObjectActionTarget highlightObject;
    int invID = 0;
    int invParameterID = -1;
    HighlightType highlightType = HighlightType::Enable;
    bool isInstant = false;

    ActionHighlight();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    void Apply(bool instant);
    void ApplyToItem(bool instant);
    Engine::Handle<Engine::SceneObject> runtimeObject_;
    int runtimeInvID_ = 0;
};

class ActionChangeMaterial final : public Action {
public:
    ObjectActionTarget obToAffect;
    Engine::AssetRef<Engine::Material> newMaterial;

    ActionChangeMaterial();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::SceneObject> runtimeObject_;
};

class ActionAnim final : public Action {
public:
    ObjectActionTarget animator;
    AnimMethod method = AnimMethod::PlayState;
    std::string clip;
    int layer = 0;
    float fadeTime = 0.0f;
    std::string parameterName;
    AnimParameterKind parameterKind = AnimParameterKind::Float;
    float parameterValue = 0.0f;

    ActionAnim();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::SceneObject> runtimeObject_;
};

class ActionBlendShape final : public Action {
public:
    ObjectActionTarget obToAffect;
    std::string shapeKey;
    float shapeValue = 100.0f;  // 0..100
    float fadeTime = 0.0f;

    ActionBlendShape();
    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Material* TargetMaterial() const;
    Engine::Handle<Engine::SceneObject> runtimeObject_;
    float startValue_ = 0.0f;
    double startTime_ = 0.0;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::AnimMethod> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::WhatToHighlight> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::AnimParameterKind> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
