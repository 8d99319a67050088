#pragma once
// Ping-pong echo: repeats alternate left and right, each darker and quieter than the last.
#include <cstddef>
#include <vector>

#include "presentation/sound/filters.hpp"

namespace marblix {

class EchoDelay {
public:
    EchoDelay(float seconds_, float feedback, float toneHz_ = 4000.0f);

    // Fed in mono: the first repeat comes back on the left.
    void Process(float in, float& outL, float& outR);
    void Process(float inL, float inR, float& outL, float& outR) { Process((inL + inR) * 0.5f, outL, outR); }

private:
    std::vector<float> left_, right_;
    std::size_t pos_ = 0;
    float feedback_;
    OnePole toneL_, toneR_;
};

}  // namespace marblix
