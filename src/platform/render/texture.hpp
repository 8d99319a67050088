#pragma once
// A picture the renderer can draw; the backend owns what is behind it.
#include <cstdint>
#include <memory>

#include "platform/core/math.hpp"

namespace engine {

class Texture {
public:
    Texture(int w, int h) : width(w), height(h), serial(NextSerial()) {}
    virtual ~Texture() = default;
    const int width;
    const int height;
    // The size in texels, for arithmetic in float (texture sizes convert exactly).
    Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    // Never reused, unlike an address: a new picture where a freed one lived still counts as new.
    const std::uint64_t serial;

private:
    static std::uint64_t NextSerial() {
        static std::uint64_t next = 0;
        return ++next;
    }
};
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
