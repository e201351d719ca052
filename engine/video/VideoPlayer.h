#pragma once
// Plays a video clip (VideoClip.h) full screen or on a scene object's sprite renderer.
//
// Prepare gets the clip ready; the completion callback runs in a later update of the player (never
// inside Prepare). Play prepares first when needed and starts once prepared. While playing, the time
// advances in the update pass by the game delta (so it pauses with the game) or, with
// "unscaledTime", the real delta. At the end LoopPointReached() is raised; a looping player goes
// on from the start, another one stops there (IsPlaying false, the time left at the end). A clip of
// length 0 ends at its first update, also when looping (it cannot loop). Stop goes back to 0 and
// hides the picture; Pause keeps it on show.
//
// Showing: "FullScreen" draws the picture over the whole screen in the immediate drawing pass,
// at "targetAlpha"; "SceneObject" puts it on the "target" sprite renderer (default: the one on this
// object) while playing or paused, and gives the renderer its own sprite back when stopped.
//
// Fields: "clip", "playOnAwake" (plays when it starts), "isLooping", "renderMode" ("FullScreen" or
// "SceneObject"), "target", "targetAlpha" (0..1, default 1), "unscaledTime" (default false).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SubscriberList.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoFrameSource.h"

namespace Engine {

class SpriteRenderer;

enum class VideoRenderMode : int { FullScreen = 0, SceneObject = 1 };

template <>
struct EnumTraits<VideoRenderMode> {
    static std::span<const EnumName> Names();
};

class VideoPlayer final : public Component {
public:
    // Data fields.
    AssetRef<VideoClip> clip;
    bool playOnAwake = false;
    bool isLooping = false;
    VideoRenderMode renderMode = VideoRenderMode::FullScreen;
    Handle<SpriteRenderer> target;
    float targetAlpha = 1;
    bool unscaledTime = false;

    VideoPlayer();
    ~VideoPlayer() override;

    // Replaces the picture source (nullptr: the built-in still source); the player is stopped and
    // must be prepared again.
    void SetFrameSource(std::unique_ptr<VideoFrameSource> source);

    // Without a clip it is reported and nothing is prepared.
    void Prepare(std::function<void()> onPrepared = {});
    bool IsPrepared() const;
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return playing_ && paused_; }

    double GetTime() const { return time_; }
    // Moves within the clip (clamped to 0..duration).
    void SetTime(double seconds);
    // floor(time x the clip's frame rate), at most the last frame.
    std::int64_t GetFrame() const;
    std::int64_t FrameCount() const;
    // Seconds; 0 without a clip.
    double Duration() const;

    SubscriberList<>& LoopPointReached() { return loopPointReached_; }

    // One update of `seconds`; Update calls it with the frame's delta.
    void Advance(double seconds);

    void Start() override;
    void Update() override;
    void OnImmediateDraw() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    void ShowOnTarget(bool show);
    SpriteRenderer* TargetRenderer() const;

    std::unique_ptr<VideoFrameSource> source_;
    std::vector<std::function<void()>> preparedCallbacks_;
    SubscriberList<> loopPointReached_{"loopPointReached"};
    Handle<SpriteRenderer> shownOn_;
    SpriteRef replacedSprite_;
    double time_ = 0;
    bool preparing_ = false;
    bool playRequested_ = false;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace Engine
