#pragma once
// The desktop platform: an SDL window showing the runtime's frames, fed by the window's mouse,
// touch and keyboard events, with real frame times.
//
// Each frame is rasterised on the CPU (SoftwareScreen, the same pixels as headless screenshots) and
// uploaded to the window (SdlWindow). SDL events become engine input through SdlEventTranslator
// (script events, when a replay is given, are fed after them); a resize sets the engine's Screen to
// the window's new size, and closing the window ends the run. Each frame's real duration is
// measured and passed on; frames are presented with vsync when the system offers it and held to
// `fps` at most. Its services are SdlServices; the configured safe-area insets are shaded on the
// window (not in screenshots or captures), so a desktop shows what a phone's notch would hide.

#include <cstdint>
#include <memory>
#include <string>

#include "backends/headless/Platform.h"
#include "backends/sdl/SdlEventTranslator.h"
#include "backends/sdl/SdlServices.h"
#include "backends/sdl/SdlWindow.h"

namespace Engine {

struct DesktopOptions {
    SdlWindowOptions window;
    // With a window: at most this many frames per second. Off-screen: the fixed frame rate.
    // Values <= 0 use 60.
    double fps = 60;
    // Pixels of each edge a phone would keep clear (see PlatformServices.h).
    SafeAreaInsets safeArea;
};

class SdlPlatform final : public Platform {
public:
    // Opens the window and attaches to the runtime (which must outlive the platform), setting the
    // engine's Screen to the window's size and density. Empty, with `error` saying why, when no
    // window can be opened.
    static std::unique_ptr<SdlPlatform> Open(Runtime& runtime, const DesktopOptions& options,
                                             std::string& error);

    // Takes the window's pending events and applies resizes. False once the user closed the window
    // or the game asked to quit.
    bool PumpEvents();
    // PumpEvents, then (unless the window was closed) runs one frame as long as the time since the
    // previous one, shows it, and waits for the rest of the frame time the fps cap asks for.
    bool RunFrame() override;
    bool HasWindow() const override { return true; }

    SdlWindow& GetWindow() { return *window_; }

private:
    SdlPlatform(Runtime& runtime, std::unique_ptr<SdlWindow> window, const DesktopOptions& options);
    void ApplyWindowSize();
    void Present(const Image& frame);

    std::unique_ptr<SdlWindow> window_;
    SdlEventTranslator translator_;
    std::vector<InputEvent> polled_;
    SdlServices* sdl_ = nullptr;
    Image shaded_;  // the frame with the unsafe edges darkened, when there are insets
    double frameSeconds_;
    std::uint64_t frameStart_ = 0;  // performance counter at the start of the previous frame, 0 before
};

// The platform for a desktop run: a window, or, when none can be opened (no display, no video
// driver), a HeadlessPlatform of the same size at `fps`, after a warning that names the reason and
// says how to get a window. Never empty.
std::unique_ptr<Platform> OpenDesktopPlatform(Runtime& runtime, const DesktopOptions& options);

}  // namespace Engine
