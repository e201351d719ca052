/*
 * Computes a clip's end, activity and weight from its raw fields, cleaning them on each call
 * because loaded data may hold negative or non-finite numbers.
 */
#include "engine/timeline/TimelineClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflect/FieldVisitor.h"

namespace Engine {
namespace {

double ClipSafeLength(double seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
}

}  // namespace

double TimelineClip::End() const {
    return (std::isfinite(start) ? start : 0.0) + ClipSafeLength(duration);
}

// The end is exclusive, so back-to-back clips never overlap and a clip of length 0 is never
// active.
bool TimelineClip::IsActiveAt(double time) const {
    const double from = std::isfinite(start) ? start : 0.0;
    return time >= from && time < End();
}

// With start 1, duration 4, easeIn 3 and easeOut 2, time 3.5 is local 2.5: the ease-in gives 0.83,
// the ease-out 1.5 / 2 = 0.75, and 0.75 wins.
float TimelineClip::WeightAt(double time) const {
    if (!IsActiveAt(time))
        return 0;
    const double local = time - (std::isfinite(start) ? start : 0.0);
    const double length = ClipSafeLength(duration);
    const double in = ClipSafeLength(easeIn);
    const double out = ClipSafeLength(easeOut);
    double weight = 1;
    if (in > 0 && local < in)
        weight = local / in;
    if (out > 0 && local > length - out)
        weight = std::min(weight, (length - local) / out);
    return static_cast<float>(std::clamp(weight, 0.0, 1.0));
}

void TimelineClip::VisitFields(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("start", start);
    v.Field("duration", duration);
    v.Field("easeIn", easeIn);
    v.Field("easeOut", easeOut);
}

}  // namespace Engine
