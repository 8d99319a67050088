#pragma once
// A bounded queue of stereo 16-bit frames between one thread that writes and one that reads (a
// sound made ahead on one thread, played from the audio callback on another). Neither side waits
// or locks: each owns one index.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class SampleRing {
public:
    explicit SampleRing(std::size_t capacityFrames_);

    std::size_t Capacity() const { return capacity_; }
    // Frames that can be read now (reader) / written now (writer); the other side may only add.
    std::size_t Available() const;
    std::size_t Space() const;
    // Each copies as many frames as fit and returns how many.
    std::size_t Write(const std::int16_t* frames_, std::size_t count_);
    std::size_t Read(std::int16_t* out_, std::size_t count_);
    // Drops everything written so far. Only while neither side is running.
    void Clear();

private:
    std::size_t capacity_;
    std::vector<std::int16_t> samples_;
    // Frames ever written and read; their difference is the fill, their remainder the place.
    std::atomic<std::size_t> written_{0}, read_{0};
};

}  // namespace engine
