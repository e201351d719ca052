#include "engine/tween/TweenOnEnable.h"

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenTargets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr EnumName kTweenPropertyNames[] = {
    {0, "AnchoredPosition"}, {1, "LocalPosition"}, {2, "LocalScale"},   {3, "LocalRotation"},
    {4, "CanvasGroupAlpha"}, {5, "SpriteAlpha"},   {6, "GraphicAlpha"}, {7, "MaterialFloat"},
};

const char* TweenPropertyName(TweenProperty property) {
    for (const EnumName& name : kTweenPropertyNames) {
        if (name.value == static_cast<int>(property))
            return name.name;
    }
    return "unknown";
}

// Applies the spec's common settings; writes the From value at once so a delayed tween shows it.
template <class T>
std::unique_ptr<Tween> FinishSpecTween(std::unique_ptr<ValueTween<T>> tween, const TweenSpec& spec,
                                       const T& from) {
    tween->SetDelay(spec.delay).SetEase(spec.ease).SetRelative(spec.relative).SetSnapping(spec.snapping);
    tween->SetLoops(spec.loops, spec.loopType);
    if (spec.useFrom) {
        tween->From(from);
        tween->ApplyFrom();
    }
    return tween;
}

Vector2 SpecXY(const Vector3& v) {
    return {v.x, v.y};
}

}  // namespace

std::span<const EnumName> EnumTraits<TweenProperty>::Names() {
    return kTweenPropertyNames;
}

void TweenSpec::VisitFields(FieldVisitor& v) {
    v.Field("property", property);
    v.Field("target", target);
    v.Field("to", to);
    v.Field("useFrom", useFrom);
    v.Field("from", from);
    v.Field("relative", relative);
    v.Field("duration", duration);
    v.Field("delay", delay);
    v.Field("ease", ease);
    v.Field("snapping", snapping);
    v.Field("jumpHeight", jumpHeight);
    v.Field("jumps", jumps);
    v.Field("materialProperty", materialProperty);
    v.Field("loops", loops);
    v.Field("loopType", loopType);
}

void TweenOnEnable::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("tweens", tweens);
    v.Field("gameTime", gameTime);
    v.Field("onComplete", onComplete);
}

bool TweenOnEnable::IsPlaying() const {
    const TweenSystem* system = Tweens::Current();
    if (!system)
        return false;
    for (const TweenId id : playing_) {
        if (system->IsPlaying(id))
            return true;
    }
    return false;
}

void TweenOnEnable::KillPlaying() {
    if (TweenSystem* system = Tweens::Current()) {
        for (const TweenId id : playing_)
            system->Kill(id);
    }
    playing_.clear();
    unfinished_ = 0;
}

std::unique_ptr<Tween> TweenOnEnable::MakeTween(const TweenSpec& spec) {
    SceneObject& object = spec.target ? *spec.target.Get() : GetSceneObject();
    const bool jumping = spec.jumpHeight != 0;
    auto missing = [&](const char* component) -> std::unique_ptr<Tween> {
        Log::Warning(std::string("TweenOnEnable: a ") + TweenPropertyName(spec.property) + " tween needs a " +
                         component + " on '" + object.GetName() + "'; it is skipped",
                     {GetSceneObject().GetName(), GetSceneObject().GetInstanceId()});
        return nullptr;
    };
    switch (spec.property) {
        case TweenProperty::AnchoredPosition: {
            auto* rect = object.GetComponent<RectTransform>();
            if (!rect)
                return missing("RectTransform");
            if (jumping)
                return FinishSpecTween<Vector2>(
                    TweenTo::AnchoredJump(*rect, SpecXY(spec.to), spec.jumpHeight, spec.jumps, spec.duration),
                    spec, SpecXY(spec.from));
            return FinishSpecTween(TweenTo::AnchoredPosition(*rect, SpecXY(spec.to), spec.duration), spec,
                                   SpecXY(spec.from));
        }
        case TweenProperty::LocalPosition:
            if (jumping)
                return FinishSpecTween<Vector3>(
                    TweenTo::LocalJump(object, spec.to, spec.jumpHeight, spec.jumps, spec.duration), spec,
                    spec.from);
            return FinishSpecTween(TweenTo::LocalPosition(object, spec.to, spec.duration), spec, spec.from);
        case TweenProperty::LocalScale:
            return FinishSpecTween(TweenTo::LocalScale(object, spec.to, spec.duration), spec, spec.from);
        case TweenProperty::LocalRotation:
            return FinishSpecTween(TweenTo::LocalRotation(object, spec.to, spec.duration), spec, spec.from);
        case TweenProperty::CanvasGroupAlpha: {
            auto* group = object.GetComponent<CanvasGroup>();
            if (!group)
                return missing("CanvasGroup");
            return FinishSpecTween(TweenTo::Alpha(*group, spec.to.x, spec.duration), spec, spec.from.x);
        }
        case TweenProperty::SpriteAlpha: {
            auto* sprite = object.GetComponent<SpriteRenderer>();
            if (!sprite)
                return missing("SpriteRenderer");
            return FinishSpecTween(TweenTo::Alpha(*sprite, spec.to.x, spec.duration), spec, spec.from.x);
        }
        case TweenProperty::GraphicAlpha: {
            auto* graphic = object.GetComponent<Graphic>();
            if (!graphic)
                return missing("Image or Text");
            return FinishSpecTween(TweenTo::Alpha(*graphic, spec.to.x, spec.duration), spec, spec.from.x);
        }
        case TweenProperty::MaterialFloat: {
            auto* renderer = object.GetComponent<Renderer>();
            if (!renderer)
                return missing("Renderer");
            if (spec.materialProperty.empty()) {
                Log::Warning("TweenOnEnable: a MaterialFloat tween needs a materialProperty; it is skipped",
                             {GetSceneObject().GetName(), GetSceneObject().GetInstanceId()});
                return nullptr;
            }
            return FinishSpecTween(
                TweenTo::MaterialFloat(*renderer, spec.materialProperty, spec.to.x, spec.duration), spec,
                spec.from.x);
        }
    }
    Log::Warning("TweenOnEnable: unknown tween property " + std::to_string(static_cast<int>(spec.property)),
                 {GetSceneObject().GetName(), GetSceneObject().GetInstanceId()});
    return nullptr;
}

void TweenOnEnable::OnEnable() {
    TweenSystem* system = Tweens::Current();
    if (!system) {
        Log::Warning("TweenOnEnable: no tween system runs; nothing moves",
                     {GetSceneObject().GetName(), GetSceneObject().GetInstanceId()});
        return;
    }
    KillPlaying();
    std::vector<std::unique_ptr<Tween>> made;
    for (const TweenSpec& spec : tweens) {
        if (auto tween = MakeTween(spec))
            made.push_back(std::move(tween));
    }
    // Each tween plays on its own (a sequence cannot hold one that repeats forever); the last
    // one to finish runs onComplete.
    unfinished_ = static_cast<int>(made.size());
    const Handle<TweenOnEnable> self(this);
    for (auto& tween : made) {
        tween->SetUpdate(gameTime ? TimeKind::Game : TimeKind::Real);
        tween->OnComplete([self] {
            TweenOnEnable* live = self.Get();
            if (live && --live->unfinished_ == 0)
                live->onComplete.Invoke();
        });
    }
    for (auto& tween : made) {
        const TweenId id = system->Play(std::move(tween));
        if (self.Get() != this || !IsActiveAndEnabled())
            return;  // a completion callback disabled or destroyed this component
        playing_.push_back(id);
    }
}

void TweenOnEnable::OnDisable() {
    KillPlaying();
}

}  // namespace Engine
