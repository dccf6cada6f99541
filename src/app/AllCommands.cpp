/*
 * Fills one script runner with the commands of each area in turn.
 */
#include "app/AreaCommands.h"
#include "app/RenderCommands.h"

namespace gh {

void addAllCommands(ScriptRunner& runner, GlApi screenshots) {
    addCoreCommands(runner);
    addPrefsCommands(runner);
    addAudioCommands(runner);
    addDeviceCommands(runner);
    addAdsCommands(runner);
    // Alone among the groups, this one also needs the GL API passed in.
    addRenderCommands(runner, screenshots);
    addUiCommands(runner);
    addVehicleCommands(runner);
    addSceneCommands(runner);
    addAutopilotCommands(runner);
}

}  // namespace gh
