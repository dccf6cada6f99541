#pragma once
// Decides whether a text is a web address the game may hand to the system to open.
#include <string>
#include <string_view>

namespace gh {

class WebAddress {
public:
    static constexpr size_t MaxLength = 2048;

    // True for an http or https address with a host and only printable ASCII, spaces excluded;
    // otherwise false with the reason.
    static bool check(std::string_view address, std::string& reason);
    // The address fit for a log line: control characters shown as '?', cut at MaxLength.
    static std::string printable(std::string_view address);
};

}  // namespace gh
