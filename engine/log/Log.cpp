/*
 * Keeps one process-wide sink list and minimum level behind State, which the static Log methods
 * read and change. Write drops lines below the minimum, builds one record and passes it to the
 * sinks in list order.
 */
#include "engine/log/Log.h"

#include <algorithm>

#include "engine/log/Sinks.h"

namespace Engine {
namespace {

struct LogState {
    std::vector<std::shared_ptr<LogSink>> sinks{std::make_shared<ConsoleLogSink>()};
    LogLevel minimum = LogLevel::Info;
};

// Built on first use, so code that logs during static initialisation still finds the console sink
// in place.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    return "?";
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    if (sink)
        State().sinks.push_back(std::move(sink));
}

// Removes every entry equal to the pointer, so a sink added twice goes entirely.
void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ClearSinks() {
    State().sinks.clear();
}

std::vector<std::shared_ptr<LogSink>> Log::Sinks() {
    return State().sinks;
}

void Log::SetSinks(std::vector<std::shared_ptr<LogSink>> sinks) {
    State().sinks = std::move(sinks);
}

void Log::SetMinimumLevel(LogLevel level) {
    State().minimum = level;
}

LogLevel Log::MinimumLevel() {
    return State().minimum;
}

void Log::Write(LogLevel level, std::string_view message, const LogContext& context) {
    auto& state = State();
    if (level < state.minimum)
        return;
    LogRecord record{level, std::string(message), context};
    // A sink may add or remove sinks while writing; write to the list as it was.
    const auto sinks = state.sinks;
    // The copied list shares ownership, so a sink removed during the loop stays alive until the
    // loop ends.
    for (const auto& sink : sinks)
        sink->Write(record);
}

}  // namespace Engine
