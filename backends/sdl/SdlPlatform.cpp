#include "backends/sdl/SdlPlatform.h"

#include <SDL.h>

#include "backends/headless/HeadlessPlatform.h"
#include "backends/sdl/SdlAudioDevice.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

namespace {

double SecondsBetween(std::uint64_t start, std::uint64_t end) {
    return static_cast<double>(end - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Open(Runtime& runtime, const DesktopOptions& options,
                                               std::string& error) {
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(options.window, error);
    if (!window) {
        return nullptr;
    }
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(runtime, std::move(window), options.fps));
}

SdlPlatform::SdlPlatform(Runtime& runtime, std::unique_ptr<SdlWindow> window, double fps)
    : Platform(runtime),
      window_(std::move(window)),
      translator_(window_->Width(), window_->Height()),
      frameSeconds_(1.0 / (fps > 0 ? fps : 60.0)) {
    Screen::SetSize(window_->Width(), window_->Height());
    if (const float dpi = window_->Dpi(); dpi > 0) {
        Screen::SetDpi(dpi);
    }
    screen_.SetPresenter([this](const Image& frame) { window_->Present(frame); });
    // Without a sound output the runtime keeps its silent device (with a warning).
    runtime.Audio().SetDevice(std::make_unique<SdlAudioDevice>());
}

bool SdlPlatform::PumpEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        const SdlWindowSignal signal = translator_.Translate(event, polled_);
        if (signal.quit) {
            open = false;
        }
        if (signal.resized) {
            // The drawing area in pixels, which can differ from the window's size on dense screens.
            translator_.SetWindowSize(window_->Width(), window_->Height());
            Screen::SetSize(window_->Width(), window_->Height());
        }
    }
    return open;
}

bool SdlPlatform::RunFrame() {
    if (!PumpEvents()) {
        return false;
    }
    input_.Feed(runtime_, std::move(polled_));
    polled_.clear();
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // The first frame has no previous one to measure.
    const double delta = frameStart_ == 0 ? frameSeconds_ : SecondsBetween(frameStart_, now);
    frameStart_ = now;
    runtime_.RunFrame(delta);
    // Sleep whole milliseconds, then wait out the rest, so that the cap holds at any rate.
    const double left = frameSeconds_ - SecondsBetween(now, SDL_GetPerformanceCounter());
    if (left > 0.001) {
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
    while (SecondsBetween(now, SDL_GetPerformanceCounter()) < frameSeconds_) {
    }
    return true;
}

std::unique_ptr<Platform> OpenDesktopPlatform(Runtime& runtime, const DesktopOptions& options) {
    std::string error;
    if (std::unique_ptr<SdlPlatform> platform = SdlPlatform::Open(runtime, options, error)) {
        SdlWindow& window = platform->GetWindow();
        Log::Info("Opened a " + std::to_string(window.Width()) + "x" + std::to_string(window.Height()) +
                  " window (" + window.RendererName() + " renderer" + (window.HasVsync() ? ", vsync" : "") +
                  ")");
        return platform;
    }
    Log::Warning("Cannot open a window (" + error +
                 "); running off-screen instead. To get a window, run on a desktop, or set DISPLAY (X11) or "
                 "WAYLAND_DISPLAY to a running display; --headless asks for off-screen runs.");
    return std::make_unique<HeadlessPlatform>(
        runtime, HeadlessOptions{options.window.width, options.window.height, options.fps});
}

}  // namespace Engine
