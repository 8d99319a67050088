#pragma once
// A picture the renderer can draw; the backend owns what is behind it.
#include <memory>

namespace engine {

class Texture {
public:
    Texture(int w, int h) : width(w), height(h) {}
    virtual ~Texture() = default;
    const int width;
    const int height;
};
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
