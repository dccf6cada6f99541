#include "app/AreaCommands.h"

namespace gh {

void addAllCommands(ScriptRunner& runner) {
    addCoreCommands(runner);
    addPrefsCommands(runner);
    addAudioCommands(runner);
    addDeviceCommands(runner);
    addAdsCommands(runner);
    addUiCommands(runner);
}

}  // namespace gh
