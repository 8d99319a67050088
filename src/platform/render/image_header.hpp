#pragma once
// The size a picture says it has, read from its header alone (PNG, JPEG, GIF, BMP, WebP), so that a
// picture too big to hold is refused before a decoder allocates anything for it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

struct ImageSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const ImageSize&) const = default;
};

// None when the bytes are not one of the formats above or the header is cut short or nonsensical.
std::optional<ImageSize> ReadImageSize(std::span<const std::uint8_t> bytes);

// The largest picture we decode: a profile picture never needs more.
inline constexpr std::uint32_t kMaxPictureSide = 1024;

}  // namespace engine
