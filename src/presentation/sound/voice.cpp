/*
 * Turns note and noise records into samples, one block of at most 32 frames at a time. A tone
 * block is built in stages: envelope gains, pitch and modulation depth per frame, then the unison
 * oscillators summed, filtered and scaled by the gains. A noise block runs frame by frame through
 * a filter per channel, with cutoff and pan updated at intervals. The Add functions convert
 * seconds to a start frame and pull blocks from a fresh voice until it returns 0, so a voice
 * object plays once and its blocks must be taken in order.
 */
#include "presentation/sound/voice.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "presentation/sound/noise_source.hpp"

namespace marblix {
namespace {

constexpr std::size_t CONTROL_STEP = 32;  // frames between updates of slow parameters
constexpr std::size_t BLOCK = ToneVoice::BLOCK;

// Per-frame multiplier that takes `from` to `to` in `frames` frames.
float GlideRatio(float from, float to, double frames) {
    // A ratio needs two positive ends and at least one frame to cross; otherwise the value holds
    // still. From 440 to 880 in 100 frames gives 2^(1/100), about 1.00696 per frame.
    if (from <= 0.0f || to <= 0.0f || frames < 1.0) return 1.0f;
    return static_cast<float>(std::pow(static_cast<double>(to) / from, 1.0 / frames));
}

using Block = std::array<float, BLOCK>;

// One oscillator (with its phase modulator) through a block, added into the block's channels.
template <Waveform W, bool FM>
void RunVoiceAs(Oscillator& osc, Oscillator& mod, float detune, float fmRatio, float gl, float gr, std::size_t n,
                const Block& freqs, const Block& fmDepth, Block& left, Block& right) {
    Oscillator o = osc;  // locals: their state stays in registers across the loop
    Oscillator m = mod;
    for (std::size_t i = 0; i < n; ++i) {
        const float f = freqs[i] * detune;
        float v = 0.0f;
        // Decided at compile time, so a note without modulation neither runs the second oscillator
        // nor tests for it per sample.
        if constexpr (FM) {
            v = o.Next<W>(f, fmDepth[i] * m.Next<Waveform::Sine>(f * fmRatio));
        } else {
            v = o.Next<W>(f);
        }
        left[i] += v * gl;
        right[i] += v * gr;
    }
    osc = o;
    mod = m;
}

// Picks the waveform once per block and passes it on as a template argument, which keeps the
// switch out of the sample loop.
template <bool FM>
void RunVoiceFm(Waveform w, Oscillator& osc, Oscillator& mod, float detune, float fmRatio, float gl, float gr,
                std::size_t n, const Block& freqs, const Block& fmDepth, Block& left, Block& right) {
    switch (w) {
        case Waveform::Sine:
            return RunVoiceAs<Waveform::Sine, FM>(osc, mod, detune, fmRatio, gl, gr, n, freqs, fmDepth, left, right);
        case Waveform::Triangle:
            return RunVoiceAs<Waveform::Triangle, FM>(osc, mod, detune, fmRatio, gl, gr, n, freqs, fmDepth, left,
                                                      right);
        case Waveform::Square:
            return RunVoiceAs<Waveform::Square, FM>(osc, mod, detune, fmRatio, gl, gr, n, freqs, fmDepth, left, right);
        case Waveform::Saw:
            return RunVoiceAs<Waveform::Saw, FM>(osc, mod, detune, fmRatio, gl, gr, n, freqs, fmDepth, left, right);
    }
}

void RunVoice(Waveform w, bool fm, Oscillator& osc, Oscillator& mod, float detune, float fmRatio, float gl, float gr,
              std::size_t n, const Block& freqs, const Block& fmDepth, Block& left, Block& right) {
    if (fm) {
        RunVoiceFm<true>(w, osc, mod, detune, fmRatio, gl, gr, n, freqs, fmDepth, left, right);
    } else {
        RunVoiceFm<false>(w, osc, mod, detune, fmRatio, gl, gr, n, freqs, fmDepth, left, right);
    }
}

}  // namespace

// Rounds to the nearest frame. Negative times start at 0, since converting a negative double to an
// unsigned type is undefined.
std::size_t StartFrame(double seconds) { return static_cast<std::size_t>(std::max(0.0, seconds) * SAMPLE_RATE + 0.5); }

// Twelve semitones double the frequency: note 81 gives 880 Hz, note 57 gives 220 Hz.
float NoteHz(float midiNote) { return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f); }

