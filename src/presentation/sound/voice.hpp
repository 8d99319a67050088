#pragma once
// One note or one noise gesture, described as a plain record and rendered into a buffer.
// Sound effects and music are built entirely from these two.
#include <array>
#include <cstddef>
#include <cstdint>

#include "presentation/sound/envelope.hpp"
#include "presentation/sound/filters.hpp"
#include "presentation/sound/noise_source.hpp"
#include "presentation/sound/oscillator.hpp"
#include "presentation/sound/stereo_buffer.hpp"

namespace marblix {

struct ToneParams {
    Waveform wave = Waveform::Sine;
    float frequency = 440.0f;   // Hz at the start
    float frequencyEnd = 0.0f;  // glide target in Hz; 0 keeps the pitch
    float glideTime = 0.0f;     // seconds of the (exponential) glide; 0 = the whole note
    float gate = 0.1f;          // seconds held; the release follows
    Adsr envelope{};
    float gain = 0.5f;
    float pan = 0.0f;           // -1 left .. +1 right
    float panSweep = 0.0f;      // added to `pan` over the note
    float fmRatio = 0.0f;       // phase-modulator frequency / note frequency; 0 = no FM
    float fmIndex = 0.0f;       // modulation depth (radians) at the start
    float fmDecay = 0.0f;       // seconds for the depth to fall to 37 %; 0 = constant
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // semitones
    int unison = 1;             // detuned copies (1..4), spread across the stereo field
    float detuneCents = 0.0f;   // outermost copies are this far off pitch
    float spread = 0.0f;        // stereo spread of the copies, 0..1
    float lowpass = 0.0f;       // Hz, 12 dB/octave smoothing; 0 = off
    std::uint32_t seed = 1;     // start phases of the copies

    friend bool operator==(const ToneParams&, const ToneParams&) = default;
};

struct NoiseParams {
    float gate = 0.1f;
    Adsr envelope{};
    float gain = 0.5f;
    float pan = 0.0f;
    float panSweep = 0.0f;
    FilterMode mode = FilterMode::Bandpass;
    float cutoff = 1000.0f;  // Hz at the start
    float cutoffEnd = 0.0f;  // sweep target in Hz; 0 keeps the cutoff
    float sweepTime = 0.0f;  // seconds of the sweep; 0 = the whole gesture
    float q = 0.707f;
    float width = 0.0f;  // 0 = same noise in both channels, 1 = independent (wide)
    std::uint32_t seed = 1;
};

// A note rendered a block at a time, so a long note can be heard while the rest of it is still to
// come (music is made in slices). Blocks follow one another exactly as in one go.
class ToneVoice {
public:
    static constexpr std::size_t BLOCK = 32;
    static constexpr int MAX_UNISON = 4;

    explicit ToneVoice(const ToneParams& params);
    std::size_t Frames() const { return frames_; }  // gate + release
    // The next block (at most BLOCK frames, written over `left`/`right`); 0 once the note is over.
    std::size_t NextBlock(float* left, float* right);

private:
    using Block = std::array<float, BLOCK>;
    void UpdatePan(float progress);

    ToneParams params_;
    EnvelopeGenerator env_;
    std::size_t frames_;
    std::size_t voices_;
    std::size_t done_ = 0;
    std::array<Oscillator, MAX_UNISON> osc_{};
    std::array<Oscillator, MAX_UNISON> mod_{};
    std::array<float, MAX_UNISON> detune_{};
    std::array<float, MAX_UNISON> panOffset_{};
    std::array<float, MAX_UNISON> gl_{}, gr_{};
    std::array<OnePole, 4> lp_{};
    Block freqs_{}, fmDepth_{}, gains_{};
    float voiceGain_;
    float glideStep_;
    std::size_t glideEnd_;
    bool fm_;
    float fmStep_;
    float vibScale_;
    float vibDt_;
    bool filtered_;
    bool moving_;
    float freq_;
    float fmIndex_;
    float vibPhase_ = 0.0f;
};

// A noise gesture, block by block like ToneVoice.
class NoiseVoice {
public:
    static constexpr std::size_t BLOCK = ToneVoice::BLOCK;

    explicit NoiseVoice(const NoiseParams& params);
    std::size_t Frames() const { return frames_; }
    std::size_t NextBlock(float* left, float* right);

private:
    NoiseParams params_;
    EnvelopeGenerator env_;
    std::size_t frames_;
    std::size_t done_ = 0;
    NoiseSource noiseL_, noiseR_;
    StateVariableFilter filterL_, filterR_;
    double sweepFrames_;
    float stepRatio_;
    float width_;
    float cutoff_;
    float gl_ = 1.0f, gr_ = 1.0f;
};

// Both render from `startSeconds` (or a start frame) for gate + release, adding into `out`.
void AddTone(StereoBuffer& out, double startSeconds, const ToneParams& params_);
void AddNoise(StereoBuffer& out, double startSeconds, const NoiseParams& params_);
void AddToneAt(StereoBuffer& out, std::size_t startFrame, const ToneParams& params_);
void AddNoiseAt(StereoBuffer& out, std::size_t startFrame, const NoiseParams& params_);

// Frame at which a note starting at `seconds` begins.
std::size_t StartFrame(double seconds);

// Equal-tempered pitch: MIDI note 69 is A4 = 440 Hz.
float NoteHz(float midiNote);

}  // namespace marblix
