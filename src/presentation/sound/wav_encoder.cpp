/*
 * Builds the whole file image in one vector: the 44 header bytes in their fixed order, then the
 * samples. Numbers go out byte by byte, so the result does not depend on the host's byte order.
 */
#include "presentation/sound/wav_encoder.hpp"

#include <cstring>

namespace marblix {
namespace {

void PutTag(std::vector<std::uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Writes the low 16 bits, low byte first: 0x1234 becomes 34 12.
void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const PcmClip& clip_) {
    const auto dataBytes = static_cast<std::uint32_t>(clip_.ByteCount());
    const auto channels = static_cast<std::uint32_t>(clip_.channels);
    const auto rate = static_cast<std::uint32_t>(clip_.sampleRate);
    // Two bytes per sample, so a stereo frame takes 4.
    const std::uint32_t blockAlign = channels * 2;

    std::vector<std::uint8_t> out;
    out.reserve(WAV_HEADER_SIZE + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes plus the data.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);  // PCM format chunk size
    PutU16(out, 1);   // integer PCM
    PutU16(out, channels);
    PutU32(out, rate);
    PutU32(out, rate * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (std::int16_t s : clip_.samples) {
        // The cast keeps the bit pattern, so -2 becomes 0xFFFE.
        PutU16(out, static_cast<std::uint16_t>(s));
    }
    return out;
}

}  // namespace marblix
