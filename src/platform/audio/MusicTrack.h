#pragma once
// A short piece of music described by its chords and beat, rendered by the synthesiser.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace gh {

struct MusicTrack {
    enum class Beat { None, Gentle, Drive };

    float bpm = 120.0f;
    int beatsPerChord = 4;
    std::vector<std::array<int, 3>> chords;  // MIDI notes, root first
    Beat beat = Beat::Gentle;
    bool arpeggio = true;
    // A loop wraps its ringing tails round to its start; a one-off ends on its last chord held.
    bool loop = true;
    float tailSeconds = 0.0f;
    uint32_t seed = 1;
    // Of full scale: music sits under the motor and the crashes.
    float level = 0.6f;

    double chordSeconds() const { return beatsPerChord * 60.0 / bpm; }
    double length() const { return double(chords.size()) * chordSeconds() + (loop ? 0.0 : tailSeconds); }
    AudioClip render() const;
};

}  // namespace gh
