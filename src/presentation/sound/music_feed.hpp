#pragma once
// Background music played as it is made: a MusicStream renders slices a little ahead of the sound
// device into a small ring, so no loop-length buffer ever exists. On the desktop the slices are made
// on a thread of the feed's own, which sleeps while the ring is full; in the browser (no threads)
// by the music Web Worker, asked for the next slice as the ring empties.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/audio/audio_stream.hpp"

namespace marblix {

class MusicFeed final : public engine::AudioStream {
public:
    static constexpr std::size_t RING_FRAMES = 32768;  // 0.74 s ahead of the device
    static constexpr std::size_t SLICE_FRAMES = 2048;  // made at a time

    // Track index_ of MusicTracks(); one outside the list stays silent.
    explicit MusicFeed(int index_);
    ~MusicFeed() override;
    MusicFeed(const MusicFeed&) = delete;
    MusicFeed& operator=(const MusicFeed&) = delete;

    std::size_t Pull(std::int16_t* out, std::size_t frames) override;
    void Rewind() override;
    // Frames made and not yet pulled.
    std::size_t Buffered() const;

    struct Impl;  // how this platform makes the slices

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace marblix
