#pragma once
// How components reach the runtime's tween system, which the runtime sets while it lives (the same
// way components reach its task scheduler through Tasks).

namespace Engine {

class TweenSystem;

class Tweens {
public:
    // Not owned; a TweenSystem unsets itself when destroyed. nullptr unsets.
    static void SetCurrent(TweenSystem* system);
    // nullptr when no runtime runs: a tween played nowhere would never move.
    static TweenSystem* Current();
};

}  // namespace Engine
