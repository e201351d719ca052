/*
 * Runs the engine in a desktop window and falls back to an off-screen platform when no window can
 * be opened. Each frame drains SDL's event queue, feeds the collected input to the runtime, runs
 * it with the measured time step and waits until the frame's share of time has passed. Finished
 * pictures come back through the presenter callback set in the constructor, which dims the area
 * outside the safe insets before showing them. A resize updates the translator and the service
 * metrics before the runtime is told.
 */
#include "backends/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

namespace {

// The counters are unsigned, so end must not lie before start; the difference would wrap to a huge
// time.
double SecondsBetween(std::uint64_t start, std::uint64_t end) {
    return static_cast<double>(end - start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

// Returns null when the window can't be opened, so a constructed platform has a window from the
// start and its methods use it unchecked.
std::unique_ptr<SdlPlatform> SdlPlatform::Open(Runtime& runtime, const DesktopOptions& options,
                                               std::string& error) {
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(options.window, error);
    if (!window) {
        return nullptr;
    }
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(runtime, std::move(window), options));
}

// The translator and the metrics read the window's size, so the window member has to be
// initialised before them. An fps of zero or below means 60.
SdlPlatform::SdlPlatform(Runtime& runtime, std::unique_ptr<SdlWindow> window, const DesktopOptions& options)
    : Platform(runtime),
      window_(std::move(window)),
      translator_(window_->Width(), window_->Height()),
      frameSeconds_(1.0 / (options.fps > 0 ? options.fps : 60.0)) {
    auto services = std::make_unique<SdlServices>(&screen_, options.safeArea);
    // Keeps a plain pointer because ownership moves to InstallServices just below. It is valid
    // only as long as the installed services live.
    sdl_ = services.get();
    sdl_->SetWindowMetrics(window_->Width(), window_->Height(), window_->Dpi());
    InstallServices(std::move(services));
    screen_.SetPresenter([this](const Image& frame) { Present(frame); });
}

// The metrics change first, so the runtime finds the new size when it applies the screen.
void SdlPlatform::ApplyWindowSize() {
    sdl_->SetWindowMetrics(window_->Width(), window_->Height(), window_->Dpi());
    runtime_.ApplyScreen();
}

void SdlPlatform::Present(const Image& frame) {
    const SafeAreaInsets insets = sdl_->GetScreenMetrics().insets;
    if (insets == SafeAreaInsets{} || frame.Empty()) {
        window_->Present(frame);
        return;
    }
    // Darken what lies outside the safe area, as a notch or rounded corners would hide it. Rows are
    // bottom-up, so the bottom inset comes first.
    shaded_ = frame;
    const int w = shaded_.width;
    const int h = shaded_.height;
    const int left = std::clamp(insets.left, 0, w);
    // The lower limit keeps right from falling below left when the insets overlap, so no pixel is
    // darkened twice. With w = 100 and insets 10 and 20, columns 10 to 79 stay bright; with 70 and
    // 50 both edges become 70 and each column is darkened once.
    const int right = std::clamp(w - insets.right, left, w);
    const int bottom = std::clamp(insets.bottom, 0, h);
    const int top = std::clamp(h - insets.top, bottom, h);
    auto darken = [this](int y, int from, int to) {
        for (int x = from; x < to; ++x) {
            ColorBytes& pixel = shaded_.At(x, y);
            pixel.r = static_cast<std::uint8_t>(pixel.r / 4);
            pixel.g = static_cast<std::uint8_t>(pixel.g / 4);
            pixel.b = static_cast<std::uint8_t>(pixel.b / 4);
        }
    };
    for (int y = 0; y < h; ++y) {
        if (y < bottom || y >= top) {
            darken(y, 0, w);
        } else {
            darken(y, 0, left);
            darken(y, right, w);
        }
    }
    window_->Present(shaded_);
}

// Empties the whole queue even after a quit event, and a quit stays in force whatever follows it.
// A quit requested through the services ends the run in the same way.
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
            ApplyWindowSize();
        }
    }
    return open && !sdl_->QuitRequested();
}

bool SdlPlatform::RunFrame() {
    if (!PumpEvents()) {
        return false;
    }
    input_.Feed(runtime_, std::move(polled_));
    // A moved-from vector may hold anything, so it is cleared before the next poll appends to it.
    polled_.clear();
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // The first frame has no previous one to measure.
    const double delta = frameStart_ == 0 ? frameSeconds_ : SecondsBetween(frameStart_, now);
    // Measured from start to start, so the next delta includes this frame's waiting time as well
    // as its work.
    frameStart_ = now;
    runtime_.RunFrame(delta);
    // Sleep whole milliseconds, then wait out the rest, so that the cap holds at any rate.
    const double left = frameSeconds_ - SecondsBetween(now, SDL_GetPerformanceCounter());
    // At 60 fps a frame that took 4.2 ms leaves about 12.5 ms: SDL_Delay gets 12 and the loop
    // below spins for the remainder. A frame that overran its time skips both.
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
    // The off-screen run takes over the requested size, frame rate and safe area, so the caller
    // gets a usable platform either way.
    HeadlessOptions headless;
    headless.width = options.window.width;
    headless.height = options.window.height;
    headless.fps = options.fps;
    headless.safeArea = options.safeArea;
    return std::make_unique<HeadlessPlatform>(runtime, headless);
}

}  // namespace Engine
