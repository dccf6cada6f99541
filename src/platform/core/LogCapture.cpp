#include "platform/core/LogCapture.h"

#include <algorithm>
#include <cstring>

namespace gh {

size_t LogCapture::count(LogLevel level) const {
    size_t n = 0;
    for (size_t i = 0; i < count_; ++i) n += entry(i).level == level;
    return n;
}

LogLine LogCapture::operator[](size_t i) const {
    const Entry& e = entry(i);
    return {e.level, std::string_view(bytes_.get() + e.offset, e.length)};
}

void LogCapture::dropOldest() {
    first_ = (first_ + 1) % MaxLines;
    --count_;
    ++dropped_;
}

void LogCapture::add(LogLevel level, std::string_view text) {
    if (!bytes_) {
        // Left uninitialised: pages are only touched as lines fill them.
        entries_.reset(new Entry[MaxLines]);
        bytes_.reset(new char[MaxBytes]);
    }
    const size_t length = std::min(text.size(), MaxBytes - 1);
    // A byte more than the text, so every line holds space and the lines sit in the ring in order.
    const size_t need = length + 1;
    if (count_ == MaxLines) dropOldest();
    if (head_ + need > MaxBytes) {
        // What lies past the head is the oldest lines; they go, and the text starts at the front.
        while (count_ > 0 && entry(0).offset >= head_) dropOldest();
        head_ = 0;
    }
    while (count_ > 0 && entry(0).offset < head_ + need && head_ < entry(0).offset + entry(0).length + 1) dropOldest();
    if (count_ == 0) first_ = 0;
    std::memcpy(bytes_.get() + head_, text.data(), length);
    entries_[(first_ + count_) % MaxLines] = {head_, length, level};
    ++count_;
    head_ += need;
}

}  // namespace gh
