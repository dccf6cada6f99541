#pragma once
// Text from a player's file shown on the terminal: bytes that are not printable (control
// characters, stray bytes that are no UTF-8) as escapes, so a line cannot move the cursor,
// recolour the terminal or hide what follows, and a line of megabytes is cut to a readable length.
#include <cstddef>
#include <string>
#include <string_view>

namespace gh {

// Cut after `limit` characters, saying how many bytes were left out.
std::string printableText(std::string_view text, size_t limit = 160);

}  // namespace gh
