#pragma once
// The platform log: one line per message, at info, warning or error level.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/core/LogCapture.h"

namespace gh {

// Formats values the way log lines and scripts show them:
// bools as "True"/"False", floats in their shortest decimal form.
std::string toLogText(bool v);
std::string toLogText(int v);
std::string toLogText(long v);
std::string toLogText(long long v);
std::string toLogText(unsigned v);
std::string toLogText(unsigned long v);
std::string toLogText(float v);
std::string toLogText(double v);
std::string toLogText(std::string_view v);
inline std::string toLogText(const char* v) { return std::string(v); }
inline std::string toLogText(const std::string& v) { return v; }

class Log {
public:
    void info(std::string_view line) { write(LogLevel::Info, line); }
    void warning(std::string_view line) { write(LogLevel::Warning, line); }
    void error(std::string_view line) { write(LogLevel::Error, line); }

    // "Word value" lines, e.g. info("Time", 12.5f) writes "Time 12.5".
    template <class T> void info(std::string_view word, const T& v) { write(LogLevel::Info, join(word, v)); }
    template <class T> void warning(std::string_view word, const T& v) { write(LogLevel::Warning, join(word, v)); }
    template <class T> void error(std::string_view word, const T& v) { write(LogLevel::Error, join(word, v)); }

    void write(LogLevel level, std::string_view line);

    // Where lines go besides the capture: stderr (from the given level up), a file (every line).
    void toStderr(bool on) { stderr_ = on; }
    void setStderrLevel(LogLevel lowest) { stderrLevel_ = lowest; }
    bool toFile(const std::string& path);
    // Tests and the script runner read what was written: the latest lines, in fixed memory, so
    // a long run with per-frame lines neither grows nor allocates.
    static constexpr size_t MaxLines = LogCapture::MaxLines;
    const LogCapture& lines() const { return lines_; }
    // Lines written in all, kept or not; line i of them is lines()[i - droppedLines()].
    size_t lineCount() const { return lines_.dropped() + lines_.size(); }
    size_t droppedLines() const { return lines_.dropped(); }
    void capture(bool on) { capture_ = on; }

    ~Log();

private:
    // Joined in one buffer kept from line to line, so a line written every frame allocates nothing.
    template <class T> std::string_view join(std::string_view word, const T& v) {
        joined_.assign(word);
        joined_ += ' ';
        joined_ += toLogText(v);
        return joined_;
    }
    std::string joined_;
    LogCapture lines_;
    bool capture_ = true;
    bool stderr_ = true;
    LogLevel stderrLevel_ = LogLevel::Info;
    std::FILE* file_ = nullptr;
};

}  // namespace gh
