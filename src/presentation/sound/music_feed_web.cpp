// In the browser the slices come from a Web Worker (marblix_music.js, the synthesiser built on its
// own): the feed asks for the next slice whenever the ring has room for one and no answer is awaited.
// Everything here runs on the page's one thread, the audio callback included.
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "platform/audio/sample_ring.hpp"
#include "presentation/sound/music_feed.hpp"

namespace marblix {

struct MusicFeed::Impl {
    int track = 0;
    std::intptr_t call = 0;
    engine::SampleRing ring{RING_FRAMES};
    std::uint32_t rewinds = 0;
    bool fromStart = true;  // the next slice asked for starts the track again
    bool asking = false;
    bool first = true;
    std::chrono::steady_clock::time_point asked = std::chrono::steady_clock::now();

    void Ask();
};

namespace {

worker_handle Worker() {
    static const worker_handle worker = emscripten_create_worker("marblix_music.js");
    return worker;
}

// Feeds by number; a feed that goes away leaves, so a late answer is dropped.
std::unordered_map<std::intptr_t, MusicFeed::Impl*>& Feeds() {
    static std::unordered_map<std::intptr_t, MusicFeed::Impl*> feeds;
    return feeds;
}

// The answer: the rewind count it was asked under, then the interleaved samples.
void Answered(char* data, int size, void* arg) {
    auto it = Feeds().find(reinterpret_cast<std::intptr_t>(arg));
    if (it == Feeds().end()) return;
    MusicFeed::Impl& feed = *it->second;
    feed.asking = false;
    std::uint32_t rewinds = 0;
    if (data && size >= static_cast<int>(sizeof rewinds)) std::memcpy(&rewinds, data, sizeof rewinds);
    if (rewinds == feed.rewinds && size > static_cast<int>(sizeof rewinds)) {
        const auto frames =
            static_cast<std::size_t>(size - static_cast<int>(sizeof rewinds)) / (2 * sizeof(std::int16_t));
        feed.ring.Write(reinterpret_cast<const std::int16_t*>(data + sizeof rewinds), frames);
        if (std::exchange(feed.first, false)) LogFirstSlice(feed.track, feed.asked);
    }
    feed.Ask();
}

}  // namespace

void MusicFeed::Impl::Ask() {
    if (asking || ring.Space() < SLICE_FRAMES) return;
    // The request: track, 1 to start from the top, frames wanted, the rewind count.
    const std::int32_t request[4] = {track, fromStart ? 1 : 0, static_cast<std::int32_t>(SLICE_FRAMES),
                                     static_cast<std::int32_t>(rewinds)};
    asking = true;
    fromStart = false;
    emscripten_call_worker(Worker(), "marblix_music_slice", reinterpret_cast<char*>(const_cast<std::int32_t*>(request)),
                           sizeof request, &Answered, reinterpret_cast<void*>(call));
}

MusicFeed::MusicFeed(int index_) : impl_(std::make_unique<Impl>()) {
    static std::intptr_t nextCall = 1;
    impl_->track = index_;
    impl_->call = nextCall++;
    Feeds()[impl_->call] = impl_.get();
}

MusicFeed::~MusicFeed() { Feeds().erase(impl_->call); }

std::size_t MusicFeed::Pull(std::int16_t* out, std::size_t frames) {
    const std::size_t n = impl_->ring.Read(out, frames);
    impl_->Ask();
    return n;
}

void MusicFeed::Rewind() {
    ++impl_->rewinds;
    impl_->ring.Clear();
    impl_->fromStart = true;
    impl_->Ask();
}

std::size_t MusicFeed::Buffered() const { return impl_->ring.Available(); }

}  // namespace marblix
