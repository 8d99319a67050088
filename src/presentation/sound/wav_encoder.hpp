#pragma once
// Wraps a clip into a complete RIFF/WAVE file in memory, for loaders that want a file image.
#include <cstdint>
#include <vector>

#include "presentation/sound/pcm_clip.hpp"

namespace marblix {

inline constexpr std::size_t WAV_HEADER_SIZE = 44;

// Canonical 44-byte PCM header followed by the samples, little-endian.
std::vector<std::uint8_t> EncodeWav(const PcmClip& clip_);

}  // namespace marblix
