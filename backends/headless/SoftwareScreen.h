#pragma once
// The screen drawn on the CPU: at the end of each frame the render system's draw list is
// rasterised with the SoftwareRenderer into a frame buffer of the screen's size, which a window
// shows, a screenshot saves and screen captures read.
//
// Attaching to a runtime uses the render system that is current then; when there is none, the
// screen makes its own and adds its steps to the frame (Render: record the frame; EndOfFrame:
// answer screen captures). Either way it adds one EndOfFrame step of its own that rasterises the
// frame and hands it to the presenter. Screen captures are answered from the same rasterised frame:
// the backend's PlatformServices::ReadFrame calls ReadFrame (a render system of its own is given
// that reader directly).
// Steps of a phase run in the order they were added, so with a render system of its own, steps
// that add to the draw list in the Render phase (the user interface) must be added after the
// screen is made.
//
// Rasterising every frame costs time a long headless run may not want: SetRasterizeEveryFrame(false)
// rasterises only frames asked for with RasterizeNextFrame (and frames a capture or presenter needs).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/FrameDriver.h"
#include "engine/render/Image.h"

namespace Engine {

class DrawList;
class RenderSystem;
class Runtime;

class SoftwareScreen {
public:
    // Called with each finished frame (valid during the call only).
    using Presenter = std::function<void(const Image& frame)>;

    // The runtime, and a render system that was current when the screen was made, must outlive the
    // screen; the screen removes its steps when destroyed.
    explicit SoftwareScreen(Runtime& runtime);
    ~SoftwareScreen();
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    // nullptr for none. A presenter makes every frame rasterised.
    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    void SetRasterizeEveryFrame(bool every) { everyFrame_ = every; }
    // Makes sure the frame now running (or the next, between frames) is rasterised.
    void RasterizeNextFrame() { nextFrameWanted_ = true; }

    // Rasterises the frame now running from `list` (once per frame) and copies it into `frame`.
    bool ReadFrame(const DrawList& list, Image& frame);

    // The last frame rasterised (row 0 at the bottom); empty before the first.
    const Image& Frame() const { return frame_; }
    // The engine frame count of Frame(), 0 before the first.
    std::int64_t FrameNumber() const { return frameNumber_; }

    // Writes Frame() as a PNG through the installed image codec, atomically (see TextFile.h).
    // False, with an error logged naming the path and the reason (no frame yet, no codec, the file
    // cannot be written), otherwise true.
    bool SaveScreenshot(const std::string& path) const;

    RenderSystem& GetRenderSystem() { return *render_; }

private:
    void Rasterize(const DrawList& list);
    void EndFrame();

    Runtime& runtime_;
    std::unique_ptr<RenderSystem> ownRender_;
    RenderSystem* render_ = nullptr;
    std::vector<FrameStepId> steps_;
    Presenter presenter_;
    bool everyFrame_ = true;
    bool nextFrameWanted_ = false;
    Image frame_;
    std::int64_t frameNumber_ = 0;
};

}  // namespace Engine
