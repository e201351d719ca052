#pragma once
// The engine log: three levels, a context naming what a line is about, and pluggable sinks.
// One thread writes; sinks are called in the order they were added.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel : int { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);

// What a line is about: usually a scene object (its name and instance id), or a file.
struct LogContext {
    std::string name;
    std::int64_t instanceId = 0;  // 0 when the line is about no object
};

struct LogRecord {
    LogLevel level = LogLevel::Info;
    std::string message;
    LogContext context;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogRecord& record) = 0;
};

class Log {
public:
    // Sinks are shared so that a sink can be removed by the code that added it.
    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();
    static std::vector<std::shared_ptr<LogSink>> Sinks();
    static void SetSinks(std::vector<std::shared_ptr<LogSink>> sinks);

    // Lines below this level are dropped before they reach any sink.
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    static void Write(LogLevel level, std::string_view message, const LogContext& context = {});
    static void Info(std::string_view message, const LogContext& context = {}) {
        Write(LogLevel::Info, message, context);
    }
    static void Warning(std::string_view message, const LogContext& context = {}) {
        Write(LogLevel::Warning, message, context);
    }
    static void Error(std::string_view message, const LogContext& context = {}) {
        Write(LogLevel::Error, message, context);
    }
};

}  // namespace Engine
