#pragma once
// Runs a send buffer through an effect (reverb, echo) and adds the result to a mix. For a
// circular mix the effect is first run over the loop's last `warmupFrames`, so the tail of the
// loop's end rings on into its start, exactly as it will when the loop repeats.
#include <algorithm>
#include <cstddef>

#include "presentation/sound/stereo_buffer.hpp"

namespace marblix {

template <class Effect>
void AddSendEffect(StereoBuffer& mix, const StereoBuffer& send, Effect& effect, float wet,
                   std::size_t warmupFrames = 0) {
    const std::size_t n = std::min(mix.Frames(), send.Frames());
    const auto& sl = send.Left();
    const auto& sr = send.Right();
    float l = 0.0f, r = 0.0f;
    if (mix.Circular()) {
        for (std::size_t i = n - std::min(n, warmupFrames); i < n; ++i) effect.Process(sl[i], sr[i], l, r);
    }
    auto& ml = mix.Left();
    auto& mr = mix.Right();
    for (std::size_t i = 0; i < n; ++i) {
        effect.Process(sl[i], sr[i], l, r);
        ml[i] += l * wet;
        mr[i] += r * wet;
    }
}

}  // namespace marblix
