#include "items/tnt_shop_item.hpp"

#include "board/base_grid.hpp"
#include "board/base_tile.hpp"
#include "rules/power_item_rules.hpp"
#include "items/light_group.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/resources_manager.hpp"

namespace marblix {

void TNTShopItem::UpdateUI(std::optional<TileLocation> newLocation_, std::optional<TileLocation> oldLocation_) {
    executionList.clear();
    // Must run before currentColor is overwritten, because ResetUI falls back on the previous
    // colour.
    ResetUI(oldLocation_);
    const BaseGrid* grid = BaseGrid::Live();
    if (!newLocation_ || !grid) return;
    const CellList cells = TNTTargets(grid->session.grid, *newLocation_);
    if (cells.empty()) return;  // an empty cell has no colour to clear
    currentColor = grid->session.grid.At(*newLocation_).color;
    for (const TileLocation& cell : cells) {
        if (BaseTile* tile = BaseGrid::GetTile(cell)) executionList.push_back(tile);
        Highlight(cell, true);
    }
}

// Without an old location nothing is dimmed.
void TNTShopItem::ResetUI(std::optional<TileLocation> oldLocation_) {
    const BaseGrid* grid = BaseGrid::Live();
    if (!oldLocation_ || !grid) return;
    // Every cell of the old colour, as the board shows it (balls already taken still glow until now).
    const MirrorCell old = grid->session.grid.At(*oldLocation_);
    // If the old cell has been emptied since, its colour can no longer be read from the grid, so
    // the remembered one stands in.
    const ItemColor color = old.IsEmpty() ? currentColor : old.color;
    for (int y = 0; y < GameConfig::ROW_AMOUNT; ++y)
        for (int x = 0; x < GameConfig::COLUMN_AMOUNT; ++x)
            if (BaseTile* tile = BaseGrid::GetTile({x, y}); tile && tile->IsLightShown()) {
                const MirrorCell c = grid->session.grid.At({x, y});
                // Emptied cells are dimmed whatever colour they had; lit balls of another colour
                // keep their light.
                if (c.IsEmpty() || c.color == color) tile->ShowLight(false);
            }
}

void TNTShopItem::PlayStrikeSound() { RaiseSound(SoundCue::TntStruck); }

engine::Routine TNTShopItem::DoEffectProcess() {
    const engine::Template* t = ResourcesManager::EffectOf(EffectName::BombEffect_Group);
    engine::GameObject* group = t ? engine::Resources::Instantiate(t, engine::Vec3{0, 0, 0}) : nullptr;
    LightGroup* lights = group ? group->GetComponent<LightGroup>() : nullptr;
    std::vector<BaseTile*> cells;
    for (const TileLocation& cell : pendingResult.removed)
        if (BaseTile* tile = BaseGrid::GetTile(cell)) cells.push_back(tile);
    if (lights) co_await lights->InitializeForTNT(std::move(cells));
}

}  // namespace marblix
