#include "backends/sdl/SdlPlatform.h"

#include <SDL.h>

#include <vector>

#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

std::unique_ptr<SdlPlatform> SdlPlatform::Open(Runtime& runtime, const SdlWindowOptions& options,
                                               std::string& error) {
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(options, error);
    if (!window) {
        return nullptr;
    }
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(runtime, std::move(window)));
}

SdlPlatform::SdlPlatform(Runtime& runtime, std::unique_ptr<SdlWindow> window)
    : runtime_(runtime),
      window_(std::move(window)),
      screen_(runtime),
      translator_(window_->Width(), window_->Height()) {
    Screen::SetSize(window_->Width(), window_->Height());
    if (const float dpi = window_->Dpi(); dpi > 0) {
        Screen::SetDpi(dpi);
    }
    screen_.SetPresenter([this](const Image& frame) { window_->Present(frame); });
}

bool SdlPlatform::PumpEvents() {
    bool open = true;
    std::vector<InputEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const SdlWindowSignal signal = translator_.Translate(event, events);
        if (signal.quit) {
            open = false;
        }
        if (signal.resized) {
            // The drawing area in pixels, which can differ from the window's size on dense screens.
            translator_.SetWindowSize(window_->Width(), window_->Height());
            Screen::SetSize(window_->Width(), window_->Height());
        }
    }
    const int frame = static_cast<int>(runtime_.GetClock().FrameCount() + 1);
    const std::span<const InputEvent> planned = script_.EventsAt(frame);
    events.insert(events.end(), planned.begin(), planned.end());
    if (recording_) {
        recorder_.Record(frame, events);
    }
    runtime_.QueueInput(events);
    return open;
}

void SdlPlatform::RunFrame(double realDeltaSeconds) {
    runtime_.RunFrame(realDeltaSeconds);
}

}  // namespace Engine
