#pragma once
// The headless run of a program: a number of frames on a HeadlessPlatform, with input from a replay
// file, and optionally the input recorded and the last frame saved as a PNG.

#include <string>

#include "backends/headless/HeadlessPlatform.h"

namespace Engine {

class Runtime;

struct HeadlessRunOptions {
    HeadlessOptions platform;
    int frames = 600;            // frames to run; 0 runs none
    std::string replayPath;      // replay file to feed (see ScriptedInput.h); empty for none
    std::string recordPath;      // where to write the input fed; empty for no recording
    std::string screenshotPath;  // PNG of the last frame; empty for none
};

// Runs the frames on the runtime (whose content and scene are already open). A replay file with
// errors is reported line by line and nothing is run. Returns true when the frames ran and every
// file asked for was read or written; each failure is logged naming the file.
bool RunHeadless(Runtime& runtime, const HeadlessRunOptions& options);

}  // namespace Engine
