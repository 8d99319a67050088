#pragma once
// A colour that changes over a 0..1 span, through a few keys; empty reads white.
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/core/math.hpp"

namespace engine {

struct GradientKey {
    float time = 0;  // 0..1
    Color color;
};

class Gradient {
public:
    Gradient() = default;
    Gradient(std::initializer_list<GradientKey> keys) : keys_(keys) { Sort(); }

    void AddKey(float time, Color color) {
        keys_.push_back({time, color});
        Sort();
    }
    void Clear() { keys_.clear(); }
    bool empty() const { return keys_.empty(); }
    const std::vector<GradientKey>& keys() const { return keys_; }

    Color Evaluate(float t) const {
        if (keys_.empty()) return Color::White();
        if (t <= keys_.front().time) return keys_.front().color;
        for (std::size_t i = 1; i < keys_.size(); ++i)
            if (t <= keys_[i].time) {
                const GradientKey& a = keys_[i - 1];
                const GradientKey& b = keys_[i];
                const float span = b.time - a.time;
                return Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1.0f);
            }
        return keys_.back().color;
    }

private:
    void Sort() {
        // Insertion sort: a handful of keys, and equal times keep their order.
        for (std::size_t i = 1; i < keys_.size(); ++i)
            for (std::size_t j = i; j > 0 && keys_[j].time < keys_[j - 1].time; --j) std::swap(keys_[j], keys_[j - 1]);
    }
    std::vector<GradientKey> keys_;
};

}  // namespace engine
