#pragma once
// The platform log: one line per message, at info, warning or error level.
#include <cstdio>
#include <deque>
#include <string>
#include <string_view>

namespace gh {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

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
    // Tests and the script runner read what was written: the latest MaxLines lines, so a long
    // run with per-frame lines does not grow without end.
    static constexpr size_t MaxLines = 100000;
    const std::deque<LogLine>& lines() const { return lines_; }
    // Lines written in all, kept or not; line i of them is lines()[i - droppedLines()].
    size_t lineCount() const { return dropped_ + lines_.size(); }
    size_t droppedLines() const { return dropped_; }
    void capture(bool on) { capture_ = on; }

    ~Log();

private:
    template <class T> static std::string join(std::string_view word, const T& v) {
        std::string s(word);
        s += ' ';
        s += toLogText(v);
        return s;
    }
    std::deque<LogLine> lines_;
    size_t dropped_ = 0;
    bool capture_ = true;
    bool stderr_ = true;
    LogLevel stderrLevel_ = LogLevel::Info;
    std::FILE* file_ = nullptr;
};

}  // namespace gh
