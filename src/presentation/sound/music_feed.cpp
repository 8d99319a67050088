#include "presentation/sound/music_feed.hpp"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/sample_ring.hpp"
#include "presentation/sound/music_stream.hpp"
#include "presentation/sound/sound_library.hpp"

namespace marblix {

struct MusicFeed::Impl {
    Impl(int index_, const MusicScore* score_) : index(index_), score(score_) {}

    void Run() {
        if (!score) return;
        const auto asked = std::chrono::steady_clock::now();
        MusicStream stream(*score);  // runs the loop through once, here rather than on the caller's thread
        std::vector<std::int16_t> slice(SLICE_FRAMES * 2);
        std::uint64_t seen = 0;
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return quit || rewinds != seen || ring.Space() >= SLICE_FRAMES; });
            if (quit) return;
            const std::uint64_t epoch = rewinds;
            const bool rewind = epoch != seen;
            seen = epoch;
            lock.unlock();
            if (rewind) stream.Rewind();
            stream.Render(slice.data(), SLICE_FRAMES);
            lock.lock();
            // A rewind while this slice was made: it belongs to the old start and goes.
            if (rewinds == epoch) ring.Write(slice.data(), SLICE_FRAMES);
            if (std::exchange(first, false)) LogFirstSlice(index, asked);
        }
    }

    int index;
    const MusicScore* score;
    bool first = true;
    engine::SampleRing ring{RING_FRAMES};
    std::mutex mutex;  // between the thread's writes and Rewind; the reader never takes it
    std::condition_variable wake;
    std::uint64_t rewinds = 0;
    bool quit = false;
    std::thread thread;
};

MusicFeed::MusicFeed(int index_) : impl_(std::make_unique<Impl>(index_, FindMusicScore(index_))) {
    if (impl_->score) impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
}

MusicFeed::~MusicFeed() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->quit = true;
    }
    impl_->wake.notify_one();
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::size_t MusicFeed::Pull(std::int16_t* out, std::size_t frames) {
    const std::size_t n = impl_->ring.Read(out, frames);
    // Without the lock, as the audio thread must not wait: a wake-up lost to the race comes again
    // with the next pull, long before the ring runs dry.
    if (impl_->ring.Space() >= SLICE_FRAMES) impl_->wake.notify_one();
    return n;
}

void MusicFeed::Rewind() {
    {
        std::lock_guard lock(impl_->mutex);
        ++impl_->rewinds;
        impl_->ring.Clear();
    }
    impl_->wake.notify_one();
}

std::size_t MusicFeed::Buffered() const { return impl_->ring.Available(); }

}  // namespace marblix
