#pragma once
// The game's version, as the build names it; a recording keeps the one it was made by.

namespace gh {

const char* gameVersion();

}  // namespace gh
