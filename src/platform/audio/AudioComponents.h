#pragma once
// Registers the audio components for scene files and scripts.

namespace gh {

class ComponentRegistry;

void registerAudioComponents(ComponentRegistry& registry);

}  // namespace gh
