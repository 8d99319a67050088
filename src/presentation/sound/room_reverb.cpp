/*
 * Turns a mono input into a wet-only stereo tail, one frame per call. Each side sums four parallel
 * combs, which make the decaying echoes, then smears the sum through two all-passes in series. The
 * delay lines carry over from call to call, so frames must arrive in order and a separate sound
 * needs its own object.
 */
#include "presentation/sound/room_reverb.hpp"

#include <algorithm>

namespace marblix {
namespace {

// Mutually prime lengths (frames at 44.1 kHz); the right side is offset for width.
constexpr std::array<std::size_t, 4> COMB_FRAMES{1116, 1188, 1277, 1356};
constexpr std::array<std::size_t, 2> ALLPASS_FRAMES{556, 441};
constexpr std::size_t STEREO_OFFSET = 23;
constexpr float INPUT_GAIN = 0.06f;

}  // namespace

// The 0.95 cap keeps each comb's loop gain below one, so echoes die away instead of building up.
RoomReverb::RoomReverb(float size_, float damping)
    : feedback_(std::clamp(size_, 0.0f, 0.95f)), damping_(std::clamp(damping, 0.0f, 1.0f)) {
    for (std::size_t i = 0; i < COMB_FRAMES.size(); ++i) {
        combL_[i].line.assign(COMB_FRAMES[i], 0.0f);
        combR_[i].line.assign(COMB_FRAMES[i] + STEREO_OFFSET, 0.0f);
    }
    for (std::size_t i = 0; i < ALLPASS_FRAMES.size(); ++i) {
        allpassL_[i].line.assign(ALLPASS_FRAMES[i], 0.0f);
        allpassR_[i].line.assign(ALLPASS_FRAMES[i] + STEREO_OFFSET, 0.0f);
    }
}

float RoomReverb::Run(Comb& c, float in, float feedback, float damping) {
    // This slot was written one full lap ago, about 25 ms in the 1116-frame comb, so it must be
    // read before it is overwritten.
    const float out = c.line[c.pos];
    c.store = out * (1.0f - damping) + c.store * damping;
    c.line[c.pos] = in + c.store * feedback;
    if (++c.pos == c.line.size()) c.pos = 0;
    return out;
}

float RoomReverb::Run(Allpass& a, float in) {
    const float delayed = a.line[a.pos];
    a.line[a.pos] = in + delayed * 0.5f;
    if (++a.pos == a.line.size()) a.pos = 0;
    return delayed - in;
}

void RoomReverb::Process(float input, float& outL, float& outR) {
    const float in = input * INPUT_GAIN;
    float l = 0.0f, r = 0.0f;
    for (std::size_t i = 0; i < combL_.size(); ++i) {
        l += Run(combL_[i], in, feedback_, damping_);
        r += Run(combR_[i], in, feedback_, damping_);
    }
    for (std::size_t i = 0; i < allpassL_.size(); ++i) {
        l = Run(allpassL_[i], l);
        r = Run(allpassR_[i], r);
    }
    outL = l;
    outR = r;
}

}  // namespace marblix
