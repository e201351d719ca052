/*
 * Builds tweens from authored data when the component is enabled and hands them to the current
 * TweenSystem. OnEnable first clears the previous run, then makes every tween through MakeTween,
 * attaches the completion callbacks, and only then starts playing. The ids kept in playing_ let
 * IsPlaying and KillPlaying reach the tweens, which the system owns by then. unfinished_ counts
 * down as they complete, and the one that brings it to 0 invokes onComplete.
 */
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

// The numbers must match TweenProperty. The table serves both the reflected enum names and the
// warnings below, so a new property needs a row here as well as a case in MakeTween.
constexpr EnumName kTweenPropertyNames[] = {
    {0, "AnchoredPosition"}, {1, "LocalPosition"}, {2, "LocalScale"},   {3, "LocalRotation"},
    {4, "CanvasGroupAlpha"}, {5, "SpriteAlpha"},   {6, "GraphicAlpha"}, {7, "MaterialFloat"},
};

// Gives a name for log messages; a number without a row in the table yields "unknown" instead of
// failing.
const char* TweenPropertyName(TweenProperty property) {
    for (const EnumName& name : kTweenPropertyNames) {
        if (name.value == static_cast<int>(property))
            return name.name;
    }
    return "unknown";
}

// Applies the authored common settings; writes the From value at once so a delayed tween shows it.
template <class T>
std::unique_ptr<Tween> FinishAuthoredTween(std::unique_ptr<ValueTween<T>> tween,
                                           const AuthoredTween& authored, const T& from) {
    // These setters return Tween&, so the chain cannot go on to From and ApplyFrom, which are
    // called on the ValueTween pointer further down.
    tween->SetDelay(authored.delay)
        .SetEase(authored.ease)
        .SetRelative(authored.relative)
        .SetSnapping(authored.snapping);
    tween->SetLoops(authored.loops, authored.loopType);
    if (authored.useFrom) {
        tween->From(from);
        tween->ApplyFrom();
    }
    return tween;
}

// Anchored positions are two-dimensional, so the authored z is dropped: [10, 20, 5] becomes (10,
// 20).
Vector2 AuthoredXY(const Vector3& v) {
    return {v.x, v.y};
}

}  // namespace

std::span<const EnumName> EnumTraits<TweenProperty>::Names() {
    return kTweenPropertyNames;
}

