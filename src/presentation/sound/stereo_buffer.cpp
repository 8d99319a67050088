/*
 * Adds sounds into two equally long float channels and works out the gains that place a sound
 * between them. AddSpan cuts its input into contiguous runs, so the inner loop needs no bounds or
 * wrap test per sample.
 */
#include "presentation/sound/stereo_buffer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "presentation/sound/pcm_clip.hpp"

namespace marblix {

StereoBuffer::StereoBuffer(std::size_t frames_, bool circular)
    : left_(frames_, 0.0f), right_(frames_, 0.0f), circular_(circular) {}

StereoBuffer StereoBuffer::ForSeconds(double seconds_, bool circular) {
    return StereoBuffer(static_cast<std::size_t>(std::max(0.0, seconds_) * SAMPLE_RATE + 0.5), circular);
}

void StereoBuffer::Mix(const StereoBuffer& other, float gain) {
    const std::size_t n = std::min(Frames(), other.Frames());
    for (std::size_t i = 0; i < n; ++i) {
        left_[i] += other.left_[i] * gain;
        right_[i] += other.right_[i] * gain;
    }
}

void StereoBuffer::AddSpan(std::size_t frame, const float* left, const float* right, std::size_t count) {
    const std::size_t n = left_.size();
    if (n == 0) return;
    std::size_t done = 0;
    while (done < count) {
        std::size_t at = frame + done;
        if (at >= n) {
            if (!circular_) return;
            at %= n;
        }
        // A run ends at the buffer's end and the next pass wraps or drops the rest: with 100
        // frames, a span of 32 at frame 90 puts 10 there and, if circular, 22 at frame 0.
        const std::size_t run = std::min(count - done, n - at);
        float* dl = left_.data() + at;
        float* dr = right_.data() + at;
        for (std::size_t i = 0; i < run; ++i) {
            dl[i] += left[done + i];
            dr[i] += right[done + i];
        }
        done += run;
    }
}

void PanGains(float pan, float& left, float& right) {
    // Pan -1..1 becomes an angle of 0..pi/2. At 0 both cosine and sine are 0.7071, which sqrt(2)
    // scales to 1; a hard side gets 1.414.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
    left = std::cos(angle) * std::numbers::sqrt2_v<float>;
    right = std::sin(angle) * std::numbers::sqrt2_v<float>;
}

}  // namespace marblix
