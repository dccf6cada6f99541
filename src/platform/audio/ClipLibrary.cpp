/*
 * Builds a fixed table of sound clips: the constructor adds an entry for each effect and music
 * track, holding a name, a length and a function that makes the samples. Lengths come from
 * constants or from a track's chords and tempo, so no samples are made until an entry is rendered.
 * The table does not change after construction, so an index from find stays good for the library's
 * life.
 */
#include "platform/audio/ClipLibrary.h"

#include <string>

#include "platform/audio/MusicTrack.h"
#include "platform/audio/SoundEffects.h"

namespace gh {

namespace {

// One track per screen: an easy-going menu, a driving level loop, a short fanfare on
// completing a level and a falling cadence on failing one.
MusicTrack menuTrack() {
    MusicTrack t;
    t.bpm = 112.0f;
    t.chords = {{{60, 64, 67}}, {{55, 59, 62}}, {{57, 60, 64}}, {{53, 57, 60}}};  // C G Am F
    t.beat = MusicTrack::Beat::Gentle;
    t.seed = 101;
    return t;
}

MusicTrack levelTrack() {
    MusicTrack t;
    t.bpm = 140.0f;
    t.chords = {{{57, 60, 64}}, {{53, 57, 60}}, {{60, 64, 67}}, {{55, 59, 62}}};  // Am F C G
    t.beat = MusicTrack::Beat::Drive;
    t.seed = 202;
    return t;
}

MusicTrack completeTrack() {
    MusicTrack t;
    // Four chords of two beats at 128 a minute last 3.75 seconds; the tail brings the clip to
    // 5.25.
    t.bpm = 128.0f;
    t.beatsPerChord = 2;
    t.chords = {{{60, 64, 67}}, {{65, 69, 72}}, {{67, 71, 74}}, {{72, 76, 79}}};  // C F G C
    t.beat = MusicTrack::Beat::Gentle;
    t.loop = false;
    t.tailSeconds = 1.5f;
    t.seed = 303;
    return t;
}

MusicTrack failTrack() {
    MusicTrack t;
    t.bpm = 84.0f;
    t.beatsPerChord = 2;
    t.chords = {{{57, 60, 64}}, {{55, 59, 62}}, {{53, 57, 60}}, {{52, 56, 59}}};  // Am G F E
    t.beat = MusicTrack::Beat::None;
    t.loop = false;
    t.tailSeconds = 2.0f;
    t.seed = 404;
    return t;
}

}  // namespace

ClipLibrary::ClipLibrary() {
    entries_.push_back({ButtonSound, float(SoundEffects::ClickSeconds), [] { return SoundEffects::click(); }});
    entries_.push_back({Crash1, float(SoundEffects::CrashSeconds), [] { return SoundEffects::crash(0); }});
    entries_.push_back({Crash2, float(SoundEffects::CrashSeconds), [] { return SoundEffects::crash(1); }});
    entries_.push_back({Kill, float(SoundEffects::KillSeconds), [] { return SoundEffects::kill(); }});
    entries_.push_back({PickUp, float(SoundEffects::PickUpSeconds), [] { return SoundEffects::pickUp(); }});
    // Names count from 1 and bands from 0, so band 0 is "engine1". Each function captures its band
    // by value, since it runs after the loop has ended.
    for (int band = 0; band < SoundEffects::EngineBands; ++band)
        entries_.push_back({EnginePrefix + std::to_string(band + 1), float(SoundEffects::EngineSeconds),
                            [band] { return SoundEffects::engine(band); }});
    // The list is a temporary, so each function keeps its own copy of the track to render later.
    for (const auto& [name, track] : {std::pair{MenuMusic, menuTrack()}, std::pair{LevelMusic, levelTrack()},
                                      std::pair{CompleteMusic, completeTrack()}, std::pair{FailMusic, failTrack()}})
        entries_.push_back({name, float(track.length()), [track = track] { return track.render(); }});
}

int ClipLibrary::find(std::string_view name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return int(i);
    return -1;
}

}  // namespace gh
