#pragma once
// Generated profile pictures for the development graph: a head-and-shoulders figure on a colour
// taken from the id, encoded as an RGBA PNG (compressed with zlib, which the HTTP server links anyway).
#include <string>

namespace marblix_service {

// The picture of `id`, `side` pixels square (clamped to 16 .. 512). The same id always gives the
// same picture.
std::string AvatarPng(const std::string& id, int side);

// Any RGBA pixels (width * height * 4 bytes, rows from the top) as a PNG file.
std::string EncodePng(const std::string& rgba, int width, int height);

}  // namespace marblix_service
