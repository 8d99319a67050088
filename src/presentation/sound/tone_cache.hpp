#pragma once
// Music repeats itself: the same arpeggio note, the same kick, the same pad tone. The cache renders
// each distinct note once and adds copies, with exactly the result of rendering every one.
#include <vector>

#include "presentation/sound/stereo_buffer.hpp"
#include "presentation/sound/voice.hpp"

namespace marblix {

class ToneCache {
public:
    void Add(StereoBuffer& out, double startSeconds, const ToneParams& params_);
    void AddAt(StereoBuffer& out, std::size_t startFrame, const ToneParams& params_);
    std::size_t DistinctTones() const { return entries_.size(); }

private:
    struct Entry {
        ToneParams params;
        StereoBuffer sound;
    };
    std::vector<Entry> entries_;
};

}  // namespace marblix
