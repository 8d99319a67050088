#pragma once
// How a ball looks: its colour sprite, the colour-blind symbol, the halo of an announced ball,
// and the animator states "Start" (selected), "Idle" and "Hole" (vanishing) on its "Ball" child.
#include "rules/board_types.hpp"
#include "platform/core/component.hpp"

namespace engine {
class SpriteRenderer;
class GameObject;
class World;
}  // namespace engine

namespace marblix {

class BallLook : public engine::Component {
public:
    engine::GameObject* ballObject = nullptr;   // "Ball"
    engine::SpriteRenderer* texture = nullptr;  // "Ball/Texture"
    engine::SpriteRenderer* symbol = nullptr;   // "Ball/Texture/Symbol"
    engine::SpriteRenderer* glow = nullptr;     // "Ball/Glow"

    static constexpr float HALF_ALPHA = 0.88f;

    void ShowColor(ItemColor color_);
    void ShowSize(ItemState state_);
    void Play(const char* state_);
    void SetSortingOrder(int order_);
    // Shows or hides the colour-blind symbol as the preference now says.
    void RefreshSymbol();
    static void RefreshAllSymbols(engine::World& world_);
};

}  // namespace marblix
