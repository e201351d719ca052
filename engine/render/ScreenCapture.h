#pragma once
// Reading the rendered screen into a texture at the end of the frame (overlay and cross-fade
// pictures, save-game thumbnails). A request made during a frame is answered in that frame's
// EndOfFrame phase, after everything (world, user interface, immediate pass) has been drawn.
//
// How the frame is read is up to the backend: the Runtime sets the reader (SetFrameReader) to its
// platform's PlatformServices::ReadFrame; the headless and desktop backends hand over the frame
// they rendered in software, a GPU backend would read its pixels back. Without a reader the draw
// list is rendered with the SoftwareRenderer.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace Engine {

class DrawList;

// Receives the captured texture (owned by the receiver), or nullptr when the frame could not be
// read (the reason is logged).
using CaptureCallback = std::function<void(std::unique_ptr<Texture> capture)>;
// Produces the finished frame of `list` in `frame` (screen size, row 0 at the bottom); false when
// it cannot.
using FrameReader = std::function<bool(const DrawList& list, Image& frame)>;

class ScreenCapture {
public:
    // Asks for the screen as it is at the end of this frame: a new texture named `name`, of the
    // screen's size, or of `area` (screen pixels, clipped to the screen) when given.
    void RequestCapture(CaptureCallback callback, std::string name = "ScreenCapture",
                        std::optional<Rect> area = std::nullopt);
    std::size_t PendingCount() const { return pending_.size(); }

    // nullptr goes back to rendering the draw list in software.
    void SetFrameReader(FrameReader reader) { reader_ = std::move(reader); }

    // Answers the requests made so far, in order, from one reading of the frame. Requests made by
    // the callbacks are answered at the next call. An error escaping a callback is logged and the
    // others still run.
    void Deliver(const DrawList& list);

private:
    struct Request {
        CaptureCallback callback;
        std::string name;
        std::optional<Rect> area;
    };

    bool ReadFrame(const DrawList& list, Image& frame) const;

    FrameReader reader_;
    std::vector<Request> pending_;
};

}  // namespace Engine
