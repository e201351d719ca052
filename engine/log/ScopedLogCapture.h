#pragma once
// Captures the log for the lifetime of the object; optionally silences the other sinks meanwhile.

#include <memory>
#include <vector>

#include "engine/log/Sinks.h"

namespace Engine {

class ScopedLogCapture {
public:
    explicit ScopedLogCapture(bool silenceOthers = true);
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const CaptureLogSink& Sink() const { return *sink_; }
    const std::vector<LogRecord>& Records() const { return sink_->Records(); }
    int Count(LogLevel level, std::string_view contains = {}) const { return sink_->Count(level, contains); }
    bool Contains(std::string_view text) const { return sink_->Contains(text); }
    void Clear() { sink_->Clear(); }

private:
    std::shared_ptr<CaptureLogSink> sink_;
    std::vector<std::shared_ptr<LogSink>> silenced_;
};

}  // namespace Engine
