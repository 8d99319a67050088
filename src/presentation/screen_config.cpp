#include "presentation/screen_config.hpp"

#include "platform/core/world.hpp"

namespace marblix {

ScreenConfig ScreenConfig::Of(const engine::World& world_) {
    ScreenConfig c;
    const float w = static_cast<float>(world_.screenWidth);
    const float h = static_cast<float>(world_.screenHeight);
    if (w <= 0 || h <= 0) return c;
    c.realWidth = w;
    c.realHeight = h;
    c.scale = h * kDesignWidth / (w * kDesignHeight);
    return c;
}

}  // namespace marblix
