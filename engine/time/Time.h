#pragma once
// Process-wide access to the clock of the running frame driver, so that components can read the time
// without being handed the clock. The driver (or a test) sets the current clock; while none is set the
// readers see a clock that never advances (all zeros, time scale 1, default fixed step).

#include <cstdint>

#include "engine/time/Clock.h"

namespace Engine {

class Time {
public:
    // Makes `clock` the current clock; nullptr goes back to the idle clock. The clock is not owned and
    // must outlive its time as current (a Clock unsets itself when destroyed).
    static void SetCurrent(Clock* clock);
    // The current clock, or the idle one.
    static Clock& Current();
    // The clock set with SetCurrent, or nullptr.
    static Clock* CurrentOrNull();

    static double GameTime() { return Current().GameTime(); }
    static double RealTime() { return Current().RealTime(); }
    static double DeltaTime() { return Current().DeltaTime(); }
    static double UnscaledDeltaTime() { return Current().UnscaledDeltaTime(); }
    static std::int64_t FrameCount() { return Current().FrameCount(); }
    static double TimeScale() { return Current().TimeScale(); }
    static void SetTimeScale(double scale) { Current().SetTimeScale(scale); }
    static double FixedStep() { return Current().FixedStep(); }
    static double FixedTime() { return Current().FixedTime(); }
};

}  // namespace Engine
