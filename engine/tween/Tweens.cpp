/*
 * Keeps one process-wide, non-owning pointer in a function-local static, which both the setter and
 * the getter reach.
 */
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

TweenSystem*& CurrentTweenSystemSlot() {
    static TweenSystem* current = nullptr;
    return current;
}

}  // namespace

void Tweens::SetCurrent(TweenSystem* system) {
    CurrentTweenSystemSlot() = system;
}

TweenSystem* Tweens::Current() {
    return CurrentTweenSystemSlot();
}

}  // namespace Engine
