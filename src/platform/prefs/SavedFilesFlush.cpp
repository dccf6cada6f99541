#include "platform/prefs/SavedFilesFlush.h"

namespace gh {

void flushSavedFiles() {}

}  // namespace gh
