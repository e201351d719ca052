#pragma once
// The desktop run of a program: frames in a window with real frame times until the window is
// closed, or off-screen when no window can be opened.

#include <string>

#include "backends/sdl/SdlWindow.h"

namespace Engine {

class Runtime;

struct WindowedRunOptions {
    SdlWindowOptions window;
    // Frames are held to at most this many per second (besides vsync); values <= 0 use 60.
    double fps = 60;
    int frames = -1;             // frames to run; -1 runs until the window is closed
    std::string replayPath;      // planned input fed on top of the window's (see ScriptedInput.h)
    std::string recordPath;      // where to write the input fed; empty for no recording
    std::string screenshotPath;  // PNG of the last frame; empty for none
    // When no window can be opened the run goes on off-screen, headless with a fixed frame time,
    // for `frames` frames, or this many when `frames` is -1.
    int offscreenFrames = 600;
};

// Runs the runtime (whose content and scene are already open) in a window. Each frame's real
// duration is measured and passed on (so game time follows the clock on the wall); frames are
// presented with vsync when the system offers it and held to `fps` at most.
//
// When the window cannot be opened (no display, no video driver) this says so, names the reason
// and how to get a window, and runs off-screen instead (RunHeadless with the same size, fps, replay,
// recording and screenshot), so scripted runs still work on machines without a display.
//
// Returns true when the frames ran and every file asked for was read or written.
bool RunWindowed(Runtime& runtime, const WindowedRunOptions& options);

}  // namespace Engine
