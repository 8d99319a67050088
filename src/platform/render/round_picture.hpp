#pragma once
// Profile pictures are shown as discs inside a ring: the square's corners, which would poke out of
// the ring, are made transparent, with a one-pixel soft edge so the circle is not jagged.
#include "platform/render/renderer.hpp"

namespace engine {

// Keeps the disc inscribed in the picture (centred, diameter the shorter side); straight alpha.
void CutToCircle(DecodedImage& image);

}  // namespace engine
