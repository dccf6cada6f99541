/*
 * Checks which web addresses WebAddress::check lets through, what reason it writes for the ones it
 * turns down, and how printable makes an address fit for a log line. The first two tests are
 * tables fed to check with a fresh reason string per address; the last compares printable's output
 * directly.
 */
#include <gtest/gtest.h>

#include "platform/device/WebAddress.h"

using namespace gh;

TEST(WebAddress, AcceptsHttpAndHttpsAddressesWithAHost) {
    for (const char* ok : {"https://example.com", "http://example.com/", "HTTPS://Example.com/a?b=c#d",
                           "https://play.example.com/store/apps/details?id=com.maker.game",
                           "https://user@example.com:8443/x", "http://example.com/?q=a;b|c&d=$(x)`y`'z'"}) {
        std::string why;
        EXPECT_TRUE(WebAddress::check(ok, why)) << ok << ": " << why;
    }
}

TEST(WebAddress, RefusesEverythingElseSayingWhy) {
    // The address is a std::string and not a char pointer because one case holds a NUL: it is
    // built with the explicit length 22, 20 characters of address plus the NUL and the x, which a
    // plain literal would cut off at the NUL.
    struct Case {
        std::string address;
        const char* reason;
    } cases[] = {
        {"ftp://example.com/file", "not an http or https address"},
        {"file:///etc/passwd", "not an http or https address"},
        {"javascript:alert(1)", "not an http or https address"},
        {"mailto:someone@example.com", "not an http or https address"},
        {"example.com", "not an http or https address"},
        {"", "not an http or https address"},
        {"httpx://example.com", "not an http or https address"},
        {"https:example.com", "not an http or https address"},
        {"https://", "has no host"},
        {"https:///path", "has no host"},
        {"https://user@/path", "has no host"},
        {"https://:80/", "has no host"},
        {"https://example.com/a b", "contains a space"},
        {" https://example.com", "contains a space"},
        {"https://example.com/\nrm -rf ~", "control character"},
        {std::string("https://example.com/\0x", 22), "control character"},
        {"https://ex\xc3\xa4mple.com", "non-ASCII"},
        {"https://example.com/" + std::string(WebAddress::MaxLength, 'a'), "longer than"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(WebAddress::check(c.address, why)) << c.address;
        // The reason only has to occur somewhere in the message, so its wording may grow around
        // these fragments.
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.address << " gave: " << why;
    }
}

TEST(WebAddress, PrintableFormKeepsLogLinesWhole) {
    // Newline, tab and DEL each become one question mark, so the length stays the same.
    EXPECT_EQ(WebAddress::printable("http://a/\nb\tc\x7f"), "http://a/?b?c?");
    EXPECT_EQ(WebAddress::printable(std::string(5000, 'a')).size(), WebAddress::MaxLength);
}
