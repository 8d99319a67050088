/*
 * Keeps time/value keys in ascending time order and blends between the two around the requested
 * time. The constructor and AddKey both sort, and the keys are exposed read-only, so Evaluate can
 * rely on the order and scan from the front.
 */
#pragma once
// A factor that changes over a 0..1 span, linear between a few keys; empty reads 1 (no change).
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/core/math.hpp"

namespace engine {

struct CurveKey {
    float time = 0;  // 0..1
    float value = 1;
};

class FloatCurve {
public:
    FloatCurve() = default;
    FloatCurve(std::initializer_list<CurveKey> keys) : keys_(keys) { Sort(); }

    void AddKey(float time, float value) {
        keys_.push_back({time, value});
        Sort();
    }
    void Clear() { keys_.clear(); }
    bool empty() const { return keys_.empty(); }
    const std::vector<CurveKey>& keys() const { return keys_; }

    float Evaluate(float t) const {
        if (keys_.empty()) return 1.0f;
        if (t <= keys_.front().time) return keys_.front().value;
        // Keys (0, 1) and (1, 0) read 0.75 at t = 0.25. Two keys at one time make a step: the
        // first gives the value at that time, the second just after it.
        for (std::size_t i = 1; i < keys_.size(); ++i)
            if (t <= keys_[i].time) {
                const CurveKey& a = keys_[i - 1];
                const CurveKey& b = keys_[i];
                const float span = b.time - a.time;
                return Lerp(a.value, b.value, span > 0 ? (t - a.time) / span : 1.0f);
            }
        return keys_.back().value;
    }

private:
    void Sort() {
        // The strict comparison leaves equal times in insertion order, which decides the direction
        // of a step.
        for (std::size_t i = 1; i < keys_.size(); ++i)
            for (std::size_t j = i; j > 0 && keys_[j].time < keys_[j - 1].time; --j) std::swap(keys_[j], keys_[j - 1]);
    }
    std::vector<CurveKey> keys_;
};

}  // namespace engine
