#include "items/bomb_shop_item.hpp"

#include "board/base_grid.hpp"
#include "board/base_tile.hpp"
#include "rules/power_item_rules.hpp"
#include "items/light_group.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/resources_manager.hpp"

namespace marblix {

void BombShopItem::UpdateUI(std::optional<TileLocation> newLocation_, std::optional<TileLocation> oldLocation_) {
    executionList.clear();
    // The old square goes dark first: neighbouring squares overlap, and the reverse order would
    // darken cells that were just lit.
    if (oldLocation_) ResetUI(oldLocation_);
    if (newLocation_)
        for (const TileLocation& cell : BombTargets(*newLocation_)) {
            if (BaseTile* tile = BaseGrid::GetTile(cell)) executionList.push_back(tile);
            Highlight(cell, true);
        }
}

void BombShopItem::ResetUI(std::optional<TileLocation> oldLocation_) {
    if (!oldLocation_) return;
    for (const TileLocation& cell : BombTargets(*oldLocation_)) Highlight(cell, false);
}

void BombShopItem::PlayStrikeSound() { RaiseSound(SoundCue::BombStruck); }

engine::Routine BombShopItem::DoEffectProcess() {
    const engine::Template* t = ResourcesManager::EffectOf(EffectName::BombEffect_Group);
    engine::GameObject* group = t ? engine::Resources::Instantiate(t, engine::Vec3{0, 0, 0}) : nullptr;
    LightGroup* lights = group ? group->GetComponent<LightGroup>() : nullptr;
    BaseTile* centre = oldLocation ? BaseGrid::GetTile(*oldLocation) : nullptr;
    if (lights) co_await lights->InitializeForBomb(centre);
}

}  // namespace marblix
