#pragma once
// Painting one RGBA picture (straight alpha) over an opaque one, as drawing it on top would.
#include <cstdint>

namespace engine {

// `above` (aw x ah, tightly packed) is painted onto `below` (bw x bh) with its top-left pixel at (x, y);
// what falls outside `below` is cut off. `below` stays opaque: its alpha bytes are left as they are.
void PaintOverOpaque(std::uint8_t* below, int bw, int bh, const std::uint8_t* above, int aw, int ah, int x, int y);

}  // namespace engine
