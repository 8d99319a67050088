#pragma once
// One ball: its colour, its size (Half or Full) and its looks. A child object of its cell.
#include <string>

#include "rules/board_types.hpp"
#include "platform/core/component.hpp"
#include "platform/core/routine.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace marblix {

class BaseTile;

class BaseItem : public engine::Component {
public:
    ItemColor color = ItemColor::None;

    ItemState state() const { return _state; }
    // Stores the size, plays the appear sound and scales the ball with a punch.
    void state(ItemState value);

    // Shows the colour's sprite on "Ball"/"Texture" and keeps "Ball".
    void Initialize(ItemColor color_);
    void OnSelect();
    void OnStop();

    // The owning cell (the parent object's cell) and its location.
    BaseTile* GetTile() const;
    TileLocation GetLocation() const;

    // Gone at once: its tweens stop and its object is destroyed.
    void DestroySelf();
    // Vanishing by a line: the hole animation, the object after 1.5 s.
    void DoDestructionEffect();
    // Vanishing under a power item: as above, and the cell lets go of the ball at the end.
    void OnItemDestruction();

    engine::GameObject* ball() const { return _current; }
    // Tween identifiers of this ball: its cell's name when it was made, a mark of this very ball,
    // and "_Items", "_Punch" or "_Destroy" — so no other ball's tweens ever answer to them, not
    // even those of a ball that arrives in the cell while this one still vanishes there.
    std::string TweenName(const char* suffix_) const;

    static constexpr float kVanishSeconds = 1.5f;

private:
    engine::Routine DestructionEffectProcess();
    engine::Routine ItemEffectProcess();

    engine::GameObject* _current = nullptr;  // "Ball"
    ItemState _state = ItemState::None;
    mutable std::string _tweenBase;  // fixed on first use
};

}  // namespace marblix
