/*
 * Turns a clip's authored duration and frame rate into a usable length and frame count.
 */
#include "engine/video/VideoClip.h"

#include <cmath>

namespace Engine {

double VideoClip::Length() const {
    return std::isfinite(duration) && duration > 0 ? duration : 0.0;
}

std::int64_t VideoClip::FrameCount() const {
    if (!(frameRate > 0) || !std::isfinite(frameRate))
        return 0;
    // A partial frame counts as one, so 375.3 gives 376, while the subtraction keeps a rounding
    // error just above 375 at 375.
    return static_cast<std::int64_t>(std::ceil(Length() * frameRate - 1e-9));
}

void VideoClip::VisitFields(FieldVisitor& v) {
    v.Field("still", still);
    v.Field("duration", duration);
    v.Field("frameRate", frameRate);
}

}  // namespace Engine
