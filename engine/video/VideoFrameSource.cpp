/*
 * Serves the clip's still at any time asked for, once a Poll has followed Open.
 */
#include "engine/video/VideoFrameSource.h"

#include "engine/video/VideoClip.h"

namespace Engine {

void StillFrameSource::Open(const VideoClip& clip) {
    clip_ = &clip;
    // Reset so that reopening also waits for a Poll, even if the last clip was ready.
    ready_ = false;
}

void StillFrameSource::Poll() {
    if (clip_)
        ready_ = true;
}

Sprite* StillFrameSource::PictureAt(double seconds) const {
    (void)seconds;
    return ready_ && clip_ ? clip_->still.Get() : nullptr;
}

double StillFrameSource::Duration() const {
    return clip_ ? clip_->Length() : 0.0;
}

}  // namespace Engine
