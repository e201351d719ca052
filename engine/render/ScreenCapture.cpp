/*
 * Queues capture requests and answers them together from one reading of the finished frame, taken
 * from the installed reader or rendered in software.
 */
#include "engine/render/ScreenCapture.h"

#include <cmath>

#include "engine/core/CallbackGuard.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"

namespace Engine {

void ScreenCapture::RequestCapture(CaptureCallback callback, std::string name, std::optional<Rect> area) {
    pending_.push_back({std::move(callback), std::move(name), area});
}

bool ScreenCapture::ReadFrame(const DrawList& list, Image& frame) const {
    if (reader_)
        return reader_(list, frame);
    SoftwareRenderer().Render(list, frame);
    return true;
}

void ScreenCapture::Deliver(const DrawList& list) {
    if (pending_.empty())
        return;
    // The queue is emptied before callbacks run, so a callback may request another capture without
    // disturbing this loop.
    std::vector<Request> requests = std::move(pending_);
    pending_.clear();
    Image frame;
    const bool read = ReadFrame(list, frame) && !frame.Empty();
    if (!read)
        Log::Error("The screen could not be read for a capture; the capture is empty");
    for (Request& request : requests) {
        std::unique_ptr<Texture> capture;
        if (read) {
            // Copied per request, because each texture takes its pixels over and later requests
            // need the frame intact.
            Image pixels = frame;
            if (request.area) {
                const Rect& a = *request.area;
                // Rounds the edges and not the width: 10.4 to 20.6 gives 10 to 21, 11 pixels, so
                // areas sharing an edge meet without a gap.
                const int x = static_cast<int>(std::lround(a.x));
                const int y = static_cast<int>(std::lround(a.y));
                pixels = frame.Cropped(x, y, static_cast<int>(std::lround(a.XMax())) - x,
                                       static_cast<int>(std::lround(a.YMax())) - y);
            }
            capture = Texture::FromImage(std::move(pixels), request.name);
        }
        if (request.callback) {
            GuardedCall(LogContext{"ScreenCapture"}, "the screen capture callback",
                        [&] { request.callback(std::move(capture)); });
        }
    }
}

}  // namespace Engine
