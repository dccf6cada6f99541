/*
 * Finds the shortest decimal text that still parses to the same number. The library's to_chars
 * does it where available; otherwise digits are added one at a time until the text reads back.
 */
#include "platform/core/NumberText.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace gh {

namespace {

bool readsBack(const char* text, double v, bool single) {
    const double back = std::strtod(text, nullptr);
    // A float compares at float width: "1e-01" matches 0.1f, though as doubles the two differ.
    return single ? float(back) == float(v) : back == v;
}

template <typename T>
std::string viaLibrary(T v) {
#if defined(__cpp_lib_to_chars)
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
#else
    return shortestTextByPrecision(v, sizeof(T) == sizeof(float));
#endif
}

}  // namespace

std::string shortestText(float v) { return viaLibrary(v); }
std::string shortestText(double v) { return viaLibrary(v); }

std::string shortestTextByPrecision(double v, bool single) {
    char sci[64];
    if (!std::isfinite(v)) {
        std::snprintf(sci, sizeof sci, "%g", v);
        return sci;
    }
    // 9 and 17 significant digits always identify a float and a double, so the last count needs no
    // test.
    const int most = single ? 9 : 17;
    int digits = 1;
    for (; digits < most; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, v);
        if (readsBack(sci, v, single)) break;
    }
    // Printed again because a loop that ran out left sci one digit short.
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, v);
    // The same digits written out in full: as many decimals as reach the last significant one.
    const int exponent = v == 0 ? 0 : std::atoi(std::strchr(sci, 'e') + 1);
    char fixed[400];
    // For 0.1, one digit and exponent -1 give one decimal: "0.1" beats "1e-01". For 1e20 the fixed
    // form has 21 characters, so "1e+20" wins.
    std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent), v);
    return std::string(fixed).size() <= std::string(sci).size() ? fixed : sci;
}

}  // namespace gh
