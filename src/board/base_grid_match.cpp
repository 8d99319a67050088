// Showing vanished lines: the swirl, then their coins and floating points.
#include <algorithm>

#include "board/base_grid.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "presentation/gui_manager_main.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/coin.hpp"
#include "presentation/floating_score.hpp"
#include "presentation/resources_manager.hpp"
#include "presentation/screen_config.hpp"

namespace marblix {

engine::Routine BaseGrid::MatchedProcess(TurnResult result_) {
    RaiseSound(SoundCue::LineVanishing);
    for (auto group = result_.vanished.rbegin(); group != result_.vanished.rend(); ++group) {
        for (std::size_t c = group->cells.size(); c-- > 0;) {
            BaseTile* tile = Tile(group->cells[c]);
            BaseItem* ball = tile ? tile->item() : nullptr;
            if (!ball) continue;  // an earlier line has taken it
            tile->OnMatchedDestroy();
            ball->DoDestructionEffect();
            tile->currentItem.Reset();
        }
    }
    BonusAfterMatch(result_);
    // The cells are free for the next move while the swirl plays.
    state = GridState::Idle;

    co_await engine::WaitSeconds(VANISH_WAIT);
    RaiseSound(SoundCue::VanishingEnded);
    for (auto group = result_.vanished.rbegin(); group != result_.vanished.rend(); ++group) SpawnCoin(*group);

    const engine::Template* floating = ResourcesManager::EffectOf(EffectName::FloatingScore);
    const float s = ScreenConfig::Of(world()).scale;
    for (const VanishedGroup& group : result_.vanished) {
        if (engine::GameObject* obj = engine::Resources::Instantiate(floating, ToWorld(group.score.position))) {
            if (FloatingScore* fs = obj->GetComponent<FloatingScore>())
                fs->Initialize(group.score.score, group.score.color);
            obj->transform().localScale = {s, s, s};
        }
        if (GUIManager_Main* hud = playHud.Get()) hud->AppendScore(group.score.score);
        RaiseSound(SoundCue::ScoreCounted);
    }
    co_await engine::WaitSeconds(SCORE_WAIT);
}

void BaseGrid::SpawnCoin(const VanishedGroup& group_) {
    const engine::Template* coinTemplate = ResourcesManager::EffectOf(EffectName::RotatingCoin);
    const float s = ScreenConfig::Of(world()).scale;
    for (const CoinDrop& drop : group_.coins) {
        const BaseTile* tile = Tile(drop.cell);
        engine::GameObject* obj = nullptr;
        if (tile) {
            const engine::Vec3 at = tile->transform().position();
            obj = engine::Resources::Instantiate(coinTemplate, engine::Vec3(at.x, at.y, -10));
        }
        Coin* coin = obj ? obj->GetComponent<Coin>() : nullptr;
        if (!coin) {
            // Nothing to fly: the counter takes the coin at once.
            if (obj) engine::Destroy(obj);
            if (GUIManager_Main* hud = playHud.Get()) hud->LandCoins(GameConfig::COIN_VALUE);
            continue;
        }
        obj->transform().localScale = {s, s, s};
        coin->waitTime = drop.waitTime;
        coin->hud = playHud;
    }
}

}  // namespace marblix