ToneVoice::ToneVoice(const ToneParams& params)
    : params_(params),
      env_(params.envelope, params.gate),
      frames_(env_.LengthFrames()),
      voices_(static_cast<std::size_t>(std::clamp(params.unison, 1, MAX_UNISON))) {
    NoiseSource rng(params.seed);
    for (std::size_t k = 0; k < voices_; ++k) {
        // Spaces the copies evenly from -1 to 1, so three sit at -1, 0 and 1. A lone voice takes
        // 0, which also avoids dividing by zero.
        const float pos = voices_ == 1 ? 0.0f : 2.0f * static_cast<float>(k) / static_cast<float>(voices_ - 1) - 1.0f;
        // A lone voice starts at phase 0 so it rises from silence; copies start scattered to avoid a flam.
        osc_[k] = Oscillator(params.wave, voices_ == 1 ? 0.0f : rng.NextUnit());
        // 1200 cents make an octave: at position 1 and 12 cents the factor is 2^0.01, about 1.007.
        detune_[k] = std::exp2(pos * params.detuneCents / 1200.0f);
        panOffset_[k] = pos * params.spread;
    }
    // Copies with unrelated phases add up in power rather than amplitude, so the square root keeps
    // loudness roughly level: four voices get half the gain each.
    voiceGain_ = params.gain / std::sqrt(static_cast<float>(voices_));

    const double glideFrames = params.glideTime > 0.0f ? params.glideTime * SAMPLE_RATE : static_cast<double>(frames_);
    glideStep_ = params.frequencyEnd > 0.0f ? GlideRatio(params.frequency, params.frequencyEnd, glideFrames) : 1.0f;
    glideEnd_ = static_cast<std::size_t>(glideFrames);
    fm_ = params.fmRatio > 0.0f && params.fmIndex > 0.0f;
    fmStep_ = params.fmDecay > 0.0f ? std::exp(-1.0f / (params.fmDecay * SAMPLE_RATE)) : 1.0f;
    // Linear form of 2^(depth/12), close enough for small depths: one semitone gives a swing of
    // 0.0578, against the exact 0.0595 upwards.
    vibScale_ = params.vibratoDepth * std::numbers::ln2_v<float> / 12.0f;
    vibDt_ = params.vibratoRate / SAMPLE_RATE;

    filtered_ = params.lowpass > 0.0f;
    // With the lowpass off, NextBlock never runs these filters, so the 1000 Hz is not heard.
    for (auto& f : lp_) f.SetCutoff(filtered_ ? params.lowpass : 1000.0f);

    // NextBlock rewrites freqs_ only for a moving pitch; a steady note relies on this fill for its
    // whole length.
    freqs_.fill(params.frequency);
    // Without a pan sweep these gains are the ones used for the entire note.
    UpdatePan(0.0f);
    moving_ = glideStep_ != 1.0f || vibScale_ != 0.0f;
    freq_ = params.frequency;
    fmIndex_ = params.fmIndex / (2.0f * std::numbers::pi_v<float>);  // radians -> cycles
}

void ToneVoice::UpdatePan(float progress) {
    for (std::size_t k = 0; k < voices_; ++k)
        PanGains(params_.pan + params_.panSweep * progress + panOffset_[k], gl_[k], gr_[k]);
}

