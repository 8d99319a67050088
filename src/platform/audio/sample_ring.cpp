/*
 * Passes stereo frames between one writer and one reader through a fixed buffer, using two
 * counters that only grow. A counter modulo the capacity gives the place in the buffer. Each side
 * publishes its own counter only after copying, so the other never touches frames still in use.
 */
#include "platform/audio/sample_ring.hpp"

#include <algorithm>
#include <cstring>

namespace engine {

SampleRing::SampleRing(std::size_t capacityFrames_)
    : capacity_(std::max<std::size_t>(1, capacityFrames_)), samples_(capacity_ * 2) {}

std::size_t SampleRing::Available() const {
    return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire);
}

std::size_t SampleRing::Space() const { return capacity_ - Available(); }

std::size_t SampleRing::Write(const std::int16_t* frames_, std::size_t count_) {
    // The writer's own counter needs no ordering. The acquire on the reader's counter ensures that
    // the reader has finished copying out of the slots about to be overwritten.
    const std::size_t written = written_.load(std::memory_order_relaxed);
    const std::size_t read = read_.load(std::memory_order_acquire);
    const std::size_t n = std::min(count_, capacity_ - (written - read));
    for (std::size_t done = 0; done < n;) {
        const std::size_t at = (written + done) % capacity_;
        // Copies up to the physical end, then wraps. With capacity 8, written 14 and read 10, a
        // write of 4 frames puts 2 at index 6 and 2 at index 0.
        const std::size_t run = std::min(n - done, capacity_ - at);
        std::memcpy(samples_.data() + at * 2, frames_ + done * 2, run * 2 * sizeof(std::int16_t));
        done += run;
    }
    written_.store(written + n, std::memory_order_release);
    return n;
}

std::size_t SampleRing::Read(std::int16_t* out_, std::size_t count_) {
    const std::size_t read = read_.load(std::memory_order_relaxed);
    const std::size_t written = written_.load(std::memory_order_acquire);
    const std::size_t n = std::min(count_, written - read);
    for (std::size_t done = 0; done < n;) {
        const std::size_t at = (read + done) % capacity_;
        const std::size_t run = std::min(n - done, capacity_ - at);
        std::memcpy(out_ + done * 2, samples_.data() + at * 2, run * 2 * sizeof(std::int16_t));
        done += run;
    }
    // Releasing after the copy hands these slots back to the writer; doing it earlier would let
    // them be overwritten while being read.
    read_.store(read + n, std::memory_order_release);
    return n;
}

void SampleRing::Clear() { read_.store(written_.load(std::memory_order_acquire), std::memory_order_release); }

}  // namespace engine
