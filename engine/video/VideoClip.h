#pragma once
// A video clip, authored as a configuration asset:
//
//     {"type": "VideoClip", "still": "Art/Opening", "duration": 12.5, "frameRate": 30}
//
// The built-in player shows "still" (a picture or sprite) for "duration" seconds; "frameRate" only
// numbers the frames (frame = floor(time x frameRate)). A duration of 0 or less ends at once.

#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

namespace Engine {

class VideoClip final : public Asset {
public:
    // Data fields.
    SpriteRef still;
    double duration = 0;
    double frameRate = 30;

    // Seconds, never negative or not a number.
    double Length() const;
    // Frames in the clip; 0 for a clip of length 0 or a frame rate of 0 or less.
    std::int64_t FrameCount() const;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Engine
