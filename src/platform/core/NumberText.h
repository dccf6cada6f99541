#pragma once
// Numbers as the log and the scripts write them: the shortest text that reads back as the same
// number ("0.1", "100", "1e+20"), as std::to_chars writes it.
#include <string>

namespace gh {

std::string shortestText(float v);
std::string shortestText(double v);

// The same text worked out with printf, for libraries without floating-point to_chars (the
// browser build's): the fewest significant digits that read back as v, in
// fixed or scientific form, whichever is shorter (fixed when equal). single: v is a float.
std::string shortestTextByPrecision(double v, bool single);

}  // namespace gh
