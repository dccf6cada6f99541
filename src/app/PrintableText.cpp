#include "app/PrintableText.h"

#include <cstdio>

namespace gh {

namespace {

// Bytes in the UTF-8 sequence that starts `text`, or 0 when it is not a whole, printable one.
size_t printableSequence(std::string_view text) {
    const auto c = static_cast<unsigned char>(text[0]);
    if (c >= 0x20 && c < 0x7f) return 1;
    const size_t n = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
    if (n == 0 || text.size() < n) return 0;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80) return 0;
    const auto c1 = static_cast<unsigned char>(text[1]);
    // Overlong forms, surrogates, past U+10FFFF, and the C1 controls (U+0080 to U+009F).
    if ((c == 0xe0 && c1 < 0xa0) || (c == 0xed && c1 >= 0xa0) || (c == 0xf0 && c1 < 0x90) ||
        (c == 0xf4 && c1 >= 0x90) || (c == 0xc2 && c1 < 0xa0))
        return 0;
    return n;
}

std::string escaped(unsigned char c) {
    switch (c) {
        case '\t': return "\\t";
        case '\r': return "\\r";
        case '\n': return "\\n";
        default: {
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            return buf;
        }
    }
}

}  // namespace

std::string printableText(std::string_view text, size_t limit) {
    std::string out;
    size_t i = 0;
    for (size_t shown = 0; i < text.size() && shown < limit; ++shown) {
        const size_t n = printableSequence(text.substr(i));
        if (n == 0) out += escaped(static_cast<unsigned char>(text[i++]));
        else out.append(text.substr(i, n)), i += n;
    }
    if (i < text.size()) out += "... (" + std::to_string(text.size() - i) + " more bytes)";
    return out;
}

}  // namespace gh
