/*
 * Loads a whole file after checking its kind and size, and cuts text into lines without copying.
 * The lines are views, so the text behind them must outlive them.
 */
#include "app/TextFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace gh {

namespace fs = std::filesystem;

bool TextFile::read(const std::string& path, uintmax_t maxBytes, std::string& text, std::string& why) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) return (why = "no such file"), false;
    if (fs::is_directory(status)) return (why = "it is a folder"), false;
    // Refused before opening, as a device or pipe has no size to hold against the limit.
    if (!fs::is_regular_file(status)) return (why = "it is not a regular file"), false;
    const uintmax_t size = fs::file_size(path, ec);
    if (ec) return (why = ec.message()), false;
    if (size > maxBytes)
        return (why = "it is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) +
                      " a file of this kind may hold"),
               false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return (why = "it cannot be opened"), false;
    text.assign(size_t(size), '\0');
    // Asks for no more than the size checked above, so a file that grows meanwhile stays within
    // the limit.
    in.read(text.data(), std::streamsize(size));
    text.resize(size_t(in.gcount()));  // it may have shrunk since
    if (in.bad()) return (why = "it cannot be read"), false;
    return true;
}

// A final newline adds no empty line: "a\n" gives one line, "a\n\nb" three.
bool TextFile::nextLine(std::string_view& rest, std::string_view& line) {
    if (rest.empty()) return false;
    const size_t end = rest.find('\n');
    line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
}

}  // namespace gh
