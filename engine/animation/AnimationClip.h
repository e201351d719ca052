#pragma once
// A sprite-frame animation clip, authored as a configuration asset:
//
//     {"type": "AnimationClip", "frames": ["Art/Walk0", "Art/Walk1"], "frameRate": 4, "loop": true,
//      "events": [{"time": 0.25, "name": "Footstep"}]}
//
// Frame i shows from i / frameRate seconds on. The clip's length is frames / frameRate seconds; a
// clip without frames, or with a frame rate of 0 or less, has length 0 and shows its first frame
// (if any). Its state name in an animator is the clip's name (the last part of its resource name)
// Events are named moments of the clip (seconds from its start) that the animator announces each
// time its playing passes them (footsteps, sounds).

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

namespace Engine {

struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string parameter;  // any text the listener wants, e.g. a surface name

    void VisitFields(FieldVisitor& visitor);
};

class AnimationClip final : public Asset {
public:
    // Data fields.
    std::vector<SpriteRef> frames;
    float frameRate = 12;
    bool loop = true;
    std::vector<AnimationEvent> events;

    // Seconds; 0 when the clip cannot play (see above).
    float Length() const;
    // The frame shown `seconds` into the clip: wraps when looping, holds the last one otherwise.
    // nullptr when there are no frames.
    Sprite* FrameAt(float seconds) const;
    int FrameIndexAt(float seconds) const;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Engine
