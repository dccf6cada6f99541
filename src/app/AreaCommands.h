#pragma once
// Each area of the engine adds its script commands.

namespace gh {

class ScriptRunner;

// Every area's commands, for the headless and the windowed loop.
void addAllCommands(ScriptRunner& runner);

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
