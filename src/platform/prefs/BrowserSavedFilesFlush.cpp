// In a web page the saved-progress folder is memory copied to IndexedDB: the page's own script
// (Module.flushSaves) copies it, one copy at a time, again when more was written meanwhile.
#include <emscripten.h>

#include "platform/prefs/SavedFilesFlush.h"

namespace gh {

void flushSavedFiles() {
    EM_ASM(if (Module.flushSaves) Module.flushSaves(););
}

}  // namespace gh
