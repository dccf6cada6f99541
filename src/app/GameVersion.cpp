#include "app/GameVersion.h"

namespace gh {

// Defined for this file alone, so a new version rebuilds one file.
const char* gameVersion() { return GH_VERSION; }

}  // namespace gh
