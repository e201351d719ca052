#pragma once
// The desktop platform: an SDL window showing the runtime's frames, fed by the window's mouse,
// touch and keyboard events, with real frame times.
//
// The window shows each frame by one of two paths (SdlWindow): with an accelerated renderer its
// draw list is drawn on the GPU, and screen captures read the GPU's pixels back; otherwise it is
// rasterised on the CPU (SoftwareScreen, the same pixels as headless screenshots) and uploaded.
// A frame whose draw list shows the same as the last one shown (DrawListFingerprint) is neither
// drawn nor presented again, unless the window was resized, exposed or lost its textures. SDL events become
// engine input through SdlEventTranslator (script events, when a replay is given, are fed after them); a
// resize sets the engine's Screen to the window's new size, and closing the window ends the run. Each frame's
// real duration is measured and passed on; frames are presented with vsync when the system offers it and held
// to `fps` at most by sleeping until each frame's deadline (never by spinning), so an idle scene, which
// presents nothing, still runs at `fps` and leaves the processor free. Its services are SdlServices; the
// configured safe-area insets are shaded on the window (not in screenshots or captures), so a desktop shows
// what a phone's notch would hide.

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
    ~SdlPlatform() override;

    // Frames drawn and shown so far (frames that showed nothing new are not counted).
    std::int64_t ShownFrameCount() const { return shownFrames_; }

    SdlWindow& GetWindow() { return *window_; }

private:
    SdlPlatform(Runtime& runtime, std::unique_ptr<SdlWindow> window, const DesktopOptions& options);
    void ApplyWindowSize();
    void Present(const Image& frame);
    // The "present the frame" step: shows this frame's draw list unless nothing changed.
    void ShowFrame();
    // Screen captures on the GPU path: the draw list drawn and read back.
    bool ReadGpuFrame(const DrawList& list, Image& frame);
    void WaitForFrameDeadline();

    std::unique_ptr<SdlWindow> window_;
    SdlEventTranslator translator_;
    std::vector<InputEvent> polled_;
    SdlServices* sdl_ = nullptr;
    Image shaded_;  // the frame with the unsafe edges darkened, when there are insets
    double frameSeconds_;
    std::uint64_t frameStart_ = 0;  // performance counter at the start of the previous frame, 0 before
    std::uint64_t deadline_ = 0;    // performance counter when the next frame may start
    FrameStepId showStep_ = 0;
    std::uint64_t shownPrint_ = 0;  // fingerprint of the draw list on screen
    std::uint64_t drawnPrint_ = 0;  // fingerprint of the draw list in the back buffer, not yet shown
    bool backBufferDrawn_ = false;
    bool redraw_ = true;  // the window needs a full frame whatever the list says
    std::int64_t shownFrames_ = 0;
};

// The platform for a desktop run: a window, or, when none can be opened (no display, no video
// driver), a HeadlessPlatform of the same size at `fps`, after a warning that names the reason and
// says how to get a window. Never empty.
std::unique_ptr<Platform> OpenDesktopPlatform(Runtime& runtime, const DesktopOptions& options);

}  // namespace Engine
