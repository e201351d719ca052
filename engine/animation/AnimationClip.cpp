/*
 * Turns a time in seconds into a sprite of the clip: FrameAt gets its index from FrameIndexAt,
 * which relies on Length to reject clips that cannot play.
 */
#include "engine/animation/AnimationClip.h"

#include <cmath>

namespace Engine {

float AnimationClip::Length() const {
    if (frames.empty() || !(frameRate > 0) || !std::isfinite(frameRate))
        return 0;
    return static_cast<float>(frames.size()) / frameRate;
}

int AnimationClip::FrameIndexAt(float seconds) const {
    const int count = static_cast<int>(frames.size());
    if (count == 0 || Length() <= 0 || !std::isfinite(seconds) || seconds <= 0)
        return 0;
    // A small bias keeps frame boundaries reached by summed frame times on the later frame.
    const auto index = static_cast<long long>(std::floor(seconds * frameRate + 1e-4f));
    // With 4 frames at 4 per second, 1.25 s gives index 5, which becomes frame 1 when looping and
    // is held at frame 3 otherwise.
    if (loop)
        return static_cast<int>(index % count);
    return index >= count ? count - 1 : static_cast<int>(index);
}

Sprite* AnimationClip::FrameAt(float seconds) const {
    if (frames.empty())
        return nullptr;
    return frames[static_cast<std::size_t>(FrameIndexAt(seconds))].Get();
}

void AnimationEvent::VisitFields(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("name", name);
    v.Field("parameter", parameter);
}

void AnimationClip::VisitFields(FieldVisitor& v) {
    v.Field("frames", frames);
    v.Field("frameRate", frameRate);
    v.Field("loop", loop);
    v.Field("events", events);
}

}  // namespace Engine
