#pragma once
// Reads the text files a player hands the game (scripts, recordings) whole, within a size
// bound: a folder, a device or a file of gigabytes is refused with the reason, never read for
// ever or into all of memory. Lines end in "\n" or "\r\n".
#include <cstdint>
#include <string>
#include <string_view>

namespace gh {

class TextFile {
public:
    // False with the reason ("no such file", "it is a folder", ...) in `why`.
    static bool read(const std::string& path, uintmax_t maxBytes, std::string& text, std::string& why);
    // Takes the next line off the front of `rest`, without its line ending; false when none is left.
    static bool nextLine(std::string_view& rest, std::string_view& line);
};

}  // namespace gh