// Each voice runs through the whole block, so every oscillator's state stays in registers rather
// than being reloaded after each write to the output.
std::size_t ToneVoice::NextBlock(float* left, float* right) {
    if (done_ >= frames_) return 0;
    const std::size_t n = std::min(BLOCK, frames_ - done_);
    // The envelope advances once per frame, not once per voice, so its gains are stored and
    // applied to the summed voices at the end.
    for (std::size_t i = 0; i < n; ++i) gains_[i] = env_.Next() * voiceGain_;
    if (moving_) {
        for (std::size_t i = 0; i < n; ++i) {
            // Vibrato bends only the value handed to the oscillators. freq_ itself carries just
            // the glide, so the two do not accumulate into each other.
            freqs_[i] = vibScale_ != 0.0f ? freq_ * (1.0f + vibScale_ * SineOfPhase(vibPhase_)) : freq_;
            vibPhase_ += vibDt_;
            // Counted from the start of the note, so a glide may end inside a block; from there on
            // the pitch holds.
            if (done_ + i < glideEnd_) freq_ *= glideStep_;
        }
    }
    if (fm_) {
        for (std::size_t i = 0; i < n; ++i) {
            fmDepth_[i] = fmIndex_;
            fmIndex_ *= fmStep_;
        }
        if (fmIndex_ < 1e-6f) fmIndex_ = 0.0f;  // no denormals
    }
    // The pan moves once per block, from the position at the block's first frame, as a cosine and
    // sine per voice and sample would be costly.
    if (params_.panSweep != 0.0f) UpdatePan(static_cast<float>(done_) / static_cast<float>(frames_));
    // Starts at zero because every voice adds into it.
    Block blockL{}, blockR{};
    for (std::size_t k = 0; k < voices_; ++k) {
        RunVoice(params_.wave, fm_, osc_[k], mod_[k], detune_[k], params_.fmRatio, gl_[k], gr_[k], n, freqs_, fmDepth_,
                 blockL, blockR);
    }
    if (filtered_) {
        for (std::size_t i = 0; i < n; ++i) {
            // Two one-pole stages in series give the steeper slope. Filters 0 and 1 belong to the
            // left channel, 2 and 3 to the right, because each keeps the history of its own
            // signal.
            blockL[i] = lp_[1].Lowpass(lp_[0].Lowpass(blockL[i]));
            blockR[i] = lp_[3].Lowpass(lp_[2].Lowpass(blockR[i]));
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        left[i] = blockL[i] * gains_[i];
        right[i] = blockR[i] * gains_[i];
    }
    done_ += n;
    return n;
}

// The initialisers depend on member order: frames_ comes before sweepFrames_, which comes before
// stepRatio_. The per-frame ratio is raised to the 32nd power because the cutoff moves only once
// per CONTROL_STEP. The right channel's noise gets its own seed, derived from the first.
NoiseVoice::NoiseVoice(const NoiseParams& params)
    : params_(params),
      env_(params.envelope, params.gate),
      frames_(env_.LengthFrames()),
      noiseL_(params.seed),
      noiseR_(params.seed * 2654435761u + 12345u),
      filterL_(params.cutoff, params.q),
      filterR_(params.cutoff, params.q),
      sweepFrames_(params.sweepTime > 0.0f ? params.sweepTime * SAMPLE_RATE : static_cast<double>(frames_)),
      stepRatio_(params.cutoffEnd > 0.0f ? std::pow(GlideRatio(params.cutoff, params.cutoffEnd, sweepFrames_),
                                                    static_cast<float>(CONTROL_STEP))
                                         : 1.0f),
      width_(std::clamp(params.width, 0.0f, 1.0f)),
      cutoff_(params.cutoff) {}

std::size_t NoiseVoice::NextBlock(float* left, float* right) {
    if (done_ >= frames_) return 0;
    const std::size_t n = std::min(BLOCK, frames_ - done_);
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = done_ + k;
        // Counted from the start of the gesture. As a block is also 32 frames long, the update
        // falls on the first frame of each block.
        if (i % CONTROL_STEP == 0) {
            if (stepRatio_ != 1.0f && static_cast<double>(i) < sweepFrames_) {
                // Set before the cutoff is advanced, so the first update uses the starting value.
                // A sweep of 100 frames updates at 0, 32, 64 and 96.
                filterL_.Set(cutoff_, params_.q);
                filterR_.Set(cutoff_, params_.q);
                cutoff_ *= stepRatio_;
            }
            PanGains(params_.pan + params_.panSweep * static_cast<float>(i) / static_cast<float>(frames_), gl_, gr_);
        }
        const float e = env_.Next() * params_.gain;
        const float a = noiseL_.Next();
        // At width 0 the second source is not run and the right channel gets the left's noise. At
        // 0.5 it gets an even blend of both.
        const float b = width_ > 0.0f ? noiseR_.Next() : a;
        const float l = filterL_.Process(a, params_.mode);
        const float r = filterR_.Process(a + (b - a) * width_, params_.mode);
        left[k] = l * e * gl_;
        right[k] = r * e * gr_;
    }
    done_ += n;
    return n;
}

namespace {
template <class Voice, class Params>
void AddVoice(StereoBuffer& out, std::size_t startFrame, const Params& params_) {
    Voice voice(params_);
    std::array<float, Voice::BLOCK> left{}, right{};
    // The last block can be shorter than the arrays, whose tail then still holds older samples, so
    // only n frames are added.
    for (std::size_t done = 0, n = 0; (n = voice.NextBlock(left.data(), right.data())) > 0; done += n) {
        out.AddSpan(startFrame + done, left.data(), right.data(), n);
    }
}
}  // namespace

void AddToneAt(StereoBuffer& out, std::size_t startFrame, const ToneParams& params_) {
    AddVoice<ToneVoice>(out, startFrame, params_);
}

void AddNoiseAt(StereoBuffer& out, std::size_t startFrame, const NoiseParams& params_) {
    AddVoice<NoiseVoice>(out, startFrame, params_);
}

void AddTone(StereoBuffer& out, double startSeconds, const ToneParams& params_) {
    AddToneAt(out, StartFrame(startSeconds), params_);
}

void AddNoise(StereoBuffer& out, double startSeconds, const NoiseParams& params_) {
    AddNoiseAt(out, StartFrame(startSeconds), params_);
}

}  // namespace marblix
