// The music as the device gets it: made on the feed's own thread a little ahead, never more than the
// ring holds, and exactly the track's samples from its first frame, also after a rewind.
#include "presentation/sound/music_feed.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "presentation/sound/loop_render.hpp"
#include "presentation/sound/sound_library.hpp"

namespace marblix {
namespace {

// Pulls like the audio callback, in device-sized chunks, until `frames` came (or a generous while
// passed: then the test fails rather than hangs).
std::vector<std::int16_t> Listen(MusicFeed& feed, std::size_t frames, std::size_t& mostBuffered) {
    std::vector<std::int16_t> got(frames * 2);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (std::size_t done = 0; done < frames && std::chrono::steady_clock::now() < giveUp;) {
        mostBuffered = std::max(mostBuffered, feed.Buffered());
        const std::size_t n = feed.Pull(got.data() + done * 2, std::min<std::size_t>(1024, frames - done));
        if (n == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        done += n;
    }
    return got;
}

TEST(MusicFeed, PlaysTheTrackFromItsStartAndAgainAfterARewindWithABoundedBuffer) {
    const PcmClip whole = RenderLoop(*FindMusicScore(1));
    MusicFeed feed(1);
    feed.Rewind();  // as the device does before a voice starts on it
    std::size_t most = 0;
    const std::size_t frames = 3 * MusicFeed::RING_FRAMES;
    auto got = Listen(feed, frames, most);
    EXPECT_TRUE(std::equal(got.begin(), got.end(), whole.samples.begin()));
    feed.Rewind();
    got = Listen(feed, MusicFeed::RING_FRAMES / 2, most);
    EXPECT_TRUE(std::equal(got.begin(), got.end(), whole.samples.begin()));
    EXPECT_LE(most, MusicFeed::RING_FRAMES);
}

TEST(MusicFeed, AnUnknownTrackStaysSilent) {
    MusicFeed feed(7);
    std::int16_t out[64];
    EXPECT_EQ(feed.Pull(out, 32), 0u);
}

}  // namespace
}  // namespace marblix
