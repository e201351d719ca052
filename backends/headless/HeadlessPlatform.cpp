#include "backends/headless/HeadlessPlatform.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

HeadlessPlatform::HeadlessPlatform(Runtime& runtime, const HeadlessOptions& options)
    : runtime_(runtime), frameSeconds_(1.0 / (options.fps > 0 ? options.fps : 60.0)), screen_(runtime) {
    Screen::SetSize(std::max(options.width, 1), std::max(options.height, 1));
}

std::int64_t HeadlessPlatform::FrameCount() const {
    return runtime_.GetClock().FrameCount();
}

void HeadlessPlatform::RunFrame() {
    const int frame = static_cast<int>(FrameCount() + 1);
    const std::span<const InputEvent> events = script_.EventsAt(frame);
    if (recording_) {
        recorder_.Record(frame, events);
    }
    runtime_.QueueInput(events);
    runtime_.RunFrame(frameSeconds_);
}

void HeadlessPlatform::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        RunFrame();
    }
}

}  // namespace Engine
