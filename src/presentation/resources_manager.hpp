#pragma once
// The play scene's templates and sprites: the cell and ball templates, the effect templates and
// the ball sprite of each colour, in lists indexed by the enumerations below.
#include <vector>

#include "platform/core/resources.hpp"
#include "platform/render/sprite.hpp"
#include "ui/singleton_mono.hpp"

namespace marblix {

enum class PrefabName : int { None = -1, BaseTile = 0, BaseItem = 1 };

// The effects the board shows; each has one row (its template's path and builder) in the effect
// table of content/templates/board_templates.cpp.
enum class EffectName : int {
    None = -1,
    BlackHole = 0,
    FloatingScore,
    RotatingCoin,
    HammerEffect,
    BombEffect_Light,
    BombEffect_Group,
    GiveBombEffect,
    Hand,
    Count,
};
inline constexpr int kEffectCount = static_cast<int>(EffectName::Count);

class ResourcesManager : public SingletonMono<ResourcesManager> {
public:
    std::vector<const engine::Template*> prefabs;  // by PrefabName
    std::vector<const engine::Template*> effects;  // by EffectName
    std::vector<engine::SpritePtr> ballSprites;    // by ItemColor number
    std::vector<engine::SpritePtr> symbolSprites;  // colour-blind symbols, by ItemColor number

    // The live scene's template of that name, none where the scene has no resources (a checked
    // lookup, for the board's parts and effects that outlive no scene).
    static const engine::Template* PrefabOf(PrefabName name_);
    static const engine::Template* EffectOf(EffectName name_);

    const engine::Template* Prefab(PrefabName name_) const;
    const engine::Template* Effect(EffectName name_) const;
    engine::SpritePtr BallSprite(int color_) const;
    engine::SpritePtr SymbolSprite(int color_) const;
};

}  // namespace marblix
