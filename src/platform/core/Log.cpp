/*
 * Turns values into log text and passes each line to as many as three places: the in-memory
 * capture, stderr and a file. Only stderr filters by level. The file handle belongs to the log,
 * from a successful toFile until the next toFile or the destructor closes it.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/NumberText.h"

namespace gh {

std::string toLogText(bool v) { return v ? "True" : "False"; }
std::string toLogText(int v) { return std::to_string(v); }
std::string toLogText(long v) { return std::to_string(v); }
std::string toLogText(long long v) { return std::to_string(v); }
std::string toLogText(unsigned v) { return std::to_string(v); }
std::string toLogText(unsigned long v) { return std::to_string(v); }
std::string toLogText(std::string_view v) { return std::string(v); }

std::string toLogText(float v) { return shortestText(v); }
std::string toLogText(double v) { return shortestText(v); }

static const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::write(LogLevel level, std::string_view line) {
    if (capture_) lines_.add(level, line);
    // The explicit length is needed because a string_view need not end in a null.
    if (stderr_ && level >= stderrLevel_) std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(line.size()), line.data());
    if (file_) {
        std::fprintf(file_, "[%s] %.*s\n", levelName(level), int(line.size()), line.data());
        // Flushed per line, so lines already written survive a crash.
        std::fflush(file_);
    }
}

bool Log::toFile(const std::string& path) {
    if (file_) std::fclose(file_);
    // Mode "w" empties an existing file; if opening fails, file_ stays null and write skips it.
    file_ = std::fopen(path.c_str(), "w");
    return file_ != nullptr;
}

Log::~Log() {
    if (file_) std::fclose(file_);
}

}  // namespace gh
