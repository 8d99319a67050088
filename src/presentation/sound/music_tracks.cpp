/*
 * Composes two loops by giving timed notes to a ScoreWriter, one instrument group after another.
 * Each writer function works out its beat and bar in seconds, places notes from chord tables and
 * step patterns, and closes each group with EndPart, which sets the levels for the notes added
 * since the previous one. Finish then adds the room and echo settings. The public functions build
 * their score on the first call and return a reference to the same object from then on, so a
 * player may hold on to it.
 */
#include "presentation/sound/music_tracks.hpp"

#include <array>
#include <cstdint>
#include <vector>

#include "presentation/sound/voice.hpp"

namespace marblix {
namespace {

// The notes run from low to high, and the arpeggios pick them by index. The root is kept apart
// because the lowest pad note need not be the root: the G chord has 47 at the bottom and 43 in the
// bass.
struct Chord {
    std::array<float, 4> notes;  // MIDI, pad voicing
    float root;                  // MIDI, bass
};

// One line of a melody: bar, beat within the bar, MIDI note.
struct MelodyNote {
    // Counted from 0, as is the beat.
    int bar;
    float beat;
    float note;
};

// Divides before multiplying, so a tempo that left a remainder would lose part of a frame on every
// beat and the loop would drift from the note times, which are in seconds. At 75 beats a minute a
// beat is 0.8 s, and 4 bars of 4 beats make 12.8 s.
std::size_t LoopFrames(int bpm, int bars) {
    // Both tempos give a whole number of frames per beat, so the loop length is exact.
    return static_cast<std::size_t>(SAMPLE_RATE) * 60 / static_cast<std::size_t>(bpm) * 4 *
           static_cast<std::size_t>(bars);
}

// A note's unison phases follow from its pitch, so a tone shared by two chords renders once.
void AddPadChord(ScoreWriter& score, double at, double length, const Chord& chord, float attack, float release,
                 float cutoff, float gain) {
    // All four notes start together and share everything but pitch and seed. The release comes
    // after the gate, so a chord held for its full bar fades out under the next one.
    for (std::size_t i = 0; i < chord.notes.size(); ++i) {
        score.Tone(at, {.wave = Waveform::Saw,
                        .frequency = NoteHz(chord.notes[i]),
                        .gate = static_cast<float>(length),
                        .envelope = {.attack = attack, .decay = 1.0f, .sustain = 0.8f, .release = release},
                        .gain = gain,
                        .unison = 2,
                        .detuneCents = 9.0f,
                        .spread = 0.6f,
                        .lowpass = cutoff,
                        .seed = static_cast<std::uint32_t>(chord.notes[i])});
    }
}

// Every time but the attack scales with decay. A decay of 0.9 gives a gate of 0.36 s and a release
// of 0.27 s, so the note lasts 0.63 s however far away the next one is.
ToneParams ElectricPiano(float note, float decay, float gain, float pan) {
    return ToneParams{.frequency = NoteHz(note),
                      .gate = decay * 0.4f,
                      .envelope = {.attack = 0.004f, .decay = decay, .sustain = 0.0f, .release = decay * 0.3f},
                      .gain = gain,
                      .pan = pan,
                      .fmRatio = 1.0f,
                      .fmIndex = 1.1f,
                      .fmDecay = decay * 0.3f};
}

// Length follows decay: 0.05 gives a 0.02 s gate and a 0.025 s release, 45 ms in all. Callers pass
// a different seed for each hit, so the noise is not the same burst repeated.
void AddHat(ScoreWriter& score, double at, float decay, float gain, std::uint32_t seed) {
    score.Noise(at, {.gate = decay * 0.4f,
                     .envelope = {.attack = 0.0008f, .decay = decay, .sustain = 0.0f, .release = decay * 0.5f},
                     .gain = gain,
                     .pan = 0.25f,
                     .mode = FilterMode::Highpass,
                     .cutoff = 7500.0f,
                     .width = 0.5f,
                     .seed = seed});
}

// The pitch drops from 150 to 48 Hz while the note sounds. Gate and release end it after 0.13 s,
// so the 0.28 s decay is cut short by the release.
void AddKick(ScoreWriter& score, double at, float gain) {
    score.Tone(at, {.frequency = 150.0f,
                    .frequencyEnd = 48.0f,
                    .glideTime = 0.07f,
                    .gate = 0.05f,
                    .envelope = {.attack = 0.001f, .decay = 0.28f, .sustain = 0.0f, .release = 0.08f},
                    .gain = gain});
}

void AddMelody(ScoreWriter& score, double beatSeconds, const std::vector<MelodyNote>& line, float decay, float gain) {
    for (const auto& n : line) {
        // Bar 1, beat 3 at 0.8 s a beat is beat 7 of the loop, or 5.6 s.
        score.Tone((static_cast<double>(n.bar) * 4 + n.beat) * beatSeconds, ElectricPiano(n.note, decay, gain, 0.0f));
    }
}

MusicScore WriteHomeMusic() {
    constexpr int bpm = 75;
    constexpr int bars = 4;
    constexpr double beat = 60.0 / bpm;
    constexpr double bar = 4 * beat;
    const std::array<Chord, bars> chords{{
        {{53, 57, 60, 64}, 41},  // Fmaj7
        {{50, 53, 57, 60}, 38},  // Dm7
        {{46, 50, 53, 57}, 34},  // Bbmaj7
        {{48, 52, 55, 62}, 36},  // Cadd9
    }};
    ScoreWriter score(LoopFrames(bpm, bars));

    for (int i = 0; i < bars; ++i) {
        // Each chord lasts 3.2 s plus a 1.1 s release. The last starts at 9.6 s and ends at 13.9
        // s, so its final 1.1 s sounds over the start of the loop.
        AddPadChord(score, i * bar, bar, chords[static_cast<std::size_t>(i)], 0.9f, 1.1f, 900.0f, 0.12f);
    }
    score.EndPart({.dry = 1.0f, .reverb = 0.35f, .echo = 0.0f});

    for (int i = 0; i < bars; ++i) {
        // The gate stops 0.3 s before the bar line and the release takes 0.4 s, so neighbouring
        // bass notes overlap by just 0.1 s.
        score.Tone(i * bar, {.wave = Waveform::Triangle,
                             .frequency = NoteHz(chords[static_cast<std::size_t>(i)].root),
                             .gate = static_cast<float>(bar - 0.3),
                             .envelope = {.attack = 0.05f, .decay = 0.8f, .sustain = 0.7f, .release = 0.4f},
                             .gain = 0.2f,
                             .lowpass = 400.0f});
    }
    // The bass is sent to neither effect, so its low notes leave no tail in them.
    score.EndPart({.dry = 1.0f, .reverb = 0.0f, .echo = 0.0f});

    // Indices 0 to 3 are the chord's notes an octave up, and 4 is its lowest note two octaves up.
    // The first chord gives 65, 69, 72, 76, 77, 76, 72, 69. Index 4 is not always the highest: in
    // the last chord it is 72, below the 74 of index 3.
    constexpr std::array<int, 8> arpPattern{0, 1, 2, 3, 4, 3, 2, 1};
    for (int i = 0; i < bars; ++i) {
        const Chord& c = chords[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k < arpPattern.size(); ++k) {
            const int idx = arpPattern[k];
            const float note = idx < 4 ? c.notes[static_cast<std::size_t>(idx)] + 12 : c.notes[0] + 24;
            // Eight steps of half a beat, 0.4 s each, fill the 3.2 s bar. The notes last 0.63 s,
            // so they overlap, alternating left and right.
            score.Tone(i * bar + static_cast<double>(k) * beat / 2,
                       ElectricPiano(note, 0.9f, 0.14f, k % 2 == 0 ? -0.3f : 0.3f));
        }
    }
    score.EndPart({.dry = 1.0f, .reverb = 0.3f, .echo = 0.3f});

    // Light percussion: a soft kick on the bar, a shaker on the off-beats.
    for (int i = 0; i < bars; ++i) {
        AddKick(score, i * bar, 0.3f);
        for (int k = 0; k < 4; ++k) {
            // The hits fall 0.4, 1.2, 2.0 and 2.8 s into the bar, and the seeds run from 300 to
            // 315 without a repeat.
            AddHat(score, i * bar + (k + 0.5) * beat, 0.05f, 0.05f, 300u + static_cast<std::uint32_t>(i * 4 + k));
        }
    }
    score.EndPart({.dry = 1.0f, .reverb = 0.15f, .echo = 0.0f});

    AddMelody(score, beat,
              {
                  {0, 0.0f, 81},
                  {0, 2.0f, 84},  // A5 C6
                  {1, 0.0f, 86},
                  {1, 2.0f, 84},
                  {1, 3.0f, 81},  // D6 C6 A5
                  {2, 0.0f, 77},
                  {2, 2.0f, 81},  // F5 A5
                  {3, 0.0f, 79},
                  {3, 2.0f, 76},  // G5 E5, leading back to F
              },
              1.6f, 0.12f);
    score.EndPart({.dry = 1.0f, .reverb = 0.45f, .echo = 0.25f});

    // Three quarters of a beat is 0.6 s, one and a half arpeggio steps, so the first echo of a
    // step falls midway between two later ones.
    return score.Finish(0.84f, static_cast<float>(beat * 0.75), 0.35f);
}

MusicScore WritePlayMusic() {
    constexpr int bpm = 120;
    constexpr int bars = 8;
    constexpr double beat = 60.0 / bpm;
    constexpr double bar = 4 * beat;
    const std::array<Chord, bars> chords{{
        {{48, 52, 55, 60}, 36},  // C
        {{47, 50, 55, 59}, 43},  // G
        {{48, 52, 57, 60}, 45},  // Am
        {{48, 53, 57, 60}, 41},  // F
        {{48, 52, 55, 60}, 36},  // C
        {{47, 50, 55, 59}, 43},  // G
        {{48, 53, 57, 60}, 41},  // F
        {{47, 50, 55, 62}, 43},  // G, turning back to C
    }};
    ScoreWriter score(LoopFrames(bpm, bars));

    for (int i = 0; i < bars; ++i) {
        // Chords change every 2 s here, so attack and release are shorter than in the calm loop;
        // each chord overlaps the next by 0.6 s.
        AddPadChord(score, i * bar, bar, chords[static_cast<std::size_t>(i)], 0.25f, 0.6f, 1200.0f, 0.07f);
    }
    score.EndPart({.dry = 1.0f, .reverb = 0.3f, .echo = 0.0f});

    // The arpeggio changes its figure in the second half, where the melody comes in.
    constexpr std::array<int, 16> arpA{0, 1, 2, 3, 4, 3, 2, 1, 0, 2, 1, 3, 2, 4, 3, 1};
    constexpr std::array<int, 16> arpB{0, 2, 4, 2, 3, 1, 4, 2, 0, 2, 4, 3, 4, 2, 3, 1};
    for (int i = 0; i < bars; ++i) {
        const Chord& c = chords[static_cast<std::size_t>(i)];
        // Bars 0 to 3 use the first figure and bars 4 to 7 the second.
        const auto& arp = i < bars / 2 ? arpA : arpB;
        for (std::size_t k = 0; k < arp.size(); ++k) {
            const int idx = arp[k];
            // In all but the last chord the top note is an octave above the lowest, so indices 3
            // and 4 give the same pitch. In the last one they are 74 and 71.
            const float note = idx < 4 ? c.notes[static_cast<std::size_t>(idx)] + 12 : c.notes[0] + 24;
            // Sixteen steps of 0.125 s fill the 2 s bar; each note lasts 0.16 s and runs slightly
            // into the next.
            score.Tone(i * bar + static_cast<double>(k) * beat / 4,
                       {.frequency = NoteHz(note),
                        .gate = 0.08f,
                        .envelope = {.attack = 0.002f, .decay = 0.25f, .sustain = 0.0f, .release = 0.08f},
                        .gain = 0.1f,
                        .pan = k % 2 == 0 ? -0.35f : 0.35f,
                        .fmRatio = 2.0f,
                        .fmIndex = 1.5f,
                        .fmDecay = 0.06f});
        }
    }
    score.EndPart({.dry = 1.0f, .reverb = 0.2f, .echo = 0.25f});

    // Because a negative value means a rest, this table cannot hold a note below the root. Over a
    // root of 36 it plays 36, rest, 36, 48, 36, rest, 43, 48.
    constexpr std::array<int, 8> bassSteps{0, -1, 0, 12, 0, -1, 7, 12};  // semitones over the root; -1 rests
    for (int i = 0; i < bars; ++i) {
        const float root = chords[static_cast<std::size_t>(i)].root;
        for (std::size_t k = 0; k < bassSteps.size(); ++k) {
            if (bassSteps[k] < 0) continue;
            // Steps are 0.25 s apart and notes last 0.2 s, so the bass leaves a short gap after
            // each one.
            score.Tone(i * bar + static_cast<double>(k) * beat / 2,
                       {.wave = Waveform::Triangle,
                        .frequency = NoteHz(root + static_cast<float>(bassSteps[k])),
                        .gate = 0.15f,
                        .envelope = {.attack = 0.003f, .decay = 0.22f, .sustain = 0.3f, .release = 0.05f},
                        .gain = 0.28f,
                        .lowpass = 800.0f});
        }
    }
    score.EndPart({.dry = 1.0f, .reverb = 0.0f, .echo = 0.0f});

    // Drums: kick on one and three, a soft clap on two and four, hats on the eighths.
    for (int i = 0; i < bars; ++i) {
        for (int k = 0; k < 4; ++k) {
            const double t = i * bar + k * beat;
            // Seeds move on by 4 a beat, leaving room for the clap and two hats. Beat 1 of the
            // first bar uses 704, 705 and 706, and the next beat begins at 708.
            const auto seed = 700u + static_cast<std::uint32_t>(i * 16 + k * 4);
            if (k % 2 == 0) {
                AddKick(score, t, 0.4f);
            } else {
                score.Noise(t, {.gate = 0.03f,
                                .envelope = {.attack = 0.001f, .decay = 0.14f, .sustain = 0.0f, .release = 0.06f},
                                .gain = 0.28f,
                                .mode = FilterMode::Bandpass,
                                .cutoff = 1800.0f,
                                .q = 0.8f,
                                .width = 0.3f,
                                .seed = seed});
                // A 50 ms tone falling from 220 to 180 Hz sounds under the clap's noise and gives
                // it some pitch.
                score.Tone(t, {.frequency = 220.0f,
                               .frequencyEnd = 180.0f,
                               .gate = 0.02f,
                               .envelope = {.attack = 0.001f, .decay = 0.08f, .sustain = 0.0f, .release = 0.03f},
                               .gain = 0.12f});
            }
            AddHat(score, t, 0.035f, 0.05f, seed + 1);
            // The last off-beat hat of every second bar rings for 135 ms instead of about 32,
            // which marks the end of each pair of bars.
            const bool open = (i % 2 == 1) && k == 3;
            AddHat(score, t + beat / 2, open ? 0.15f : 0.035f, 0.08f, seed + 2);
        }
    }
    score.EndPart({.dry = 1.0f, .reverb = 0.12f, .echo = 0.0f});

    // Bar 4 starts at 8 s, so the first half has no melody. Each note lasts 0.63 s, longer than a
    // 0.5 s beat, so notes a beat apart overlap. The last starts at 15 s and its dry sound ends
    // before the loop does.
    AddMelody(score, beat,
              {
                  {4, 0.0f, 76},
                  {4, 1.0f, 79},
                  {4, 2.0f, 84},
                  {4, 3.0f, 88},  // E5 G5 C6 E6
                  {5, 0.0f, 86},
                  {5, 2.0f, 83},
                  {5, 3.0f, 79},  // D6 B5 G5
                  {6, 0.0f, 81},
                  {6, 1.0f, 84},
                  {6, 2.0f, 89},
                  {6, 3.0f, 88},  // A5 C6 F6 E6
                  {7, 0.0f, 86},
                  {7, 1.0f, 83},
                  {7, 2.0f, 79},  // D6 B5 G5, back to C
              },
              0.9f, 0.13f);
    score.EndPart({.dry = 1.0f, .reverb = 0.35f, .echo = 0.3f});

    // The echo comes after 0.375 s, exactly three arpeggio steps, so the first repeat of each step
    // lands on a later one.
    return score.Finish(0.8f, static_cast<float>(beat * 0.75), 0.3f);
}

}  // namespace

const MusicScore& HomeMusic() {
    // Built on the first call; the language makes other threads calling at that moment wait until
    // it is complete.
    static const MusicScore score = WriteHomeMusic();
    return score;
}

const MusicScore& PlayMusic() {
    static const MusicScore score = WritePlayMusic();
    return score;
}

}  // namespace marblix
