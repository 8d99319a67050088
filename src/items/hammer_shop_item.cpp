#include "items/hammer_shop_item.hpp"

#include "board/base_grid.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/effect_destruction.hpp"
#include "presentation/resources_manager.hpp"

namespace marblix {

void HammerShopItem::UpdateUI(std::optional<TileLocation> newLocation_, std::optional<TileLocation> oldLocation_) {
    executionList.clear();
    if (oldLocation_) Highlight(*oldLocation_, false);
    if (newLocation_) {
        // Any cell lights up under the hammer; only a Full ball is struck.
        if (BaseTile* tile = BaseGrid::GetTile(*newLocation_)) executionList.push_back(tile);
        Highlight(*newLocation_, true);
    }
}

void HammerShopItem::ResetUI(std::optional<TileLocation> oldLocation_) {
    if (oldLocation_) Highlight(*oldLocation_, false);
}

bool HammerShopItem::DoItemExecution() {
    if (!DragableShopItem::DoItemExecution()) return false;
    // An empty removed list leaves target null; the effect then shows no blow and only waits.
    target = pendingResult.removed.empty() ? nullptr : BaseGrid::GetTile(pendingResult.removed[0]);
    return true;
}

void HammerShopItem::PlayStrikeSound() { RaiseSound(SoundCue::HammerStruck); }

engine::Routine HammerShopItem::DoEffectProcess() {
    engine::Handle<BaseTile> cell(target);
    float lifetime = 0.6f;
    if (const engine::Template* t = ResourcesManager::EffectOf(EffectName::HammerEffect); t && target) {
        if (engine::GameObject* fx = engine::Resources::Instantiate(t, engine::Vec3{0, 0, 0})) {
            fx->SetParent(&target->gameObject(), false);
            fx->transform().localPosition = {0.3f, -0.2f, 0};
            if (auto* life = fx->GetComponent<EffectDestruction>()) lifetime = life->time;
        }
    }
    co_await engine::WaitSeconds(lifetime - STRIKE_LEAD);
    // Gone at once under the blow: no vanish, no points, no coins.
    if (BaseTile* tile = cell.Get()) {
        if (BaseItem* ball = tile->item()) ball->DestroySelf();
        tile->currentItem.Reset();
    }
    co_await engine::WaitSeconds(AFTER_STRIKE);
}

}  // namespace marblix
