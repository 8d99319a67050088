#pragma once
// Bytes from the operating system's cryptographic random source (getrandom), for identifiers that
// must not be guessable; the seedable engine::Random is for play.
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// Fills out_ wholly; false (out_ untouched or partly filled) only when the system has no such source.
bool FillSystemRandom(std::span<std::uint8_t> out_);

}  // namespace engine
