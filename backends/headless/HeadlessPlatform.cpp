#include "backends/headless/HeadlessPlatform.h"

#include <algorithm>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

HeadlessPlatform::HeadlessPlatform(Runtime& runtime, const HeadlessOptions& options)
    : Platform(runtime), frameSeconds_(1.0 / (options.fps > 0 ? options.fps : 60.0)) {
    Screen::SetSize(std::max(options.width, 1), std::max(options.height, 1));
    // Sound is mixed for each frame's fixed duration and dropped, so play positions are the same in
    // every run.
    runtime.Audio().SetDevice(std::make_unique<SilentAudioDevice>());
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
