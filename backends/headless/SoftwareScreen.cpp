/*
 * Turns the draw list into pixels once per engine frame and keeps the result for whoever needs it.
 * Steps added to the runtime's frame driver lead to EndFrame, which rasterises only when a flag or
 * a presenter calls for it. A capture read earlier in the same frame goes through ReadFrame, and
 * EndFrame then reuses those pixels. SaveScreenshot encodes whichever frame was kept last.
 */
#include "backends/headless/SoftwareScreen.h"

#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/TextFile.h"

namespace Engine {

SoftwareScreen::SoftwareScreen(Runtime& runtime) : runtime_(runtime), render_(RenderSystem::Current()) {
    FrameDriver& driver = runtime_.Driver();
    if (!render_) {
        ownRender_ = std::make_unique<RenderSystem>();
        render_ = ownRender_.get();
        steps_.push_back(
            driver.AddStep(FramePhase::Render, "record the frame", [this] { render_->RecordFrame(); }));
        steps_.push_back(
            driver.AddStep(FramePhase::EndOfFrame, "screen captures", [this] { render_->EndOfFrame(); }));
        render_->GetScreenCapture().SetFrameReader(
            [this](const DrawList& list, Image& frame) { return ReadFrame(list, frame); });
    }
    steps_.push_back(driver.AddStep(FramePhase::EndOfFrame, "present the frame", [this] { EndFrame(); }));
}

SoftwareScreen::~SoftwareScreen() {
    // The steps hold this object's pointer, so they are removed here, before the members they use,
    // such as an own render system, are destroyed.
    for (const FrameStepId id : steps_) {
        runtime_.Driver().RemoveStep(id);
    }
}

bool SoftwareScreen::ReadFrame(const DrawList& list, Image& frame) {
    Rasterize(list);
    frame = frame_;
    return true;
}

void SoftwareScreen::Rasterize(const DrawList& list) {
    const std::int64_t frame = runtime_.GetClock().FrameCount();
    // A second call in the same frame keeps the first pixels, even when given another list. The
    // emptiness test is needed because frameNumber_ starts at 0 and would otherwise match a clock
    // that still reads 0.
    if (frameNumber_ == frame && !frame_.Empty()) {
        return;
    }
    SoftwareRenderer().Render(list, frame_);
    frameNumber_ = frame;
}

void SoftwareScreen::EndFrame() {
    if (!(everyFrame_ || nextFrameWanted_ || presenter_)) {
        return;
    }
    // A request lasts for one frame and is used up even if another flag would have had this frame
    // drawn anyway.
    nextFrameWanted_ = false;
    Rasterize(render_->GetDrawList());
    if (presenter_) {
        presenter_(frame_);
    }
}

bool SoftwareScreen::SaveScreenshot(const std::string& path) const {
    if (frame_.Empty()) {
        Log::Error("Cannot save the screenshot " + path + ": no frame has been drawn yet");
        return false;
    }
    std::vector<std::uint8_t> png;
    std::string error;
    if (!EncodeImage(frame_, ImageFormat::Png, png, error)) {
        Log::Error("Cannot save the screenshot " + path + ": " + error);
        return false;
    }
    if (const FileResult written = WriteBytesFileAtomic(path, png); !written) {
        Log::Error("Cannot save the screenshot: " + written.error);
        return false;
    }
    return true;
}

}  // namespace Engine
