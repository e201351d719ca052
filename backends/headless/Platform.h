#pragma once
// What every backend platform does: it shows (or keeps) the frames of one runtime, feeds that
// runtime's input, installs its PlatformServices in the runtime (the one place a backend plugs its
// services in: screen, frame reading, pictures, fonts, sound, device services), and runs frames
// until it is done or the game asks to quit. HeadlessPlatform and the desktop's SdlPlatform are
// the two kinds.
//
// Make the platform before opening the first scene: its services set the engine's Screen to its
// size, which scene objects may read as they wake up. Destroying the platform uninstalls them.

#include <cstdint>
#include <memory>
#include <string>

#include "backends/headless/FrameInput.h"
#include "backends/headless/SoftwareScreen.h"
#include "engine/platform/PlatformServices.h"

namespace Engine {

class Runtime;

struct PlatformRunOptions {
    // Frames to run. -1: until the window is closed; a platform without a window runs
    // framesWithoutWindow frames instead.
    int frames = -1;
    int framesWithoutWindow = 600;
    std::string replayPath;      // planned input to feed (see ScriptedInput.h); empty for none
    std::string recordPath;      // where to write the input fed, in the replay format; empty for none
    std::string screenshotPath;  // PNG of the last frame; empty for none
};

class Platform {
public:
    virtual ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Reads the replay (a replay with errors runs nothing), runs the frames, then writes the
    // recording and the screenshot. Only the frames that are shown or saved are rasterised; a quit
    // the game asks for (PlatformServices::Quit) ends the run after that frame. Returns
    // true when the frames ran and every file asked for was read or written; each failure is
    // logged naming the file.
    bool Run(const PlatformRunOptions& options);

    // Feeds and runs one frame; false when the user ended the run (closed the window).
    virtual bool RunFrame() = 0;
    // False for a platform that runs until its window is closed.
    virtual bool HasWindow() const = 0;

    SoftwareScreen& GetScreen() { return screen_; }
    // The services this platform installed in its runtime.
    PlatformServices& Services() { return *services_; }
    FrameInput& GetInput() { return input_; }
    // See SoftwareScreen::SaveScreenshot: the last frame rasterised.
    bool SaveScreenshot(const std::string& path) const { return screen_.SaveScreenshot(path); }
    // The engine's frame count: frames run so far.
    std::int64_t FrameCount() const;

protected:
    // The runtime must outlive the platform.
    explicit Platform(Runtime& runtime);
    // Takes the services over and installs them in the runtime; the derived constructor calls it once.
    void InstallServices(std::unique_ptr<PlatformServices> services);

    Runtime& runtime_;
    SoftwareScreen screen_;
    FrameInput input_;
    std::unique_ptr<PlatformServices> services_;
};

}  // namespace Engine
