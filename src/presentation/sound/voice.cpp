#include "presentation/sound/voice.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "presentation/sound/noise_source.hpp"

namespace marblix {
namespace {

constexpr std::size_t CONTROL_STEP = 32;  // frames between updates of slow parameters
constexpr std::size_t BLOCK = CONTROL_STEP;
constexpr int MAX_UNISON = 4;

// Per-frame multiplier that takes `from` to `to` in `frames` frames.
float GlideRatio(float from, float to, double frames) {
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

template <bool FM>
void RunVoiceFm(Waveform w, Oscillator& osc, Oscillator& mod, float detune, float fmRatio, float gl, float gr,
                std::size_t n, const Block& freqs, const Block& fmDepth, Block& left, Block& right) {
    switch (w) {
        case Waveform::Sine: return RunVoiceAs<Waveform::Sine, FM>(osc, mod, detune, fmRatio, gl, gr, n, freqs, fmDepth, left, right);
        case Waveform::Triangle: return RunVoiceAs<Waveform::Triangle, FM>(osc, mod, detune, fmRatio, gl, gr, n, freqs, fmDepth, left, right);
        case Waveform::Square: return RunVoiceAs<Waveform::Square, FM>(osc, mod, detune, fmRatio, gl, gr, n, freqs, fmDepth, left, right);
        case Waveform::Saw: return RunVoiceAs<Waveform::Saw, FM>(osc, mod, detune, fmRatio, gl, gr, n, freqs, fmDepth, left, right);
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

std::size_t StartFrame(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * SAMPLE_RATE + 0.5);
}

float NoteHz(float midiNote) {
    return 440.0f * std::exp2((midiNote - 69.0f) / 12.0f);
}

void AddTone(StereoBuffer& out, double startSeconds, const ToneParams& params_) {
    EnvelopeGenerator env(params_.envelope, params_.gate);
    const std::size_t frames = env.LengthFrames();
    const std::size_t start = StartFrame(startSeconds);
    const std::size_t voices = static_cast<std::size_t>(std::clamp(params_.unison, 1, MAX_UNISON));

    NoiseSource rng(params_.seed);
    std::array<Oscillator, MAX_UNISON> osc{};
    std::array<Oscillator, MAX_UNISON> mod{};
    std::array<float, MAX_UNISON> detune{};
    std::array<float, MAX_UNISON> panOffset{};
    for (std::size_t k = 0; k < voices; ++k) {
        const float pos = voices == 1 ? 0.0f : 2.0f * static_cast<float>(k) / static_cast<float>(voices - 1) - 1.0f;
        // A lone voice starts at phase 0 so it rises from silence; copies start scattered to avoid a flam.
        osc[k] = Oscillator(params_.wave, voices == 1 ? 0.0f : rng.NextUnit());
        detune[k] = std::exp2(pos * params_.detuneCents / 1200.0f);
        panOffset[k] = pos * params_.spread;
    }
    const float voiceGain = params_.gain / std::sqrt(static_cast<float>(voices));

    const double glideFrames = params_.glideTime > 0.0f ? params_.glideTime * SAMPLE_RATE : static_cast<double>(frames);
    const float glideStep = params_.frequencyEnd > 0.0f ? GlideRatio(params_.frequency, params_.frequencyEnd, glideFrames) : 1.0f;
    const auto glideEnd = static_cast<std::size_t>(glideFrames);
    const bool fm = params_.fmRatio > 0.0f && params_.fmIndex > 0.0f;
    const float fmStep = params_.fmDecay > 0.0f ? std::exp(-1.0f / (params_.fmDecay * SAMPLE_RATE)) : 1.0f;
    const float vibScale = params_.vibratoDepth * std::numbers::ln2_v<float> / 12.0f;
    const float vibDt = params_.vibratoRate / SAMPLE_RATE;

    const bool filtered = params_.lowpass > 0.0f;
    std::array<OnePole, 4> lp{};
    for (auto& f : lp) f.SetCutoff(filtered ? params_.lowpass : 1000.0f);

    // Rendered a block at a time, each voice through the whole block, so every oscillator's
    // state stays in registers rather than being reloaded after each write to the output.
    Block freqs{}, fmDepth{}, gains{}, blockL{}, blockR{};
    freqs.fill(params_.frequency);
    std::array<float, MAX_UNISON> gl{}, gr{};
    const auto updatePan = [&](float progress) {
        for (std::size_t k = 0; k < voices; ++k) PanGains(params_.pan + params_.panSweep * progress + panOffset[k], gl[k], gr[k]);
    };
    updatePan(0.0f);
    const bool moving = glideStep != 1.0f || vibScale != 0.0f;
    float freq = params_.frequency;
    float fmIndex = params_.fmIndex / (2.0f * std::numbers::pi_v<float>);  // radians -> cycles
    float vibPhase = 0.0f;
    for (std::size_t done = 0; done < frames; done += BLOCK) {
        const std::size_t n = std::min(BLOCK, frames - done);
        for (std::size_t i = 0; i < n; ++i) gains[i] = env.Next() * voiceGain;
        if (moving) {
            for (std::size_t i = 0; i < n; ++i) {
                freqs[i] = vibScale != 0.0f ? freq * (1.0f + vibScale * SineOfPhase(vibPhase)) : freq;
                vibPhase += vibDt;
                if (done + i < glideEnd) freq *= glideStep;
            }
        }
        if (fm) {
            for (std::size_t i = 0; i < n; ++i) {
                fmDepth[i] = fmIndex;
                fmIndex *= fmStep;
            }
            if (fmIndex < 1e-6f) fmIndex = 0.0f;  // no denormals
        }
        if (params_.panSweep != 0.0f) updatePan(static_cast<float>(done) / static_cast<float>(frames));
        blockL.fill(0.0f);
        blockR.fill(0.0f);
        for (std::size_t k = 0; k < voices; ++k) {
            RunVoice(params_.wave, fm, osc[k], mod[k], detune[k], params_.fmRatio, gl[k], gr[k], n, freqs, fmDepth, blockL, blockR);
        }
        if (filtered) {
            for (std::size_t i = 0; i < n; ++i) {
                blockL[i] = lp[1].Lowpass(lp[0].Lowpass(blockL[i]));
                blockR[i] = lp[3].Lowpass(lp[2].Lowpass(blockR[i]));
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            blockL[i] *= gains[i];
            blockR[i] *= gains[i];
        }
        out.AddSpan(start + done, blockL.data(), blockR.data(), n);
    }
}

void AddNoise(StereoBuffer& out, double startSeconds, const NoiseParams& params_) {
    EnvelopeGenerator env(params_.envelope, params_.gate);
    const std::size_t frames = env.LengthFrames();
    const std::size_t start = StartFrame(startSeconds);

    NoiseSource noiseL(params_.seed);
    NoiseSource noiseR(params_.seed * 2654435761u + 12345u);
    StateVariableFilter filterL(params_.cutoff, params_.q);
    StateVariableFilter filterR(params_.cutoff, params_.q);
    const double sweepFrames = params_.sweepTime > 0.0f ? params_.sweepTime * SAMPLE_RATE : static_cast<double>(frames);
    const float stepRatio = params_.cutoffEnd > 0.0f
                                ? std::pow(GlideRatio(params_.cutoff, params_.cutoffEnd, sweepFrames), static_cast<float>(CONTROL_STEP))
                                : 1.0f;
    const float width = std::clamp(params_.width, 0.0f, 1.0f);

    float cutoff = params_.cutoff;
    float gl = 1.0f, gr = 1.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        if (i % CONTROL_STEP == 0) {
            if (stepRatio != 1.0f && static_cast<double>(i) < sweepFrames) {
                filterL.Set(cutoff, params_.q);
                filterR.Set(cutoff, params_.q);
                cutoff *= stepRatio;
            }
            PanGains(params_.pan + params_.panSweep * static_cast<float>(i) / static_cast<float>(frames), gl, gr);
        }
        const float e = env.Next() * params_.gain;
        const float a = noiseL.Next();
        const float b = width > 0.0f ? noiseR.Next() : a;
        const float l = filterL.Process(a, params_.mode);
        const float r = filterR.Process(a + (b - a) * width, params_.mode);
        out.Add(start + i, l * e * gl, r * e * gr);
    }
}

}  // namespace marblix
