#pragma once
// The standard sinks: console (stderr), file (appended, flushed per line), and capture (tests).

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace Engine {

// Writes "[Level] message (context)" lines to stderr.
class ConsoleLogSink final : public LogSink {
public:
    void Write(const LogRecord& record) override;
};

// Appends lines to a file; a file that cannot be opened is reported once on stderr and the sink
// stays silent afterwards.
class FileLogSink final : public LogSink {
public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;
    void Write(const LogRecord& record) override;
    bool IsOpen() const { return file_ != nullptr; }

private:
    std::FILE* file_ = nullptr;
};

// Keeps every record in memory so tests can assert on what was logged.
class CaptureLogSink final : public LogSink {
public:
    void Write(const LogRecord& record) override { records_.push_back(record); }
    const std::vector<LogRecord>& Records() const { return records_; }
    void Clear() { records_.clear(); }
    // Number of records at the level whose message contains the text.
    int Count(LogLevel level, std::string_view contains = {}) const;
    bool Contains(std::string_view text) const;

private:
    std::vector<LogRecord> records_;
};

std::string FormatLogRecord(const LogRecord& record);

}  // namespace Engine
