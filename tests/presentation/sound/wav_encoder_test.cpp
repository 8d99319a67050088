/*
 * Encodes tiny clips and reads the resulting bytes back at fixed header offsets, first with known
 * samples and then with none. The three helpers assemble tags and little-endian numbers from
 * single bytes, so the result does not depend on the byte order of the machine running the test.
 * None of them checks bounds, which is why each test asserts the total size first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "presentation/sound/wav_encoder.hpp"

namespace marblix {
namespace {

std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The top byte is widened to unsigned before the shift, because as a plain int a value of 0x80
    // or more would be moved into the sign bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

TEST(WavEncoderTest, WritesACanonicalPcmHeaderAndTheSamples) {
    PcmClip clip;
    clip.samples = {0, -2, 32767, -32768, 258, 1};  // three stereo frames
    const auto wav = EncodeWav(clip);

    ASSERT_EQ(wav.size(), WAV_HEADER_SIZE + 12);
    EXPECT_EQ(Tag(wav, 0), "RIFF");
    // The RIFF size leaves out the first eight bytes, the tag and the size field itself: 44 + 12 -
    // 8 = 48.
    EXPECT_EQ(U32(wav, 4), 36u + 12u);
    EXPECT_EQ(Tag(wav, 8), "WAVE");
    EXPECT_EQ(Tag(wav, 12), "fmt ");
    EXPECT_EQ(U32(wav, 16), 16u);
    EXPECT_EQ(U16(wav, 20), 1);  // integer PCM
    EXPECT_EQ(U16(wav, 22), 2);  // stereo
    EXPECT_EQ(U32(wav, 24), 44100u);
    EXPECT_EQ(U32(wav, 28), 44100u * 4);  // bytes per second
    EXPECT_EQ(U16(wav, 32), 4);           // bytes per frame
    EXPECT_EQ(U16(wav, 34), 16);          // bits per sample
    EXPECT_EQ(Tag(wav, 36), "data");
    EXPECT_EQ(U32(wav, 40), 12u);
    // Little-endian two's complement.
    EXPECT_EQ(U16(wav, 44), 0x0000);
    EXPECT_EQ(U16(wav, 46), 0xFFFE);
    EXPECT_EQ(U16(wav, 48), 0x7FFF);
    EXPECT_EQ(U16(wav, 50), 0x8000);
    // 258 has two different bytes, stored as 02 then 01, so swapped bytes would read as 0x0201.
    EXPECT_EQ(U16(wav, 52), 0x0102);
}

TEST(WavEncoderTest, AnEmptyClipIsAValidEmptyFile) {
    const auto wav = EncodeWav(PcmClip{});
    ASSERT_EQ(wav.size(), WAV_HEADER_SIZE);
    // With no samples the RIFF size is just the rest of the header, 44 - 8 = 36.
    EXPECT_EQ(U32(wav, 4), 36u);
    EXPECT_EQ(U32(wav, 40), 0u);
}

}  // namespace
}  // namespace marblix
