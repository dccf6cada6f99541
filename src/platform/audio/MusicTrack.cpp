/*
 * Renders a track by laying held chord notes, a bass line, an optional arpeggio and drums over one
 * another in a single synthesiser. render starts chord i at i times the chord length and passes
 * that start to the play functions, which count beats from 0 again for each chord.
 */
#include "platform/audio/MusicTrack.h"

#include <cstddef>

#include "platform/audio/Synth.h"

namespace gh {

namespace {

void playDrums(Synth& s, MusicTrack::Beat beat, double t0, int beats, double beatSec) {
    for (int b = 0; b < beats; ++b) {
        const double t = t0 + b * beatSec;
        switch (beat) {
            case MusicTrack::Beat::None: return;
            case MusicTrack::Beat::Gentle:
                if (b % 2 == 0) s.kick(t, 0.55f);
                // Needs four beats a chord: with two, b stops at 1 and only the kick and the hats
                // play.
                if (b % 4 == 3) s.snare(t, 0.25f);
                s.hat(t + beatSec / 2, 0.08f);
                break;
            case MusicTrack::Beat::Drive:
                s.kick(t, 0.6f);
                if (b % 2 == 1) s.snare(t, 0.35f);
                s.hat(t + beatSec / 2, 0.1f);
                s.hat(t + beatSec / 4, 0.04f);
                s.hat(t + 3 * beatSec / 4, 0.04f);
                break;
        }
    }
}

void playBass(Synth& s, MusicTrack::Beat beat, int root, double t0, int beats, double beatSec) {
    const Synth::Envelope pluck{0.005f, 0.15f, 0.5f, 0.05f};
    if (beat == MusicTrack::Beat::Drive) {
        // Root 57 alternates between notes 33 and 45.
        for (int e = 0; e < beats * 2; ++e)  // eighth notes, jumping the octave on the off-beat
            s.note(t0 + e * beatSec / 2, beatSec / 2 * 0.8, Synth::midiToHz(root - 24 + (e % 2) * 12),
                   Synth::Wave::Saw, 0.22f, pluck);
        return;
    }
    // Two octaves below the root, with the fifth on the third beat: root 60 plays 36, 36, 43, 36.
    for (int b = 0; b < beats; ++b)
        s.note(t0 + b * beatSec, beatSec * 0.9, Synth::midiToHz(root - 24 + (b % 4 == 2 ? 7 : 0)),
               Synth::Wave::Triangle, 0.3f, pluck);
}

void playArpeggio(Synth& s, const std::array<int, 3>& chord, double t0, int beats, double beatSec) {
    const Synth::Envelope blip{0.003f, 0.08f, 0.2f, 0.06f};
    const int pattern[4] = {0, 1, 2, 1};
    // Up and back down the chord, an octave higher: 60, 64, 67 plays 72, 76, 79, 76.
    for (int e = 0; e < beats * 2; ++e)
        s.note(t0 + e * beatSec / 2, beatSec / 2 * 0.6, Synth::midiToHz(chord[std::size_t(pattern[e % 4])] + 12),
               Synth::Wave::Square, 0.05f, blip);
}

}  // namespace

AudioClip MusicTrack::render() const {
    Synth s(length(), loop, seed);
    const double beatSec = 60.0 / bpm;
    const double chordSec = chordSeconds();
    const Synth::Envelope pad{0.04f, 0.3f, 0.6f, 0.25f};
    for (std::size_t i = 0; i < chords.size(); ++i) {
        const double t0 = double(i) * chordSec;
        // Two beats at 84 a minute with a 2 second tail hold the last chord for 1.43 + 1.2 = 2.63
        // seconds, leaving 0.8 for its release.
        const bool last = i + 1 == chords.size();
        // A one-off lets its last chord ring out through the tail.
        const double held = last && !loop ? chordSec + tailSeconds * 0.6 : chordSec;
        for (int n : chords[i]) s.note(t0, held, Synth::midiToHz(n), Synth::Wave::Triangle, 0.09f, pad);
        playBass(s, beat, chords[i][0], t0, beatsPerChord, beatSec);
        if (arpeggio) playArpeggio(s, chords[i], t0, beatsPerChord, beatSec);
        playDrums(s, beat, t0, beatsPerChord, beatSec);
    }
    return s.finish(level);
}

}  // namespace gh
