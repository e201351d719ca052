#pragma once
// A sprite-frame animation clip, authored as a configuration asset:
//
//     {"type": "AnimationClip", "frames": ["Art/Lamp", "Art/LampDim"], "frameRate": 4, "loop": true}
//
// Frame i shows from i / frameRate seconds on. The clip's length is frames / frameRate seconds; a
// clip without frames, or with a frame rate of 0 or less, has length 0 and shows its first frame
// (if any). Its state name in an animator is the clip's name (the last part of its resource name)
// unless the animator's state list names it otherwise.

#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

namespace Engine {

class AnimationClip final : public Asset {
public:
    // Data fields.
    std::vector<SpriteRef> frames;
    float frameRate = 12;
    bool loop = true;

    // Seconds; 0 when the clip cannot play (see above).
    float Length() const;
    // The frame shown `seconds` into the clip: wraps when looping, holds the last one otherwise.
    // nullptr when there are no frames.
    Sprite* FrameAt(float seconds) const;
    int FrameIndexAt(float seconds) const;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Engine
