/*
 * Steps a runtime through frames of one fixed length, feeding the scripted input before each. The
 * constructor installs the headless services, which draw to the platform's own screen.
 */
#include "backends/headless/HeadlessPlatform.h"

#include "engine/runtime/Runtime.h"

namespace Engine {

// A rate of 50 gives frames of 0.02 seconds; zero or less falls back to 60.
HeadlessPlatform::HeadlessPlatform(Runtime& runtime, const HeadlessOptions& options)
    : Platform(runtime), frameSeconds_(1.0 / (options.fps > 0 ? options.fps : 60.0)) {
    HeadlessServiceOptions services;
    services.width = options.width;
    services.height = options.height;
    services.safeArea = options.safeArea;
    services.culture = options.culture;
    auto made = std::make_unique<HeadlessServices>(&screen_, services);
    // The plain pointer is taken before ownership moves to InstallServices, because the unique_ptr
    // is empty afterwards.
    headless_ = made.get();
    InstallServices(std::move(made));
}

bool HeadlessPlatform::RunFrame() {
    input_.Feed(runtime_);
    runtime_.RunFrame(frameSeconds_);
    return true;
}

void HeadlessPlatform::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        RunFrame();
    }
}

}  // namespace Engine
