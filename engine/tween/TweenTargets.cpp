/*
 * Builds tweens that read and write one property of an engine object. Each function except Float
 * hands a getter and a setter lambda to one of two templates, which guard both with a handle and
 * make the target the tween's WorkOwner. No property is read or written at the call: the tween
 * reads its start when it begins and writes on its updates. The caller holds the sole pointer to
 * the result and has to move it into TweenSystem::Play for anything to happen.
 */
#include "engine/tween/TweenTargets.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::TweenTo {
namespace {

// Getter and setter through a handle, so a call after the target is gone does nothing.
template <class Target, class T, class Get, class Set>
std::unique_ptr<ValueTween<T>> MakeTargetTween(Target& target, const T& to, double duration, Get get,
                                               Set set) {
    // The lambdas capture this handle instead of the reference, because the tween may be kept or
    // played long after the call, when the reference could dangle.
    const Handle<Target> handle(&target);
    // With the target gone the getter yields a value-initialised T, which goes nowhere because the
    // setter tests the same handle.
    return std::make_unique<ValueTween<T>>(
        WorkOwner(&target), [handle, get]() -> T { return handle ? get(*handle.Get()) : T{}; },
        [handle, set](const T& value) {
            if (Target* live = handle.Get())
                set(*live, value);
        },
        to, duration);
}

// Wraps the target as MakeTargetTween does. JumpTween adds the hop to the value's y, so T needs a
// y member, which a float lacks. With height 2 and 2 jumps, progress 0.25 is halfway through the
// first hop and adds 2 * 4 * 0.5 * 0.5 = 2, the full height.
template <class Target, class T, class Get, class Set>
std::unique_ptr<JumpTween<T>> MakeTargetJump(Target& target, const T& to, float height, int jumps,
                                             double duration, Get get, Set set) {
    const Handle<Target> handle(&target);
    return std::make_unique<JumpTween<T>>(
        WorkOwner(&target), [handle, get]() -> T { return handle ? get(*handle.Get()) : T{}; },
        [handle, set](const T& value) {
            if (Target* live = handle.Get())
                set(*live, value);
        },
        to, height, jumps, duration);
}

}  // namespace

std::unique_ptr<ValueTween<Vector3>> LocalPosition(SceneObject& object, const Vector3& to, double duration) {
    return MakeTargetTween(
        object, to, duration, [](SceneObject& o) { return o.GetTransform().GetLocalPosition(); },
        [](SceneObject& o, const Vector3& v) { o.GetTransform().SetLocalPosition(v); });
}

// Start and end are world positions, so a parent that moves during the tween does not shift the
// path; LocalPosition moves along with its parent instead.
std::unique_ptr<ValueTween<Vector3>> Position(SceneObject& object, const Vector3& to, double duration) {
    return MakeTargetTween(
        object, to, duration, [](SceneObject& o) { return o.GetTransform().GetPosition(); },
        [](SceneObject& o, const Vector3& v) { o.GetTransform().SetPosition(v); });
}

// A relative scale is a sum, not a factor: a start of (2, 2, 2) with `to` (1, 1, 1) ends at (3, 3,
// 3).
std::unique_ptr<ValueTween<Vector3>> LocalScale(SceneObject& object, const Vector3& to, double duration) {
    return MakeTargetTween(
        object, to, duration, [](SceneObject& o) { return o.GetTransform().GetLocalScale(); },
        [](SceneObject& o, const Vector3& v) { o.GetTransform().SetLocalScale(v); });
}

// The angles are plain numbers here, not a shortest arc. If an angle reads 350 and the end is 10,
// halfway is 180, so the object turns back the long way.
std::unique_ptr<ValueTween<Vector3>> LocalRotation(SceneObject& object, const Vector3& eulerDegrees,
                                                   double duration) {
    return MakeTargetTween(
        object, eulerDegrees, duration, [](SceneObject& o) { return o.GetTransform().GetLocalEulerAngles(); },
        [](SceneObject& o, const Vector3& v) { o.GetTransform().SetLocalEulerAngles(v); });
}

