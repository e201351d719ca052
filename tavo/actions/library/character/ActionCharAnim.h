#pragma once
// ActionCharAnim ("Character: Animate"): plays or stops a custom clip, changes a standard clip
// (idle, walk, run, talk) with its speed and footstep sound, or returns the character to idle.
// What it does depends on the character's animation engine:
// - SpriteClips ("method"): PlayCustom plays clip2D (+ "_" + the facing suffix with
//   includeDirection) on layerInt over fadeTime; with willWait the list waits until about 0.1 s
//   before the clip ends, then (idleAfter) the character goes back to idle. SetStandard renames a
//   standard clip; ResetToIdle restores the authored names (with idleAfterCustom, after the clip on
//   layer 0 ends); StopCustom changes nothing.
// - SpriteParameters ("methodAnimator"): ChangeParameterValue sets the animator parameter
//   parameterName (Float, Int (clamped, NaN = 0), Bool (value > 0) or Trigger); SetStandard names
//   the parameter the engine writes the speed, talking or turning to; PlayCustom plays clip2D and,
//   with willWait, waits until it has played.
// Skipping gives the end state at once.
//
//     {"type": "ActionCharAnim", "animChar": "Assistant", "method": "PlayCustom", "clip2D": "wave",
//      "includeDirection": true, "willWait": true}
//
// Fields: see docs/characters.md.

#include <span>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "tavo/actions/Action.h"

namespace Tavo {

class Char;

class ActionCharAnim : public Action {
public:
    enum class AnimMethodChar : int { PlayCustom = 0, StopCustom = 1, ResetToIdle = 2, SetStandard = 3 };
    enum class AnimMethodCharAnimator : int { ChangeParameterValue = 0, SetStandard = 1, PlayCustom = 2 };
    enum class AnimStandard : int { Idle = 0, Walk = 1, Run = 2, Talk = 3 };
    enum class AnimatorCharParameter : int { MoveSpeedFloat = 0, TalkBool = 1, TurnFloat = 2 };
    enum class AnimatorParameterType : int { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

    int parameterID = -1;
    int constantID = 0;
    bool isPlayer = false;
    int playerID = -1;
    Engine::Handle<Engine::SceneObject> animChar;
    std::string clip2D;
    int clip2DParameterID = -1;
    AnimMethodChar method = AnimMethodChar::PlayCustom;
    AnimMethodCharAnimator methodAnimator = AnimMethodCharAnimator::ChangeParameterValue;
    AnimStandard standard = AnimStandard::Idle;
    bool includeDirection = false;
    int layerInt = 0;
    float fadeTime = 0.0f;
    bool idleAfter = true;
    bool idleAfterCustom = false;
    bool changeSound = false;
    std::string newSound;
    int newSoundParameterID = -1;
    bool changeSpeed = false;
    float newSpeed = 0.0f;
    int newSpeedParameterID = -1;
    AnimatorCharParameter animatorCharParameter = AnimatorCharParameter::MoveSpeedFloat;
    AnimatorParameterType animatorParameterType = AnimatorParameterType::Float;
    std::string parameterName;
    int parameterNameID = -1;
    float parameterValue = 0.0f;
    int parameterValueParameterID = -1;

    ActionCharAnim();

    void AssignValues(ParameterList* parameters) override;
    float Run() override;
    void Skip() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    float RunSpriteClips(Char& character);
    void SkipSpriteClips(Char& character);
    float RunSpriteParameters(Char& character, bool skipping);
    void SetStandardClip(Char& character) const;
    void ChangeSpeedAndSound(Char& character) const;

    Engine::Handle<Engine::Component> runtimeAnimChar_;
    std::string runtimeClip2D_;
    std::string runtimeSound_;
    float runtimeSpeed_ = 0.0f;
    std::string runtimeParameterName_;
    float runtimeParameterValue_ = 0.0f;
    int runtimeLayer_ = 0;
};

}  // namespace Tavo

namespace Engine {
template <>
struct EnumTraits<Tavo::ActionCharAnim::AnimMethodChar> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ActionCharAnim::AnimMethodCharAnimator> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ActionCharAnim::AnimStandard> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ActionCharAnim::AnimatorCharParameter> {
    static std::span<const EnumName> Names();
};
template <>
struct EnumTraits<Tavo::ActionCharAnim::AnimatorParameterType> {
    static std::span<const EnumName> Names();
};
}  // namespace Engine
