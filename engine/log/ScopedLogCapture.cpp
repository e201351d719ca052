/*
 * Puts a capture sink into the global sink list on construction, then removes it and re-adds any
 * silenced sinks on destruction.
 */
#include "engine/log/ScopedLogCapture.h"

namespace Engine {

ScopedLogCapture::ScopedLogCapture(bool silenceOthers) : sink_(std::make_shared<CaptureLogSink>()) {
    if (silenceOthers) {
        silenced_ = Log::Sinks();
        Log::ClearSinks();
    }
    Log::AddSink(sink_);
}

ScopedLogCapture::~ScopedLogCapture() {
    Log::RemoveSink(sink_);
    for (auto& sink : silenced_)
        Log::AddSink(std::move(sink));
}

}  // namespace Engine
