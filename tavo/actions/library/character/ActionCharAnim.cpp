/*
 * Plays, replaces or resets a character's animations, or sets parameters of its animator.
 * AssignValues resolves the character and the values, then Run and Skip choose one of two paths by
 * the character's animation engine: clips named directly, or an animator driven by parameters. Run
 * may be called again while isRunning is set; those calls do not start the animation anew but
 * check how far it has come. Skip goes straight to the end result without waiting.
 */
#include "tavo/actions/library/character/ActionCharAnim.h"

#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "tavo/actions/library/character/ActionCharTarget.h"
#include "tavo/characters/Char.h"

namespace Tavo {

ActionCharAnim::ActionCharAnim() {
    category = ActionCategory::Character;
    title = "Animate";
    description =
        "Affects a Character's animation. Can play or stop a custom animation, change a standard "
        "animation (idle, walk or run), change a footstep sound, or revert the Character to idle.";
}

void ActionCharAnim::AssignValues(ParameterList* parameters) {
    // The character is held as a plain component, so Run and Skip cast it back to Char and treat a
    // failed cast as having no character.
    runtimeAnimChar_ = Engine::Handle<Engine::Component>(
        ResolveActionChar(parameters, {isPlayer, playerID, -1, parameterID, constantID, animChar.Get()}));
    runtimeClip2D_ = AssignString(parameters, clip2DParameterID, clip2D);
    runtimeSound_ = AssignString(parameters, newSoundParameterID, newSound);
    runtimeSpeed_ = AssignFloat(parameters, newSpeedParameterID, newSpeed);
    runtimeParameterName_ = AssignString(parameters, parameterNameID, parameterName);
    runtimeParameterValue_ = AssignFloat(parameters, parameterValueParameterID, parameterValue);
}

float ActionCharAnim::Run() {
    auto* character = dynamic_cast<Char*>(runtimeAnimChar_.Get());
    if (!character) {
        // The warning belongs to the first call. If the character is lost during a wait, the
        // Action ends quietly.
        if (!isRunning)
            LogWarning("Could not create animation engine!");
        isRunning = false;
        return 0.0f;
    }
    if (character->animationEngine == CharAnimationEngine::SpriteParameters)
        return RunSpriteParameters(*character, false);
    return RunSpriteClips(*character);
}

void ActionCharAnim::Skip() {
    auto* character = dynamic_cast<Char*>(runtimeAnimChar_.Get());
    isRunning = false;
    if (!character)
        return;
    if (character->animationEngine == CharAnimationEngine::SpriteParameters)
        RunSpriteParameters(*character, true);
    else
        SkipSpriteClips(*character);
    isRunning = false;
}

void ActionCharAnim::SetStandardClip(Char& character) const {
    // An empty clip name leaves the present standard clip alone, so speed or sound can be changed
    // without replacing the animation.
    if (runtimeClip2D_.empty())
        return;
    switch (standard) {
        case AnimStandard::Idle:
            character.idleAnimSprite = runtimeClip2D_;
            break;
        case AnimStandard::Walk:
            character.walkAnimSprite = runtimeClip2D_;
            break;
        case AnimStandard::Run:
            character.runAnimSprite = runtimeClip2D_;
            break;
        case AnimStandard::Talk:
            character.talkAnimSprite = runtimeClip2D_;
            break;
    }
}

void ActionCharAnim::ChangeSpeedAndSound(Char& character) const {
    // Only walking and running have a speed and a sound of their own; for Idle and Talk the two
    // change flags do nothing.
    if (standard != AnimStandard::Walk && standard != AnimStandard::Run)
        return;
    const bool run = standard == AnimStandard::Run;
    if (changeSpeed)
        (run ? character.runSpeedScale : character.walkSpeedScale) = runtimeSpeed_;
    if (changeSound)
        (run ? character.runSound : character.walkSound) = runtimeSound_;
}

// --- The plain sprite engine ---------------------------------------------------------------------

float ActionCharAnim::RunSpriteClips(Char& character) {
    // The direction is added only to a name that is not empty. Otherwise the suffix alone would
    // pass the empty checks below as if it were a clip.
    const std::string clip = runtimeClip2D_.empty() || !includeDirection
                                 ? runtimeClip2D_
                                 : runtimeClip2D_ + character.GetSpriteDirection();
    if (!isRunning) {
        // The layer is kept in a member because later calls must read the state of the layer this
        // call worked on.
        runtimeLayer_ = layerInt;
        switch (method) {
            case AnimMethodChar::PlayCustom:
                // Only a refused clip on an existing animator gives the warning and ends here.
                // Without an animator the code goes on, and with willWait the next call then sets
                // the character to idle.
                if (!clip.empty() && character.GetAnimator() &&
                    !character.PlayCustomClip(clip, runtimeLayer_, fadeTime)) {
                    LogWarning("Cannot play the clip '" + clip + "' on " +
                               character.GetSceneObject().GetName() + ": its animator has no such clip.");
                    return 0.0f;
                }
                break;
            case AnimMethodChar::SetStandard:
                SetStandardClip(character);
                ChangeSpeedAndSound(character);
                return 0.0f;
            case AnimMethodChar::ResetToIdle:
                // This waits for what is playing on layer 0 whether or not willWait is set. The
                // reset itself is done by the later call that finds the clip over.
                if (idleAfterCustom) {
                    runtimeLayer_ = 0;
                    isRunning = true;
                    return defaultPauseTime;
                }
                character.ResetBaseClips();
                character.charState = CharState::Idle;
                return 0.0f;
            case AnimMethodChar::StopCustom:
                return 0.0f;
        }
        // The next call comes after two fixed steps, 0.04 seconds with a step of 0.02, and only
        // then is the animator's state read.
        if (willWait && !clip.empty() && method == AnimMethodChar::PlayCustom) {
            isRunning = true;
            return 2.0f * static_cast<float>(Engine::Time::FixedStep());
        }
        return 0.0f;
    }

    Engine::Animator* animator = character.GetAnimator();
    if (!animator) {
        character.charState = CharState::Idle;
        isRunning = false;
        return 0.0f;
    }
    const Engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(runtimeLayer_);
    // The wait ends 0.1 seconds before the clip does. For a clip of 2 seconds at 0.25, 2 * 0.75 -
    // 0.1 gives 1.4 seconds; at 0.95 the result is about 0, and the Action ends. A normalizedTime
    // above 1 gives a negative result and ends it too.
    const float remaining = info.length * (1.0f - info.normalizedTime) - 0.1f;
    if (info.valid && remaining > 0.0f)
        return remaining;
    // Only a call that follows a wait gets this far, so idleAfter has no effect on a custom clip
    // played without willWait.
    if (method == AnimMethodChar::ResetToIdle) {
        character.ResetBaseClips();
        character.charState = CharState::Idle;
    } else if (idleAfter) {
        character.charState = CharState::Idle;
    }
    isRunning = false;
    return 0.0f;
}

// Brings about the end result in one call. A reset does not wait for the current clip here,
// whatever idleAfterCustom says.
void ActionCharAnim::SkipSpriteClips(Char& character) {
    switch (method) {
        case AnimMethodChar::ResetToIdle:
            character.ResetBaseClips();
            character.charState = CharState::Idle;
            return;
        case AnimMethodChar::SetStandard:
            SetStandardClip(character);
            ChangeSpeedAndSound(character);
            return;
        case AnimMethodChar::PlayCustom: {
            // A clip that would have been waited for and followed by idle is over by the end of
            // the Action, so it is not played at all.
            if (willWait && idleAfter) {
                character.charState = CharState::Idle;
                return;
            }
            const std::string clip =
                includeDirection ? runtimeClip2D_ + character.GetSpriteDirection() : runtimeClip2D_;
            // layerInt is used because runtimeLayer_ is set only on the path through Run. The fade
            // time is 0, so the clip takes over at once.
            character.PlayCustomClip(clip, layerInt, 0.0f, 0.8f);
            return;
        }
        case AnimMethodChar::StopCustom:
            return;
    }
}

// --- The parameter-driven sprite engine ----------------------------------------------------------

float ActionCharAnim::RunSpriteParameters(Char& character, bool skipping) {
    if (methodAnimator == AnimMethodCharAnimator::SetStandard) {
        // This changes the name of the parameter the character uses, not its value. An empty name
        // keeps the present one.
        if (!runtimeParameterName_.empty()) {
            switch (animatorCharParameter) {
                case AnimatorCharParameter::MoveSpeedFloat:
                    character.moveSpeedParameter = runtimeParameterName_;
                    break;
                case AnimatorCharParameter::TalkBool:
                    character.talkParameter = runtimeParameterName_;
                    break;
                case AnimatorCharParameter::TurnFloat:
                    character.turnParameter = runtimeParameterName_;
                    break;
            }
        }
        // Speed and sound go with the movement parameter only, and are applied even when its name
        // was left empty. The field standard still decides between walk and run.
        if (animatorCharParameter == AnimatorCharParameter::MoveSpeedFloat)
            ChangeSpeedAndSound(character);
        isRunning = false;
        return 0.0f;
    }
    // An animator is needed only from here on; the standard settings above are stored on the
    // character and work without one.
    Engine::Animator* animator = character.GetAnimator();
    if (!animator) {
        isRunning = false;
        return 0.0f;
    }
    // A skip passes over this check, so it applies the change below instead of polling a wait.
    if (isRunning && !skipping) {
        // The clip counts as finished at 98 percent, which is 1.96 seconds into one of 2 seconds.
        // Until then the list pauses and asks again.
        if (animator->GetCurrentStateInfo(layerInt).normalizedTime >= 0.98f) {
            isRunning = false;
            return 0.0f;
        }
        return defaultPauseTime;
    }
    if (methodAnimator == AnimMethodCharAnimator::PlayCustom) {
        if (runtimeClip2D_.empty())
            return 0.0f;
        // If the animator refuses the clip, the Action ends without a warning and without a wait.
        if (!animator->CrossFade(runtimeClip2D_, fadeTime, layerInt))
            return 0.0f;
        // A skip must finish in one call, so it does not start a wait even with willWait.
        if (willWait && !skipping) {
            isRunning = true;
            return defaultPauseTime;
        }
        return 0.0f;
    }
    if (runtimeParameterName_.empty())
        return 0.0f;
    switch (animatorParameterType) {
        case AnimatorParameterType::Float:
            animator->SetFloat(runtimeParameterName_, runtimeParameterValue_);
            break;
        case AnimatorParameterType::Int:
            animator->SetInteger(runtimeParameterName_, ActionCharToInt(runtimeParameterValue_));
            break;
        case AnimatorParameterType::Bool:
            // A value above 0 means true: 0.5 sets the parameter, while 0 and -1 clear it.
            animator->SetBool(runtimeParameterName_, runtimeParameterValue_ > 0.0f);
            break;
        case AnimatorParameterType::Trigger:
            // Run fires the trigger whatever the value is. A skip fires it only for a value below
            // 1, so 0 fires it in both cases and 1 leaves it out when skipping.
            if (!skipping || runtimeParameterValue_ < 1.0f)
                animator->SetTrigger(runtimeParameterName_);
            break;
    }
    return 0.0f;
}

void ActionCharAnim::VisitFields(Engine::FieldVisitor& v) {
    // The base class's fields come first, then the authored ones. The runtime copies are not
    // visited, since AssignValues fills them again from these.
    Action::VisitFields(v);
    v.Field("parameterID", parameterID);
    v.Field("constantID", constantID);
    v.Field("isPlayer", isPlayer);
    v.Field("playerID", playerID);
    v.Field("animChar", animChar);
    v.Field("clip2D", clip2D);
    v.Field("clip2DParameterID", clip2DParameterID);
    v.Field("method", method);
    v.Field("methodAnimator", methodAnimator);
    v.Field("standard", standard);
    v.Field("includeDirection", includeDirection);
    v.Field("layerInt", layerInt);
    v.Field("fadeTime", fadeTime);
    v.Field("idleAfter", idleAfter);
    v.Field("idleAfterCustom", idleAfterCustom);
    v.Field("changeSound", changeSound);
    v.Field("newSound", newSound);
    v.Field("newSoundParameterID", newSoundParameterID);
    v.Field("changeSpeed", changeSpeed);
    v.Field("newSpeed", newSpeed);
    v.Field("newSpeedParameterID", newSpeedParameterID);
    v.Field("animatorCharParameter", animatorCharParameter);
    v.Field("animatorParameterType", animatorParameterType);
    v.Field("parameterName", parameterName);
    v.Field("parameterNameID", parameterNameID);
    v.Field("parameterValue", parameterValue);
    v.Field("parameterValueParameterID", parameterValueParameterID);
}

}  // namespace Tavo

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::ActionCharAnim::AnimMethodChar>::Names() {
    // The array is static because the returned span does not own its elements; a local array would
    // be gone once the function returned. The same holds for the tables below. Each number has to
    // match the value of the enumerator it names.
    static constexpr EnumName names[] = {
        {0, "PlayCustom"}, {1, "StopCustom"}, {2, "ResetToIdle"}, {3, "SetStandard"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::ActionCharAnim::AnimMethodCharAnimator>::Names() {
    static constexpr EnumName names[] = {{0, "ChangeParameterValue"}, {1, "SetStandard"}, {2, "PlayCustom"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::ActionCharAnim::AnimStandard>::Names() {
    static constexpr EnumName names[] = {{0, "Idle"}, {1, "Walk"}, {2, "Run"}, {3, "Talk"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::ActionCharAnim::AnimatorCharParameter>::Names() {
    static constexpr EnumName names[] = {{0, "MoveSpeedFloat"}, {1, "TalkBool"}, {2, "TurnFloat"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::ActionCharAnim::AnimatorParameterType>::Names() {
    static constexpr EnumName names[] = {{0, "Float"}, {1, "Int"}, {2, "Bool"}, {3, "Trigger"}};
    return names;
}
}  // namespace Engine
