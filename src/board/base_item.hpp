#pragma once
// One ball: its colour, its size (Half or Full) and its looks. A child object of its cell.
#include <string>

#include "board/rules/board_types.hpp"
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
    // Stores the size, plays the appear sound, scales the ball with a punch and updates the mirror.
    void state(ItemState value);

    // Shows the colour's sprite on "Ball"/"Texture" and keeps "Ball".
    void Initialize(ItemColor color_);
    void OnSelect();
    void OnStop();

    // The owning cell (the parent object's cell) and its location.
    BaseTile* GetTile() const;
    TileLocation GetLocation() const;

    // Gone at once: its tweens stop, its cell's mirror record is cleared, its object is destroyed.
    void DestroySelf();
    // Vanishing by a line: the hole animation, the mirror at once, the object after 1.5 s.
    void DoDestructionEffect();
    // Vanishing under a power item: as above, and the cell lets go of the ball at the end.
    void OnItemDestruction();

    engine::GameObject* ball() const { return _current; }
    // Tween identifiers of this ball: its cell's name plus "_Items", "_Punch" or "_Destroy".
    std::string TweenName(const char* suffix_) const;

    static constexpr float kVanishSeconds = 1.5f;

private:
    engine::Routine DestructionEffectProcess();
    engine::Routine ItemEffectProcess();

    engine::GameObject* _current = nullptr;  // "Ball"
    ItemState _state = ItemState::None;
};

}  // namespace marblix
