#pragma once
// How long a spoken line stays up once it is fully shown (its endTime), in seconds.
// - With a voice clip, or for a scrolling line when scrollingTextFactorsLength is off:
//   5 x screenTimeFactor.
// - Otherwise screenTimeFactor x (shown characters - seconds of its timed waits), the difference
//   taken as 0.1 when it is negative.
// The result is at least 0.1 s, also for a broken factor (negative, not finite).

namespace Tavo {

class SpeechManager;

float SpeechDisplayTime(const SpeechManager& settings, int characters, float totalWaitSeconds, bool hasAudio,
                        bool scrolls);

}  // namespace Tavo
