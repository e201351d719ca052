#pragma once
// Tweens authored as data: each time the component is enabled it plays its tweens together (each
// with its own delay), and when every one has ended it runs "onComplete". Disabling the component
// (or destroying it) kills them where they are. The tweens run on real time unless "gameTime".
//
// Fields: "tweens" (a list of AuthoredTween, below), "gameTime" (default false), "onComplete" (a
// callback list, see engine/core/Callbacks.h).
//
// AuthoredTween fields: "property" (what is moved, TweenProperty below), "target" (the object whose
// property moves; default this component's object), "to" ([x, y, z]; one-number properties use x),
// "useFrom" with "from" (start there, written at once when the component is enabled, instead of
// the current value), "relative" (the end is the start plus "to"), "duration" (seconds, default
// 0.5), "delay" (seconds, default 0), "ease" (an easing name, default "OutQuad"), "snapping" (whole
// units), "jumpHeight" and "jumps" (positions: hops added to the move; a height of 0 makes none),
// "materialProperty" (MaterialFloat: the float's name, e.g. "_Distortion"), "loops" (passes,
// default 1; -1 repeats until disabled) and "loopType" ("Restart" or "Yoyo": back and forth).
// "onComplete" waits for every tween, so it never runs while one of them repeats forever.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace Engine {

enum class TweenProperty : int {
    AnchoredPosition = 0,  // a user-interface element's RectTransform (x, y)
    LocalPosition = 1,     // the Transform's local position
    LocalScale = 2,
    LocalRotation = 3,     // Euler degrees; beyond 360 turns further
    CanvasGroupAlpha = 4,  // x
    SpriteAlpha = 5,       // a SpriteRenderer's colour alpha (x)
    GraphicAlpha = 6,      // a user-interface Image's or Text's colour alpha (x)
    MaterialFloat = 7,     // a float of the renderer's own material (x), named by materialProperty
};

template <>
struct EnumTraits<TweenProperty> {
    static std::span<const EnumName> Names();
};

struct AuthoredTween {
    TweenProperty property = TweenProperty::AnchoredPosition;
    Handle<SceneObject> target;
    Vector3 to;
    bool useFrom = false;
    Vector3 from;
    bool relative = false;
    double duration = 0.5;
    double delay = 0;
    Ease ease = DefaultEase;
    bool snapping = false;
    float jumpHeight = 0;
    int jumps = 1;
    std::string materialProperty;
    int loops = 1;
    LoopType loopType = LoopType::Restart;

    void VisitFields(FieldVisitor& visitor);
};

class TweenOnEnable final : public Component {
public:
    // Data fields.
    std::vector<AuthoredTween> tweens;
    bool gameTime = false;
    CallbackList onComplete;

    // True while its tweens play.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    // The authored's tween on its target, or nullptr (reported) when the target lacks the component.
    std::unique_ptr<Tween> MakeTween(const AuthoredTween& authored);
    void KillPlaying();

    std::vector<TweenId> playing_;
    int unfinished_ = 0;
};

}  // namespace Engine
