/*
 * Two equal delay lines share one position and feed each other, so mono input comes back on
 * alternating sides.
 */
#include "presentation/sound/echo_delay.hpp"

#include <algorithm>

#include "presentation/sound/pcm_clip.hpp"

namespace marblix {

EchoDelay::EchoDelay(float seconds_, float feedback, float toneHz_)
    : left_(std::max<std::size_t>(1, static_cast<std::size_t>(seconds_ * SAMPLE_RATE)), 0.0f),
      right_(left_.size(), 0.0f),
      feedback_(std::clamp(feedback, 0.0f, 0.9f)),
      toneL_(toneHz_),
      toneR_(toneHz_) {}

void EchoDelay::Process(float in, float& outL, float& outR) {
    outL = left_[pos_];
    outR = right_[pos_];
    // The other side's old sample was read above, before these writes replace it.
    left_[pos_] = toneL_.Lowpass(in + outR * feedback_);
    right_[pos_] = toneR_.Lowpass(outL * feedback_);
    if (++pos_ == left_.size()) pos_ = 0;
}

}  // namespace marblix
