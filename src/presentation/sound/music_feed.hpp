#pragma once
// Background music played as it is made: a MusicStream renders slices a little ahead of the sound
// device into a small ring, so no loop-length buffer ever exists. On the desktop the slices are made
// on a thread of the feed's own, which sleeps while the ring is full; in the browser (no threads)
// by the music Web Worker, asked for the next slice as the ring empties.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

#include <string>

#include "platform/audio/audio_stream.hpp"
#include "platform/sys/log.hpp"
#include "presentation/sound/sound_library.hpp"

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

// One line when a track's first slice is ready: how long its start waited for the loop's first run.
inline void LogFirstSlice(int index_, std::chrono::steady_clock::time_point asked_) {
    const auto tracks = MusicTracks();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked_);
    engine::Log::Info("Music ---> " +
                      std::string(index_ >= 0 && static_cast<std::size_t>(index_) < tracks.size()
                                      ? tracks[static_cast<std::size_t>(index_)].name
                                      : "?") +
                      " streaming, first slice after " + std::to_string(ms.count()) + " ms");
}

}  // namespace marblix
