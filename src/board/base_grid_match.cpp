// Lines, points, coins and the removal of vanished groups.
#include <algorithm>

#include "board/base_grid.hpp"
#include "board/rules/saturating.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "board/play_hud.hpp"
#include "board/rules/coin_plan.hpp"
#include "board/rules/match_checker.hpp"
#include "board/virtual_tile.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "platform/sys/random.hpp"
#include "presentation/audio_manager.hpp"
#include "presentation/coin.hpp"
#include "presentation/floating_score.hpp"
#include "presentation/resources_manager.hpp"

namespace marblix {

TileGroup BaseGrid::CheckMatch(BaseTile* destination_, engine::Vec3& sPos_) const {
    TileGroup result;
    if (!destination_ || !destination_->item()) return result;
    BoardPoint local{};
    const MatchGroup group = ::marblix::CheckMatch(VirtualTile::virtualBoard, destination_->location, local);
    if (group.empty()) return result;
    for (const TileLocation& cell : group)
        if (BaseTile* tile = GetTile(cell)) result.push_back(tile);
    sPos_ = ToWorld({local.x, local.y, 0});
    return result;
}

int BaseGrid::CalculateScore(int count_) { return ::marblix::CalculateScore(count_); }

engine::Routine BaseGrid::MatchedProcess(std::vector<TileGroup> matchedTile_, std::vector<ScorePosition> scorePos_) {
    ClearUndoTracker();
    AudioManager::instance()->PlayMatching();
    for (auto group = matchedTile_.rbegin(); group != matchedTile_.rend(); ++group) {
        for (auto cell = group->rbegin(); cell != group->rend(); ++cell) {
            BaseItem* ball = *cell ? (*cell)->item() : nullptr;
            if (!ball) continue;  // an earlier group has taken it
            (*cell)->OnMatchedDestroy();
            ball->DoDestructionEffect();
            (*cell)->currentItem.Reset();
        }
        BonusAfterMatch();
    }
    state = GridState::Idle;

    co_await engine::WaitSeconds(VANISH_WAIT);
    AudioManager::instance()->StopMatching();
    for (auto group = matchedTile_.rbegin(); group != matchedTile_.rend(); ++group) SpawnCoin(*group);

    const engine::Template* floating = ResourcesManager::instance()->Effect(EffectName::FloatingScore);
    for (const ScorePosition& entry : scorePos_) {
        if (engine::GameObject* obj = engine::Resources::Instantiate(floating, engine::Vec3{entry.position.x, entry.position.y, 0})) {
            if (FloatingScore* fs = obj->GetComponent<FloatingScore>()) fs->Initialize(entry.score, entry.color);
            const float s = GameConfig::SCREEN_SCALE;
            obj->transform().localScale = {s, s, s};
        }
        PlayHud* hud = PlayHud::instance();
        hud->AppendScore(entry.score);
        hud->point = SaturatingAdd(hud->point, entry.score);
        AudioManager::instance()->PlayScore();
    }
    co_await engine::WaitSeconds(SCORE_WAIT);
}

void BaseGrid::SpawnCoin(TileGroup& tiles_) {
    if (tiles_.size() < static_cast<std::size_t>(GameConfig::MATCHED_COUNT)) return;
    MatchGroup cells;
    for (const BaseTile* tile : tiles_)
        if (tile && cells.size() < cells.capacity()) cells.push_back(tile->location);
    const CoinPlan plan = PlanCoins(cells, dice);
    const engine::Template* coinTemplate = ResourcesManager::instance()->Effect(EffectName::RotatingCoin);
    for (const CoinDrop& drop : plan) {
        auto it = std::find_if(tiles_.begin(), tiles_.end(),
                               [&](const BaseTile* t) { return t && t->location == drop.cell; });
        if (it == tiles_.end()) continue;
        const engine::Vec3 at = (*it)->transform().position();
        if (engine::GameObject* obj = engine::Resources::Instantiate(coinTemplate, engine::Vec3(at.x, at.y, -10))) {
            const float s = GameConfig::SCREEN_SCALE;
            obj->transform().localScale = {s, s, s};
            if (Coin* coin = obj->GetComponent<Coin>()) coin->waitTime = drop.waitTime;
        }
        tiles_.erase(it);
    }
}

void BaseGrid::CheckAfterUseItem() {
    bool anyFull = false;
    for (int y = 0; y < GameConfig::ROW_AMOUNT && !anyFull; ++y)
        for (int x = 0; x < GameConfig::COLUMN_AMOUNT && !anyFull; ++x)
            if (const BaseTile* tile = GetTile({x, y}))
                anyFull = tile->item() && tile->item()->state() == ItemState::Full;
    if (anyFull) return;
    std::vector<BaseTile*> free = GetFreeList();
    if (free.empty()) return;
    free[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(free.size())))]->SpawnItem(
        false, ItemColor::None);
}

}  // namespace marblix
