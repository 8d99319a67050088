#pragma once
// The cell's tile picture; neighbouring cells alternate between two shades like a board.
#include "platform/render/sprite.hpp"
#include "platform/core/component.hpp"

namespace engine {
class SpriteRenderer;
}

namespace marblix {

class CellLook : public engine::Component {
public:
    engine::SpriteRenderer* tile = nullptr;
    engine::SpritePtr shadeA, shadeB;

    void SetCheckerShade(bool alternate_);
};

}  // namespace marblix
