/*
 * Turns log records into text lines for stderr or a file, and searches captured records. Both
 * writing sinks use FormatLogRecord, so their lines look the same.
 */
#include "engine/log/Sinks.h"

#include <cstdio>

namespace Engine {

// A Warning "low" with the context name "Door" gives "[Warning] low (Door)"; an empty name drops
// the brackets, and the instance id is not printed.
std::string FormatLogRecord(const LogRecord& record) {
    std::string line = "[";
    line += LogLevelName(record.level);
    line += "] ";
    line += record.message;
    if (!record.context.name.empty()) {
        line += " (";
        line += record.context.name;
        line += ")";
    }
    return line;
}

void ConsoleLogSink::Write(const LogRecord& record) {
    const std::string line = FormatLogRecord(record);
    std::fprintf(stderr, "%s\n", line.c_str());
}

FileLogSink::FileLogSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {
    if (!file_)
        std::fprintf(stderr, "[Error] Cannot open log file '%s'\n", path.c_str());
}

FileLogSink::~FileLogSink() {
    if (file_)
        std::fclose(file_);
}

void FileLogSink::Write(const LogRecord& record) {
    if (!file_)
        return;
    const std::string line = FormatLogRecord(record);
    std::fprintf(file_, "%s\n", line.c_str());
    // Flushing each line keeps it from being lost in the stdio buffer if the process crashes.
    std::fflush(file_);
}

int CaptureLogSink::Count(LogLevel level, std::string_view contains) const {
    int count = 0;
    for (const auto& record : records_) {
        // An empty search text is found at position 0, so the default counts every record at the
        // level.
        if (record.level == level && record.message.find(contains) != std::string::npos)
            ++count;
    }
    return count;
}

bool CaptureLogSink::Contains(std::string_view text) const {
    for (const auto& record : records_) {
        if (record.message.find(text) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace Engine