std::unique_ptr<ValueTween<Vector2>> AnchoredPosition(RectTransform& rect, const Vector2& to,
                                                      double duration) {
    return MakeTargetTween(
        rect, to, duration, [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, const Vector2& v) { r.anchoredPosition = v; });
}

std::unique_ptr<ValueTween<float>> Alpha(CanvasGroup& group, float to, double duration) {
    return MakeTargetTween(
        group, to, duration, [](CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, const float& v) { g.alpha = v; });
}

// Touches the alpha channel alone, so other code may change the sprite's r, g and b while this
// runs.
std::unique_ptr<ValueTween<float>> Alpha(SpriteRenderer& sprite, float to, double duration) {
    return MakeTargetTween(
        sprite, to, duration, [](SpriteRenderer& s) { return s.color.a; },
        [](SpriteRenderer& s, const float& v) { s.color.a = v; });
}

// Writes the whole colour, alpha included. When it runs beside Alpha on one sprite, whichever
// updates later in the frame decides the alpha.
std::unique_ptr<ValueTween<Color>> Tint(SpriteRenderer& sprite, const Color& to, double duration) {
    return MakeTargetTween(
        sprite, to, duration, [](SpriteRenderer& s) { return s.color; },
        [](SpriteRenderer& s, const Color& v) { s.color = v; });
}

std::unique_ptr<ValueTween<float>> Alpha(Graphic& graphic, float to, double duration) {
    return MakeTargetTween(
        graphic, to, duration, [](Graphic& g) { return g.color.a; },
        [](Graphic& g, const float& v) { g.color.a = v; });
}

std::unique_ptr<ValueTween<Color>> Tint(Graphic& graphic, const Color& to, double duration) {
    return MakeTargetTween(
        graphic, to, duration, [](Graphic& g) { return g.color; },
        [](Graphic& g, const Color& v) { g.color = v; });
}

std::unique_ptr<ValueTween<float>> MaterialFloat(Renderer& renderer, std::string property, float to,
                                                 double duration) {
    // Each lambda keeps its own copy of the name, and the material is fetched again on each call,
    // so no material pointer is held between updates.
    return MakeTargetTween(
        renderer, to, duration, [property](Renderer& r) { return r.GetMaterial()->GetFloat(property); },
        [property](Renderer& r, const float& v) { r.GetMaterial()->SetFloat(property, v); });
}

// The owner is the material, so the tween goes on when an object that uses the material is
// destroyed.
std::unique_ptr<ValueTween<float>> MaterialFloat(Material& material, std::string property, float to,
                                                 double duration) {
    return MakeTargetTween(
        material, to, duration, [property](Material& m) { return m.GetFloat(property); },
        [property](Material& m, const float& v) { m.SetFloat(property, v); });
}

// The hop is added to the local y, so under a rotated parent it follows the parent's up direction,
// not the world's.
std::unique_ptr<JumpTween<Vector3>> LocalJump(SceneObject& object, const Vector3& to, float height, int jumps,
                                              double duration) {
    return MakeTargetJump(
        object, to, height, jumps, duration,
        [](SceneObject& o) { return o.GetTransform().GetLocalPosition(); },
        [](SceneObject& o, const Vector3& v) { o.GetTransform().SetLocalPosition(v); });
}

std::unique_ptr<JumpTween<Vector2>> AnchoredJump(RectTransform& rect, const Vector2& to, float height,
                                                 int jumps, double duration) {
    return MakeTargetJump(
        rect, to, height, jumps, duration, [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, const Vector2& v) { r.anchoredPosition = v; });
}

// No handle guards these functions: what they capture must live as long as the owner, or, without
// an owner, until the tween ends. ValueTween tests both, so an empty `get` starts from 0 and an
// empty `set` writes nothing.
std::unique_ptr<ValueTween<float>> Float(WorkOwner owner, std::function<float()> get,
                                         std::function<void(const float&)> set, float to, double duration) {
    return std::make_unique<ValueTween<float>>(owner, std::move(get), std::move(set), to, duration);
}

}  // namespace Engine::TweenTo
