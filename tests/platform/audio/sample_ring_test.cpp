// The queue between the thread that makes sound ahead and the audio callback that plays it.
#include "platform/audio/sample_ring.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace engine {
namespace {

// Frames whose two samples count up from `first`.
std::vector<std::int16_t> Counting(std::size_t frames, int first) {
    std::vector<std::int16_t> s(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
        s[f * 2] = static_cast<std::int16_t>(first + static_cast<int>(f));
        // The second sample is the negated first one, so swapped channels or a slip by one sample
        // show up as a wrong sign.
        s[f * 2 + 1] = static_cast<std::int16_t>(-(first + static_cast<int>(f)));
    }
    return s;
}

TEST(SampleRing, TakesWhatFitsGivesWhatItHasAndWrapsAroundInOrder) {
    SampleRing ring(5);
    EXPECT_EQ(ring.Write(Counting(3, 0).data(), 3), 3u);
    // The 99s mark samples that Read has not touched. There is room for 8 frames, more than the
    // ring can hold.
    std::vector<std::int16_t> out(2 * 8, 99);
    EXPECT_EQ(ring.Read(out.data(), 2), 2u);
    // One frame of the first three is still unread, so 5 - 1 = 4 of the 6 offered fit and the last
    // two are refused.
    EXPECT_EQ(ring.Write(Counting(6, 3).data(), 6), 4u);  // room for 4: frames 3..6
    EXPECT_EQ(ring.Space(), 0u);
    EXPECT_EQ(ring.Read(out.data(), 8), 5u);  // 2..6, across the end of the storage
    EXPECT_EQ(out, (std::vector<std::int16_t>{2, -2, 3, -3, 4, -4, 5, -5, 6, -6, 99, 99, 99, 99, 99, 99}));
    EXPECT_EQ(ring.Read(out.data(), 1), 0u);
    // Two frames are put in first so that Clear has something to drop.
    ring.Write(Counting(2, 40).data(), 2);
    ring.Clear();
    EXPECT_EQ(ring.Available(), 0u);
    EXPECT_EQ(ring.Space(), 5u);
}

TEST(SampleRing, AWriterAndAReaderOnTwoThreadsLoseAndReorderNothing) {
    constexpr int kFrames = 200000;
    // Neither 333 nor 257 divides 1000, so the places where writes and reads cross the end of the
    // storage keep shifting.
    SampleRing ring(1000);
    std::thread writer([&] {
        for (int next = 0; next < kFrames;) {
            // The chunk is built anew from `next`, which moves on by what was accepted, so frames
            // refused by a full ring are offered again.
            const auto chunk = Counting(static_cast<std::size_t>(std::min(333, kFrames - next)), next);
            next += static_cast<int>(ring.Write(chunk.data(), chunk.size() / 2));
            if (ring.Space() == 0) std::this_thread::yield();
        }
    });
    int expected = 0;
    bool inOrder = true;
    std::vector<std::int16_t> out(2 * 257);
    while (expected < kFrames) {
        const std::size_t n = ring.Read(out.data(), 257);
        for (std::size_t f = 0; f < n; ++f, ++expected) {
            // The count runs past the 16-bit range, so the expected value is cut down the same way
            // as in Counting: frame 40000 is stored as -25536.
            inOrder = inOrder && out[f * 2] == static_cast<std::int16_t>(expected) &&
                      out[f * 2 + 1] == static_cast<std::int16_t>(-expected);
        }
        if (n == 0) std::this_thread::yield();
    }
    writer.join();
    EXPECT_TRUE(inOrder);
    // The writer is joined by now and all frames have been read, so anything left over would be a
    // duplicate.
    EXPECT_EQ(ring.Available(), 0u);
}

}  // namespace
}  // namespace engine
