/*
 * Fades in up to four arrows near the screen edges, takes one choice by direction input or click,
 * and runs the cutscene or action list linked to that arrow. TurnOn starts a fade-in that
 * FixedUpdate steps; isOn, which a choice needs, is set when alpha reaches 1. Both input methods
 * end in Choose, which closes the prompt, starts the list and leaves the chosen arrow to fade out.
 * FixedUpdate drops its own pass once no fade is left, so whatever starts a fade must request that
 * pass again.
 */
#include "tavo/display/ArrowPrompt.h"

#include <algorithm>

#include "engine/core/reflect/FieldVisitor.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/render/Screen.h"
#include "tavo/actions/RunActionListAsset.h"
#include "tavo/kernel/KickStarter.h"
#include "tavo/kernel/StateHandler.h"

namespace Engine {
std::span<const EnumName> EnumTraits<Tavo::ArrowPromptType>::Names() {
    // The array is static, so the returned span stays valid after the call.
    static constexpr EnumName names[] = {{0, "KeyOnly"}, {1, "ClickOnly"}, {2, "KeyAndClick"}};
    return names;
}
std::span<const EnumName> EnumTraits<Tavo::Tavo_Direction>::Names() {
    static constexpr EnumName names[] = {{0, "None"}, {1, "Up"}, {2, "Down"}, {3, "Left"}, {4, "Right"}};
    return names;
}
}  // namespace Engine

namespace Tavo {
namespace {

constexpr Tavo_Direction kArrowDirections[] = {Tavo_Direction::Up, Tavo_Direction::Down, Tavo_Direction::Left,
                                               Tavo_Direction::Right};
constexpr float kArrowFadeStep = 0.05f;
constexpr float kArrowGrowStep = 0.005f;

}  // namespace

void Arrow::VisitFields(Engine::FieldVisitor& v) {
    v.Field("isPresent", isPresent);
    v.Field("linkedCutscene", linkedCutscene);
    v.Field("linkedActionList", linkedActionList);
    v.Field("texture", texture);
}

void ArrowPrompt::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Register(this);
}

void ArrowPrompt::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler())
        handler->Unregister(this);
    // Both input methods test active_ first, so a disabled prompt takes no input until the next
    // TurnOn.
    active_ = false;
}

Arrow* ArrowPrompt::GetArrow(Tavo_Direction direction) {
    switch (direction) {
        case Tavo_Direction::Up:
            return &upArrow;
        case Tavo_Direction::Down:
            return &downArrow;
        case Tavo_Direction::Left:
            return &leftArrow;
        case Tavo_Direction::Right:
            return &rightArrow;
        case Tavo_Direction::None:
            break;
    }
    return nullptr;
}

void ArrowPrompt::TurnOn() {
    if (!upArrow.isPresent && !downArrow.isPresent && !leftArrow.isPresent && !rightArrow.isPresent)
        return;
    active_ = true;
    // A fade-out still under way is dropped. Alpha is not reset, so the fade-in goes on from its
    // present value.
    fadingOut_ = false;
    fadingIn_ = true;
    directionToAnimate = Tavo_Direction::None;
    arrowSize = kArrowSize;
    UsePasses(Engine::FramePass::FixedUpdate);
}

void ArrowPrompt::TurnOff() {
    active_ = false;
    isOn = false;
    fadingIn_ = false;
    alpha = 0.0f;
    // A fade-out in progress keeps its pass: the next FixedUpdate finishes it, clears
    // directionToAnimate and then drops the pass itself.
    if (!fadingOut_)
        UsePasses(Engine::FramePass::None);
}

void ArrowPrompt::Choose(Tavo_Direction direction) {
    Arrow* arrow = GetArrow(direction);
    if (!arrow || !arrow->isPresent || !isOn || directionToAnimate != Tavo_Direction::None)
        return;
    fadingIn_ = false;
    fadingOut_ = true;
    alpha = 1.0f;
    arrowSize = kArrowSize;
    directionToAnimate = direction;
    UsePasses(Engine::FramePass::FixedUpdate);
    // The state is closed before the list starts, so a list that at once turns this prompt on
    // again is not overwritten here.
    active_ = false;
    isOn = false;
    RunArrow(*arrow);
}

void ArrowPrompt::RunArrow(Arrow& arrow) {
    // Only the link that matches source is looked at. An arrow whose link is empty still counts as
    // chosen but starts nothing.
    if (source == ActionListSource::InScene) {
        if (Cutscene* cutscene = arrow.linkedCutscene.Get())
            cutscene->Interact();
    } else if (ActionListAsset* asset = arrow.linkedActionList.Get()) {
        RunActionListAsset(asset, 0, true);
    }
}

