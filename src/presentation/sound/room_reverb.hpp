#pragma once
// A small stereo room (four damped combs and two all-passes per side), enough to give
// chimes and music some air without a heavy algorithm.
#include <array>
#include <cstddef>
#include <vector>

namespace marblix {

class RoomReverb {
public:
    // `size_`: comb feedback 0..0.95 (longer tail when larger); `damping`: 0 bright .. 1 dark.
    explicit RoomReverb(float size_ = 0.8f, float damping = 0.3f);

    // The room is fed in mono; its two outputs differ.
    void Process(float in, float& outL, float& outR);
    void Process(float inL, float inR, float& outL, float& outR) { Process(inL + inR, outL, outR); }

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    static float Run(Comb& c, float in, float feedback, float damping);
    static float Run(Allpass& a, float in);

    std::array<Comb, 4> combL_, combR_;
    std::array<Allpass, 2> allpassL_, allpassR_;
    float feedback_;
    float damping_;
};

}  // namespace marblix