// These strings are the field names the header documents for authors; the two have to change
// together.
void AuthoredTween::VisitFields(FieldVisitor& v) {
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

// Finished tweens are not removed from playing_, so a non-empty list does not mean something still
// plays; the system is asked about each id.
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

// Ids of tweens that have already finished are harmless here, since Kill finds no entry for them.
// Without a current system only the component's own records are cleared.
void TweenOnEnable::KillPlaying() {
    if (TweenSystem* system = Tweens::Current()) {
        for (const TweenId id : playing_)
            system->Kill(id);
    }
    playing_.clear();
    unfinished_ = 0;
}

// Picks the target object, finds the component the property needs, and passes the tween from the
// matching TweenTo factory through FinishAuthoredTween. A null result means the tween was skipped
// after a warning, and OnEnable carries on with the others.
std::unique_ptr<Tween> TweenOnEnable::MakeTween(const AuthoredTween& authored) {
    SceneObject& object = authored.target ? *authored.target.Get() : GetSceneObject();
    // Only the two position cases look at this; other properties ignore jumpHeight and jumps. A
    // negative height counts as a jump too.
    const bool jumping = authored.jumpHeight != 0;
    // The message names the object that lacks the component, while the log context is this
    // component's own object, where the tween was authored. The two differ when target is set.
    auto missing = [&](const char* component) -> std::unique_ptr<Tween> {
        Log::Warning(std::string("TweenOnEnable: a ") + TweenPropertyName(authored.property) +
                         " tween needs a " + component + " on '" + object.GetName() + "'; it is skipped",
                     {GetSceneObject().GetName(), GetSceneObject().GetInstanceId()});
        return nullptr;
    };
    switch (authored.property) {
        case TweenProperty::AnchoredPosition: {
            auto* rect = object.GetComponent<RectTransform>();
            if (!rect)
                return missing("RectTransform");
            // Naming Vector2 keeps T from being deduced, so the pointer the jump factory returns
            // only has to convert to a std::unique_ptr<ValueTween<Vector2>>. The plain move below
            // relies on deduction, where the tween and the from value must agree on T.
            if (jumping)
                return FinishAuthoredTween<Vector2>(
                    TweenTo::AnchoredJump(*rect, AuthoredXY(authored.to), authored.jumpHeight, authored.jumps,
                                          authored.duration),
                    authored, AuthoredXY(authored.from));
            return FinishAuthoredTween(
                TweenTo::AnchoredPosition(*rect, AuthoredXY(authored.to), authored.duration), authored,
                AuthoredXY(authored.from));
        }
        case TweenProperty::LocalPosition:
            if (jumping)
                return FinishAuthoredTween<Vector3>(
                    TweenTo::LocalJump(object, authored.to, authored.jumpHeight, authored.jumps,
                                       authored.duration),
                    authored, authored.from);
            return FinishAuthoredTween(TweenTo::LocalPosition(object, authored.to, authored.duration),
                                       authored, authored.from);
        case TweenProperty::LocalScale:
            return FinishAuthoredTween(TweenTo::LocalScale(object, authored.to, authored.duration), authored,
                                       authored.from);
        case TweenProperty::LocalRotation:
            return FinishAuthoredTween(TweenTo::LocalRotation(object, authored.to, authored.duration),
                                       authored, authored.from);
        // One-number properties read only x from both "to" and "from": a "to" of [0.5, 9, 9] fades
        // to 0.5.
        case TweenProperty::CanvasGroupAlpha: {
            auto* group = object.GetComponent<CanvasGroup>();
            if (!group)
                return missing("CanvasGroup");
            return FinishAuthoredTween(TweenTo::Alpha(*group, authored.to.x, authored.duration), authored,
                                       authored.from.x);
        }
        case TweenProperty::SpriteAlpha: {
            auto* sprite = object.GetComponent<SpriteRenderer>();
            if (!sprite)
                return missing("SpriteRenderer");
            return FinishAuthoredTween(TweenTo::Alpha(*sprite, authored.to.x, authored.duration), authored,
                                       authored.from.x);
        }
        case TweenProperty::GraphicAlpha: {
            auto* graphic = object.GetComponent<Graphic>();
            // The lookup is for Graphic, but the warning names the components an author would add.
            if (!graphic)
                return missing("Image or Text");
            return FinishAuthoredTween(TweenTo::Alpha(*graphic, authored.to.x, authored.duration), authored,
                                       authored.from.x);
        }
        case TweenProperty::MaterialFloat: {
            auto* renderer = object.GetComponent<Renderer>();
            if (!renderer)
                return missing("Renderer");
            // Without a name there is no float to move, so the tween is skipped even though the
            // renderer exists.
            if (authored.materialProperty.empty()) {
                Log::Warning("TweenOnEnable: a MaterialFloat tween needs a materialProperty; it is skipped",
                             {GetSceneObject().GetName(), GetSceneObject().GetInstanceId()});
                return nullptr;
            }
            return FinishAuthoredTween(TweenTo::MaterialFloat(*renderer, authored.materialProperty,
                                                              authored.to.x, authored.duration),
                                       authored, authored.from.x);
        }
    }
    // Reached only when property holds a number outside the enum. The switch has no default, which
    // lets compilers point out an enumerator that lacks a case.
    Log::Warning(
        "TweenOnEnable: unknown tween property " + std::to_string(static_cast<int>(authored.property)),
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
    // Starts from an empty playing_ and a zero count, so tweens of an earlier run cannot mix with
    // this one.
    KillPlaying();
    std::vector<std::unique_ptr<Tween>> made;
    // Making a tween with useFrom already writes its start value, so all start values are in
    // place, in list order, before anything plays. Skipped tweens are left out of made and so do
    // not hold up onComplete; if none could be made, onComplete does not run.
    for (const AuthoredTween& authored : tweens) {
        if (auto tween = MakeTween(authored))
            made.push_back(std::move(tween));
    }
    // Each tween plays on its own (a sequence cannot hold one that repeats forever); the last
    // one to finish runs onComplete.
    unfinished_ = static_cast<int>(made.size());
    // The callbacks hold a handle rather than this, because a tween's completion may come when the
    // component no longer exists; Get then gives null and nothing is touched.
    const Handle<TweenOnEnable> self(this);
    // All callbacks are attached, and the full count is set, before the first Play, because Play
    // can finish a tween within the call. With two tweens, the first having neither delay nor
    // duration, the count goes from 2 to 1 there; counting while playing would reach 0 and run
    // onComplete too early.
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
        // The handle is tested first, since IsActiveAndEnabled may not be called on a destroyed
        // component. Returning here destroys the tweens still in made without playing them.
        if (self.Get() != this || !IsActiveAndEnabled())
            return;  // a completion callback disabled or destroyed this component
        // The tween may already have finished inside Play; its id is stored all the same.
        playing_.push_back(id);
    }
}

// Killed tweens do not complete, so onComplete does not run, and the next enable builds all tweens
// afresh.
void TweenOnEnable::OnDisable() {
    KillPlaying();
}

}  // namespace Engine
