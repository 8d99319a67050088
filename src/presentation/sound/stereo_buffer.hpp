#pragma once
// Float working buffer for one sound, two channels. A circular buffer wraps writes past its end
// to its start, which is how music loops join without a seam.
#include <cstddef>
#include <vector>

namespace marblix {

class StereoBuffer {
public:
    StereoBuffer(std::size_t frames_, bool circular = false);
    static StereoBuffer ForSeconds(double seconds_, bool circular = false);

    std::size_t Frames() const { return left_.size(); }
    bool Circular() const { return circular_; }

    // Adds a sample pair at `frame`; past the end it wraps (circular) or is dropped.
    void Add(std::size_t frame, float left, float right) {
        if (frame >= left_.size()) {
            if (!circular_ || left_.empty()) return;
            frame %= left_.size();
        }
        left_[frame] += left;
        right_[frame] += right;
    }

    std::vector<float>& Left() { return left_; }
    std::vector<float>& Right() { return right_; }
    const std::vector<float>& Left() const { return left_; }
    const std::vector<float>& Right() const { return right_; }

    // this += other * gain, frame by frame from the start.
    void Mix(const StereoBuffer& other, float gain);

    // Adds `count` frames of two channels at `frame`, wrapping or dropping like Add.
    void AddSpan(std::size_t frame, const float* left, const float* right, std::size_t count);

private:
    std::vector<float> left_;
    std::vector<float> right_;
    bool circular_;
};

// Equal-power pan: -1 left, 0 centre (both gains 1), +1 right.
void PanGains(float pan, float& left, float& right);

}  // namespace marblix
