/*
 * Tests an address step by step, from length through characters and scheme to host, and gives the
 * first failure as the reason.
 */
#include "platform/device/WebAddress.h"

#include <cctype>

namespace gh {

namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    // Only the text is lowered, so the prefix must be passed in lower case.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

bool printableAscii(unsigned char c) { return c > 0x20 && c < 0x7f; }

}  // namespace

bool WebAddress::check(std::string_view address, std::string& reason) {
    if (address.size() > MaxLength) {
        reason = "longer than " + std::to_string(MaxLength) + " characters";
        return false;
    }
    for (unsigned char c : address)
        if (!printableAscii(c)) {
            reason = "contains a space, a control character or a non-ASCII byte";
            return false;
        }
    size_t rest = 0;
    if (startsWithNoCase(address, "https://")) rest = 8;
    else if (startsWithNoCase(address, "http://")) rest = 7;
    else {
        reason = "not an http or https address";
        return false;
    }
    std::string_view authority = address.substr(rest, address.find_first_of("/?#", rest) - rest);
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    const std::string_view host = authority.substr(0, authority.find(':'));
    if (host.empty()) {
        reason = "has no host";
        return false;
    }
    return true;
}

std::string WebAddress::printable(std::string_view address) {
    std::string out(address.substr(0, MaxLength));
    // The cast keeps bytes above 0x7f from comparing as negative where char is signed, so they
    // pass through unchanged.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

}  // namespace gh
