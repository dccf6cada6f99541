// The printf way of writing numbers (the browser build's) must write what std::to_chars writes here.
#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <string>

#include "platform/core/NumberText.h"

namespace gh {
namespace {

// The reference text: with no format or precision given, to_chars writes the fewest digits that
// read back as the same T. The template keeps floats as floats; 0.1f gives 0.1, while the same
// value widened to double would give 0.10000000149011612.
template <typename T>
std::string library(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars adds no terminating NUL, so the end of the text has to come from r.ptr.
    return std::string(buf, r.ptr);
}

TEST(NumberText, PrintfWayMatchesToCharsForFloats) {
    const float cases[] = {0.0f, -0.0f, 0.1f, 1.0f, -2.5f, 100.0f, 1234567.0f, 1e7f, 16777216.0f, 0.0001f,
                           1.5e-5f, 123.456f, 3.4028235e38f, 1e-45f, 1.17549435e-38f, 0.3f, 9.5367432e-7f,
                           1.0f / 60.0f, 1e20f, 65504.0f};
    // Floats go with true and doubles, below, with false, as the shortest text depends on the
    // type's precision.
    for (float v : cases) EXPECT_EQ(shortestTextByPrecision(v, true), library(v)) << library(v);
}

TEST(NumberText, PrintfWayMatchesToCharsForDoubles) {
    const double cases[] = {0.0, 0.1, 1.0 / 3.0, 100.0, 1e7, 1e15, 1e16, 123456789012.0, 1e-300, 2.5e-7,
                            1.7976931348623157e308, 5e-324, 1.0 / 60.0, 0.30000000000000004, 1e21, 1e22, -42.125};
    for (double v : cases) EXPECT_EQ(shortestTextByPrecision(v, false), library(v)) << library(v);
}

TEST(NumberText, NotFiniteNumbersAreNamed) {
    EXPECT_EQ(shortestTextByPrecision(std::numeric_limits<double>::infinity(), false), "inf");
    EXPECT_EQ(shortestTextByPrecision(-std::numeric_limits<double>::infinity(), false), "-inf");
    EXPECT_EQ(shortestTextByPrecision(std::numeric_limits<double>::quiet_NaN(), false), "nan");
}

}  // namespace
}  // namespace gh
