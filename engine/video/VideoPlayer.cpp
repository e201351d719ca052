/*
 * Takes a clip through preparing, playing, pausing and ending, with Advance as the step that moves
 * it on. Prepare and a Play from a stop leave flags and callbacks behind; Advance polls the
 * source, runs the callbacks, starts playback and moves time_. The picture at time_ then reaches
 * the viewer either through ShowOnTarget, which borrows a renderer's sprite, or through
 * OnImmediateDraw, which covers the screen.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CallbackGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/reflect/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/render/ImmediateDraw.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

constexpr EnumName kVideoRenderModeNames[] = {{0, "FullScreen"}, {1, "SceneObject"}};

}  // namespace

std::span<const EnumName> EnumTraits<VideoRenderMode>::Names() {
    return kVideoRenderModeNames;
}

// source_ is never left null, here or in SetFrameSource, so the other methods use it unchecked.
VideoPlayer::VideoPlayer() : source_(std::make_unique<StillFrameSource>()) {
    UsePasses(FramePass::Update | FramePass::ImmediateDraw);
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("clip", clip);
    v.Field("playOnAwake", playOnAwake);
    v.Field("isLooping", isLooping);
    v.Field("renderMode", renderMode);
    v.Field("target", target);
    v.Field("targetAlpha", targetAlpha);
    v.Field("unscaledTime", unscaledTime);
}

void VideoPlayer::SetFrameSource(std::unique_ptr<VideoFrameSource> source) {
    // Stopping first gives the renderer its own sprite back while the old source, whose picture it
    // may be showing, still exists.
    Stop();
    source_ = source ? std::move(source) : std::make_unique<StillFrameSource>();
    preparing_ = false;
}

void VideoPlayer::Prepare(std::function<void()> onPrepared) {
    if (!clip) {
        Log::Warning("VideoPlayer: no video clip to prepare",
                     {GetSceneObject().GetName(), GetSceneObject().GetInstanceId()});
        return;
    }
    if (onPrepared)
        preparedCallbacks_.push_back(std::move(onPrepared));
    // While preparation is under way, a further call only queues its callback and does not open
    // the source again.
    if (!preparing_ && !source_->IsReady()) {
        source_->Open(*clip.Get());
        preparing_ = true;
    } else if (source_->IsReady()) {
        preparing_ = true;  // the callbacks still wait for the next update
    }
}

bool VideoPlayer::IsPrepared() const {
    // A ready source still counts as unprepared until Advance clears preparing_, which keeps
    // playback from starting before the callbacks have run.
    return source_->IsReady() && !preparing_;
}

double VideoPlayer::Duration() const {
    // The source's own duration wins when positive; otherwise the authored length stands in, as
    // before the still source has been opened.
    return clip ? source_->Duration() > 0 ? source_->Duration() : clip->Length() : 0.0;
}

std::int64_t VideoPlayer::FrameCount() const {
    return clip ? clip->FrameCount() : 0;
}

std::int64_t VideoPlayer::GetFrame() const {
    if (!clip || !(clip->frameRate > 0))
        return 0;
    // The small addition absorbs rounding: at 30 frames a second a time of 0.0999999999 gives
    // 2.999999997, which should be frame 3.
    const auto frame = static_cast<std::int64_t>(std::floor(time_ * clip->frameRate + 1e-6));
    // At the end of a 12.5 second clip the product is 375, but the last of its 375 frames is 374.
    // The inner max keeps the upper bound from being -1 for an empty clip.
    return std::clamp<std::int64_t>(frame, 0, std::max<std::int64_t>(0, FrameCount() - 1));
}

void VideoPlayer::SetTime(double seconds) {
    time_ = std::isfinite(seconds) ? std::clamp(seconds, 0.0, Duration()) : 0.0;
}

void VideoPlayer::Play() {
    if (!clip) {
        Log::Warning("VideoPlayer: no video clip to play",
                     {GetSceneObject().GetName(), GetSceneObject().GetInstanceId()});
        return;
    }
    // playing_ stays true during a pause, so Play resumes at the current time.
    if (playing_) {
        paused_ = false;
        return;
    }
    playRequested_ = true;
    if (!IsPrepared())
        Prepare();
}

void VideoPlayer::Pause() {
    if (playing_)
        paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    playRequested_ = false;
    time_ = 0;
    ShowOnTarget(false);
}

SpriteRenderer* VideoPlayer::TargetRenderer() const {
    if (SpriteRenderer* chosen = target.Get())
        return chosen;
    return GetSceneObject().GetComponent<SpriteRenderer>();
}

void VideoPlayer::ShowOnTarget(bool show) {
    // Hiding comes before the renderMode check, so a borrowed renderer gets its sprite back even
    // if the mode has changed since.
    if (!show) {
        if (SpriteRenderer* shown = shownOn_.Get())
            shown->sprite = replacedSprite_;
        shownOn_.Reset();
        return;
    }
    if (renderMode != VideoRenderMode::SceneObject)
        return;
    SpriteRenderer* renderer = TargetRenderer();
    if (!renderer) {
        Log::Warning("VideoPlayer: no sprite renderer to show the video on",
                     {GetSceneObject().GetName(), GetSceneObject().GetInstanceId()});
        return;
    }
    // Saved only on the first show; later the renderer holds the video's picture, which would
    // overwrite its own sprite here.
    if (!shownOn_) {
        shownOn_ = renderer;
        replacedSprite_ = renderer->sprite;
    }
    renderer->SetSprite(source_->PictureAt(time_));
}

void VideoPlayer::Advance(double seconds) {
    source_->Poll();
    if (preparing_ && source_->IsReady()) {
        preparing_ = false;
        // Moved out first, so a callback that calls Prepare adds to a fresh list and not to the
        // one being walked.
        auto callbacks = std::move(preparedCallbacks_);
        preparedCallbacks_.clear();
        for (const auto& callback : callbacks)
            GuardedCall(*this, "video prepared", callback);
    }
    // Checked after the callbacks, so a Play called from one of them takes effect in this same
    // update.
    if (playRequested_ && IsPrepared()) {
        playRequested_ = false;
        playing_ = true;
        paused_ = false;
        ShowOnTarget(true);
        return;  // time runs from the next update
    }
    if (!IsPlaying())
        return;
    const double duration = Duration();
    time_ += std::isfinite(seconds) && seconds > 0 ? seconds : 0.0;
    // Frame times add up with rounding errors; within the clock's tolerance the end counts as reached.
    if (time_ + TimeTolerance < duration) {
        ShowOnTarget(true);
        return;
    }
    if (isLooping && duration > 0) {
        // The overshoot carries over: with a duration of 2, a time of 2.1 becomes 0.1, and 5
        // becomes 3, then 1 by fmod. The max covers an end accepted slightly early, where the
        // difference is negative.
        time_ = std::max(0.0, time_ - duration);
        if (time_ >= duration)
            time_ = std::fmod(time_, duration);
        loopPointReached_.Raise();
        ShowOnTarget(true);
        return;
    }
    time_ = duration;
    playing_ = false;
    paused_ = false;
    ShowOnTarget(false);
    // Raised last, so that subscribers see a stopped player and a Play from one of them is not
    // undone.
    loopPointReached_.Raise();
}

void VideoPlayer::Start() {
    if (playOnAwake)
        Play();
}

void VideoPlayer::Update() {
    Advance(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void VideoPlayer::OnImmediateDraw() {
    // Tests playing_ rather than IsPlaying, so that a paused picture stays on screen.
    if (renderMode != VideoRenderMode::FullScreen || !playing_)
        return;
    const Sprite* picture = source_->PictureAt(time_);
    const Color tint(1, 1, 1, MathUtil::Clamp01(targetAlpha));
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (picture)
        ImmediateDraw::DrawTextureRegion(screen, picture->GetTexture(), picture->GetUvRect(), tint);
    else
        ImmediateDraw::DrawFullScreen(nullptr, Color(0, 0, 0, tint.a));
}

// Playback state and time_ are kept, so a video that was playing goes on from the same point when
// updates resume.
void VideoPlayer::OnDisable() {
    ShowOnTarget(false);
}

}  // namespace Engine
