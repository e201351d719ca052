#pragma once
// Runs a runtime without a window, deterministically: every frame lasts exactly 1 / fps seconds,
// input comes from a script (FrameInput) and the screen is rasterised in software (SoftwareScreen)
// into a frame buffer of the given size, so screenshots work without a display. Its services are
// HeadlessServices: sound goes to the silent device (engine/platform/SilentAudioDevice.h), mixed
// for each frame's duration and dropped, so play positions advance with the frame clock.

#include "backends/headless/HeadlessServices.h"
#include "backends/headless/Platform.h"

namespace Engine {

struct HeadlessOptions {
    int width = 1280;  // screen pixels; at least 1
    int height = 720;
    double fps = 60;          // frames per second of game time; values <= 0 use 60
    SafeAreaInsets safeArea;  // pixels of each edge a phone would keep clear
    std::string culture;      // the device culture the game sees; "" for invariant
};

class HeadlessPlatform final : public Platform {
public:
    // Installs HeadlessServices of the options' size and safe area (which sets the engine's Screen).
    // The runtime must outlive the platform.
    HeadlessPlatform(Runtime& runtime, const HeadlessOptions& options);

    // Feeds the script's events for the coming frame and runs it; always true.
    bool RunFrame() override;
    void RunFrames(int count);
    bool HasWindow() const override { return false; }

    double FrameSeconds() const { return frameSeconds_; }
    HeadlessServices& GetServices() { return *headless_; }

private:
    double frameSeconds_;
    HeadlessServices* headless_;
};

}  // namespace Engine
