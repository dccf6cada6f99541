#pragma once
// The game's sound clips by name: their lengths at once, their samples rendered on request.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace gh {

class ClipLibrary {
public:
    static constexpr const char* ButtonSound = "buttonsound";
    static constexpr const char* Crash1 = "crash1";
    static constexpr const char* Crash2 = "crash2";
    static constexpr const char* Kill = "kill";
    static constexpr const char* PickUp = "pickup";
    // "engine1" (lowest) to "engine4": the motor's loops, see SoundEffects::engine.
    static constexpr const char* EnginePrefix = "engine";
    static constexpr const char* MenuMusic = "music_menu";
    static constexpr const char* LevelMusic = "music_level";
    static constexpr const char* CompleteMusic = "music_complete";
    static constexpr const char* FailMusic = "music_fail";

    ClipLibrary();

    // -1 when there is no clip of that name.
    int find(std::string_view name) const;
    int size() const { return int(entries_.size()); }
    const std::string& name(int index) const { return entries_[size_t(index)].name; }
    float length(int index) const { return entries_[size_t(index)].length; }
    AudioClip render(int index) const { return entries_[size_t(index)].make(); }

private:
    struct Entry {
        std::string name;
        float length;
        std::function<AudioClip()> make;
    };
    std::vector<Entry> entries_;
};

}  // namespace gh
