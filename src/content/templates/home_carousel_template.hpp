#pragma once
// The Home screen's mode carousel: six mode cards under a PlayGroup, Normal and Arcade alternating
// round the ring, with the ellipse set wide enough for the outer and parked slots.
#include "platform/core/math.hpp"

namespace engine {
class GameObject;
}

namespace marblix {

class PlayGroup;

// Card size on screen at the front (design pixels; the art is 300 x 380).
inline constexpr engine::Vec2 kModeCardSize{330, 418};

// The carousel as a child of parent_, centred at centre_ (from the parent's top-left, y down).
PlayGroup* BuildModeCarousel(engine::GameObject* parent_, engine::Vec2 centre_);

}  // namespace marblix
