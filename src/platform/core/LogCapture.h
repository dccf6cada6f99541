#pragma once
// The latest log lines, in fixed memory: the first line takes the buffers, and from then on a
// line is written without allocating; the oldest lines make room for new ones.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>

namespace gh {

enum class LogLevel { Info, Warning, Error };

// A captured line; the text stays valid until the next line is written.
struct LogLine {
    LogLevel level;
    std::string_view text;
};

class LogCapture {
public:
    static constexpr size_t MaxLines = 100000;
    static constexpr size_t MaxBytes = size_t(4) << 20;  // longer lines are cut to this

    void add(LogLevel level, std::string_view text);
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    size_t dropped() const { return dropped_; }
    // 0 is the oldest line kept.
    LogLine operator[](size_t i) const;
    LogLine front() const { return (*this)[0]; }
    LogLine back() const { return (*this)[count_ - 1]; }
    // Lines kept at this level.
    size_t count(LogLevel level) const;

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = LogLine;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = const LogLine&;
        iterator(const LogCapture& c, size_t i) : capture_(&c), i_(i) {}
        // A reference to the iterator's own copy, so loops may write `auto&` as over a container.
        const LogLine& operator*() {
            line_ = (*capture_)[i_];
            return line_;
        }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const iterator& o) const { return i_ == o.i_; }

    private:
        const LogCapture* capture_;
        size_t i_;
        LogLine line_{};
    };
    iterator begin() const { return {*this, 0}; }
    iterator end() const { return {*this, count_}; }

private:
    struct Entry {
        size_t offset;
        size_t length;
        LogLevel level;
    };
    const Entry& entry(size_t i) const { return entries_[(first_ + i) % MaxLines]; }
    void dropOldest();

    // Rings: entries in the order written, their texts one after another in bytes_.
    std::unique_ptr<Entry[]> entries_;
    std::unique_ptr<char[]> bytes_;
    size_t first_ = 0;
    size_t count_ = 0;
    size_t head_ = 0;  // where the next text goes
    size_t dropped_ = 0;
};

}  // namespace gh
