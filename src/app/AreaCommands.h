#pragma once
// Each area of the engine adds its script commands.
#include "platform/render/GlApi.h"

namespace gh {

class ScriptRunner;

// Every area's commands, for the headless and the windowed loop; a headless run's screenshots are
// drawn on the GL given.
void addAllCommands(ScriptRunner& runner, GlApi screenshots);

void addCoreCommands(ScriptRunner& runner);
void addPrefsCommands(ScriptRunner& runner);
void addUiCommands(ScriptRunner& runner);      // click, back, expect text, expect fill
void addAudioCommands(ScriptRunner& runner);   // expect sound
void addDeviceCommands(ScriptRunner& runner);  // expect url
void addAdsCommands(ScriptRunner& runner);     // expect ad
void addVehicleCommands(ScriptRunner& runner); // drive, brake, expect speed, expect behind, expect dent
void addSceneCommands(ScriptRunner& runner);   // spawn, place, expect count|anim|distance|timescale
void addAutopilotCommands(ScriptRunner& runner); // autopilot

}  // namespace gh
