#pragma once
// The screen the game is drawn on, as the effects and the HUD size themselves by it. Worked out
// from the world's screen each time, so there is nothing game-wide to keep in step.
namespace engine {
class World;
}

namespace marblix {

struct ScreenConfig {
    // The design the game is laid out on.
    static constexpr float kDesignWidth = 720.0f;
    static constexpr float kDesignHeight = 1280.0f;

    float realWidth = kDesignWidth;
    float realHeight = kDesignHeight;
    // Size of world effects against the 720 x 1280 design: height * 720 / (width * 1280).
    float scale = 1.0f;

    static ScreenConfig Of(const engine::World& world_);
};

}  // namespace marblix