void ArrowPrompt::FixedUpdate() {
    if (fadingIn_) {
        // At 0.05 a step, a fade-in from 0 takes about 20 fixed steps.
        alpha = std::min(alpha + kArrowFadeStep, 1.0f);
        if (alpha >= 1.0f) {
            isOn = true;
            fadingIn_ = false;
        }
    } else if (fadingOut_) {
        alpha -= kArrowFadeStep;
        arrowSize += kArrowGrowStep;
        // Ends at about 0.05 rather than 0, some 19 steps after a choice, in which the arrow size
        // has grown by about 0.095.
        if (alpha <= kArrowFadeStep) {
            alpha = 0.0f;
            fadingOut_ = false;
            directionToAnimate = Tavo_Direction::None;
        }
    }
    if (!fadingIn_ && !fadingOut_)
        UsePasses(Engine::FramePass::None);
}

bool ArrowPrompt::ProcessDirectionInput(float x, float y, float threshold) {
    if (!active_ || arrowPromptType == ArrowPromptType::ClickOnly || (x == 0.0f && y == 0.0f))
        return false;
    Tavo_Direction chosen = Tavo_Direction::None;
    // x is tested before y, so a diagonal goes sideways: with a threshold of 0.5, (0.6, -0.9)
    // gives Right, not Up.
    if (x > threshold)
        chosen = Tavo_Direction::Right;
    else if (x < -threshold)
        chosen = Tavo_Direction::Left;
    else if (y < -threshold)
        chosen = Tavo_Direction::Up;
    else if (y > threshold)
        chosen = Tavo_Direction::Down;
    // None must be ruled out first, because GetArrow returns nullptr for it.
    if (chosen == Tavo_Direction::None || !GetArrow(chosen)->isPresent || !isOn)
        return false;
    Choose(chosen);
    return true;
}

bool ArrowPrompt::ProcessClick(float x, float yFromTop) {
    if (!active_ || !isOn || arrowPromptType == ArrowPromptType::KeyOnly)
        return false;
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    if (width <= 0.0f || height <= 0.0f)
        return false;
    // Fractions of the screen from the top-left, the same space as ArrowRect; the size test above
    // keeps the division from meeting zero.
    const Engine::Vector2 point{x / width, yFromTop / height};
    for (Tavo_Direction direction : kArrowDirections) {
        Arrow* arrow = GetArrow(direction);
        if (arrow->isPresent && ArrowRect(direction, kArrowSize).Contains(point)) {
            Choose(direction);
            return true;
        }
    }
    return false;
}

Engine::Rect ArrowPrompt::ArrowRect(Tavo_Direction direction, float s) const {
    Engine::Vector2 centre;
    Engine::Vector2 size;
    switch (direction) {
        case Tavo_Direction::Up:
            centre = {0.5f, 0.1f * positionFactor};
            size = {2.0f * s * scaleFactor, s * scaleFactor};
            break;
        case Tavo_Direction::Down:
            centre = {0.5f, 1.0f - 0.1f * positionFactor};
            size = {2.0f * s * scaleFactor, s * scaleFactor};
            break;
        case Tavo_Direction::Left:
            centre = {0.05f * 2.0f * positionFactor, 0.5f};
            size = {s * scaleFactor, 2.0f * s * scaleFactor};
            break;
        case Tavo_Direction::Right:
            centre = {1.0f - 0.05f * 2.0f * positionFactor, 0.5f};
            size = {s * scaleFactor, 2.0f * s * scaleFactor};
            break;
        case Tavo_Direction::None:
            return {};
    }
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

void ArrowPrompt::DrawArrows() {
    if (alpha <= 0.0f)
        return;
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    for (Tavo_Direction direction : kArrowDirections) {
        Arrow* arrow = GetArrow(direction);
        if (!arrow->isPresent)
            continue;
        // Before a choice the present arrows are drawn at the base size; during the fade-out only
        // the chosen one is, at its growing size.
        if (directionToAnimate == Tavo_Direction::None)
            arrow->rect = ArrowRect(direction, kArrowSize);
        else if (direction == directionToAnimate)
            arrow->rect = ArrowRect(direction, arrowSize);
        else
            continue;
        if (const Engine::Texture* picture = arrow->texture.Get()) {
            // Fractions from the top-left become pixels from the bottom-left.
            const Engine::Rect& r = arrow->rect;
            // On a screen 1000 pixels high, y 0.05 with height 0.1 gives a bottom edge at 850 and
            // a height of 100.
            const Engine::Rect pixels{r.x * width, (1.0f - r.y - r.height) * height, r.width * width,
                                      r.height * height};
            Engine::ImmediateDraw::DrawTexture(pixels, picture, Engine::Color{1, 1, 1, alpha});
        }
    }
}

// Only the settings are visited; alpha, isOn and the fade flags are left out.
void ArrowPrompt::VisitFields(Engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("source", source);
    v.Field("arrowPromptType", arrowPromptType);
    v.Field("upArrow", upArrow);
    v.Field("downArrow", downArrow);
    v.Field("leftArrow", leftArrow);
    v.Field("rightArrow", rightArrow);
    v.Field("disableHotspots", disableHotspots);
    v.Field("positionFactor", positionFactor);
    v.Field("scaleFactor", scaleFactor);
}

}  // namespace Tavo
