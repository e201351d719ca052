/*
 * Turns a line's length, waits and settings into its display time.
 */
#include "tavo/speech/SpeechTiming.h"

#include <algorithm>
#include <cmath>

#include "tavo/speech/SpeechManager.h"

namespace Tavo {

float SpeechDisplayTime(const SpeechManager& settings, int characters, float totalWaitSeconds, bool hasAudio,
                        bool scrolls) {
    float time = 0.0f;
    if (hasAudio || (scrolls && !settings.scrollingTextFactorsLength)) {
        time = 5.0f * settings.screenTimeFactor;
    } else {
        float difference = static_cast<float>(characters) - totalWaitSeconds;
        // 3 characters with 5 s of waits give -2, so 0.1 is used.
        if (difference < 0.0f)
            difference = 0.1f;
        time = settings.screenTimeFactor * difference;
    }
    // Needed before std::max, which would pass a NaN or positive infinity through as its first
    // argument.
    if (!std::isfinite(time))
        return 0.1f;
    return std::max(time, 0.1f);
}

}  // namespace Tavo
