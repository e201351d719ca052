#pragma once
// Where a video player's pictures come from. The built-in source (StillFrameSource) shows the
// clip's still for its duration; a decoder can later take its place behind the same player.

namespace Engine {

class Sprite;
class VideoClip;

class VideoFrameSource {
public:
    virtual ~VideoFrameSource() = default;
    // Gets ready to show `clip` (which must outlive the source's use of it); IsReady turns true in
    // a later Poll, never inside Open, as a decoder needs time.
    virtual void Open(const VideoClip& clip) = 0;
    // True once the source can show the clip.
    virtual bool IsReady() const = 0;
    // Called once per player update, playing or not, so a source can finish preparing.
    virtual void Poll() = 0;
    // The picture at `seconds`, or nullptr for none.
    virtual Sprite* PictureAt(double seconds) const = 0;
    // Seconds.
    virtual double Duration() const = 0;
};

// The clip's still for its authored duration; ready at the first poll after Open.
class StillFrameSource final : public VideoFrameSource {
public:
    void Open(const VideoClip& clip) override;
    bool IsReady() const override { return ready_; }
    void Poll() override;
    Sprite* PictureAt(double seconds) const override;
    double Duration() const override;

private:
    const VideoClip* clip_ = nullptr;
    bool ready_ = false;
};

}  // namespace Engine
