#pragma once
// Command line of tavo-play.

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/PlatformServices.h"

namespace App {

struct PlayOptions {
    std::string contentDir = "content/sample";
    std::string scene;  // empty: the project's first scene
    bool headless = false;
    int frames = -1;  // -1: run until the window closes (headless: 600)
    double fps = 60.0;
    std::string screenshot;  // PNG written after the last frame
    std::string replay;      // scripted input to play back
    std::string record;      // input to record
    int windowWidth = 1280;
    int windowHeight = 720;
    // Pixels of each edge (left, top, right, bottom) kept clear as a phone's notch would.
    Engine::SafeAreaInsets safeArea;
};

struct ParsedPlayOptions {
    std::optional<PlayOptions> options;  // empty when the program should exit
    int exitCode = 0;
    std::string message;  // usage text or what is wrong
};

ParsedPlayOptions ParsePlayOptions(const std::vector<std::string>& args);

}  // namespace App
