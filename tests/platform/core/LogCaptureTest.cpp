/*
 * Tests a log store that keeps the latest lines in two rings of fixed size, one for the lines and
 * one for their bytes. Whichever ring fills first decides how many lines stay. Lines are built
 * from their index, so a test can work out what any kept line should say and catch lost, mixed-up
 * or cut text after the rings wrap. The last test checks that writing allocates no memory once the
 * first line is in.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/LogCapture.h"
#include "support/AllocationCounter.h"

using namespace gh;

namespace {

// Line i of a run: its number, then filler to the given length.
std::string lineText(size_t i, size_t length) {
    std::string s = std::to_string(i) + ":";
    s.resize(std::max(length, s.size()), char('a' + i % 26));
    return s;
}

}  // namespace

TEST(LogCapture, KeepsTheLatestLinesWholeAsTheRingsWrap) {
    struct Case {
        const char* what;
        size_t lines;
        size_t length;       // of each line
        size_t expectKept;   // how many of the latest stay
    };
    // A line takes one byte more than its text, hence the division by 10001 for lines of 10000
    // characters.
    const Case cases[] = {
        {"short lines fill the line ring", LogCapture::MaxLines * 2 + 7, 12, LogCapture::MaxLines},
        {"long lines fill the byte ring", 2000, 10000, LogCapture::MaxBytes / 10001},
        {"empty lines", LogCapture::MaxLines + 3, 0, LogCapture::MaxLines},
        {"one line longer than the ring", 3, LogCapture::MaxBytes + 50, 1},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        for (size_t i = 0; i < c.lines; ++i)
            capture.add(i % 2 ? LogLevel::Warning : LogLevel::Info, c.length ? lineText(i, c.length) : "");
        ASSERT_EQ(capture.size(), c.expectKept) << c.what;
        EXPECT_EQ(capture.dropped(), c.lines - c.expectKept) << c.what;
        size_t n = 0;
        for (LogLine line : capture) {
            // Index of the first kept line, counted over the whole run: with 2 * MaxLines + 7
            // lines written and MaxLines kept, reading starts at line MaxLines + 7.
            const size_t i = c.lines - c.expectKept + n++;
            // Only the line longer than the ring is cut here, to MaxBytes - 1 characters; for the
            // others substr changes nothing.
            const std::string want = c.length ? lineText(i, c.length).substr(0, LogCapture::MaxBytes - 1) : "";
            ASSERT_EQ(line.text, want) << c.what << ", line " << i;
            EXPECT_EQ(line.level, i % 2 ? LogLevel::Warning : LogLevel::Info) << c.what;
        }
        EXPECT_EQ(n, c.expectKept) << c.what;
    }
}

TEST(LogCapture, MixedLengthsWrapWithoutLosingOrderOrText) {
    LogCapture capture;
    // Six lengths in turn add up to about 41,000 bytes a round, and 30000 lines make 5000 rounds,
    // so the rings wrap many times at uneven places.
    const size_t lengths[] = {3, 900, 17, 40000, 1, 250};
    const size_t total = 30000;
    for (size_t i = 0; i < total; ++i) capture.add(LogLevel::Info, lineText(i, lengths[i % 6]));
    ASSERT_GT(capture.dropped(), 0u);
    for (size_t k = 0; k < capture.size(); ++k) {
        const size_t i = capture.dropped() + k;
        ASSERT_EQ(capture[k].text, lineText(i, lengths[i % 6])) << "line " << i;
    }
    EXPECT_EQ(capture.back().text, lineText(total - 1, lengths[(total - 1) % 6]));
}

TEST(LogCapture, WritesAfterTheFirstAllocateNothing) {
    LogCapture capture;
    // The first write may allocate, so it stays outside the counted part.
    capture.add(LogLevel::Info, "first");
    const std::string line = lineText(7, 300);
    const long allocations = gh::test::AllocationCounter::during([&] {
        // Three times the line ring's size, so the count also covers writes that push old lines
        // out.
        for (size_t i = 0; i < 3 * LogCapture::MaxLines; ++i) capture.add(LogLevel::Info, line);
    });
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(capture.back().text, line);
}
