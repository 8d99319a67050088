#pragma once
// The play scene's templates and sprites: the cell and ball templates, the effect templates and
// the ball sprite of each colour, in lists indexed by the enumerations below.
#include <vector>

#include "platform/core/resources.hpp"
#include "platform/render/sprite.hpp"
#include "ui/singleton_mono.hpp"

namespace marblix {

enum class PrefabName : int { None = -1, BaseTile = 0, BaseItem = 1 };

enum class EffectName : int {
    None = -1,
    BlackHole = 0,
    BallExplosion = 1,
    BallExplosionLink = 2,
    Matched_Purple = 3,
    Matched_Choco = 4,
    Matched_Yellow = 5,
    FloatingScore = 6,
    RotatingCoin = 7,
    HammerEffect = 8,
    BombEffect_Light = 9,
    BombEffect_Group = 10,
    HammerEffect_Ball = 11,
    BombEffect_Area = 12,
    BombEffect_Ball = 13,
    GiveBombEffect = 14,
    Hand = 15,
};
inline constexpr int kEffectCount = 16;

class ResourcesManager : public SingletonMono<ResourcesManager> {
public:
    std::vector<const engine::Template*> prefabs;  // by PrefabName
    std::vector<const engine::Template*> effects;  // by EffectName; slots the game never creates stay empty
    std::vector<engine::SpritePtr> ballSprites;    // by ItemColor number
    std::vector<engine::SpritePtr> symbolSprites;  // colour-blind symbols, by ItemColor number

    const engine::Template* Prefab(PrefabName name_) const;
    const engine::Template* Effect(EffectName name_) const;
    engine::SpritePtr BallSprite(int color_) const;
    engine::SpritePtr SymbolSprite(int color_) const;
};

}  // namespace marblix
