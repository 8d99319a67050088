#include "items/light_group.hpp"

#include <algorithm>

#include "board/base_grid.hpp"
#include "board/base_item.hpp"
#include "board/base_tile.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "platform/sys/random.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/resources_manager.hpp"

namespace marblix {

void LightGroup::Launch(int index_, engine::Vec3 from_, std::vector<engine::Vec3> path_, bool keepWorld_) {
    const engine::Template* t = ResourcesManager::EffectOf(EffectName::BombEffect_Light);
    engine::GameObject* light = t ? engine::Resources::Instantiate(t, from_) : nullptr;
    balls.emplace_back(light);
    if (!light) {
        LightCompleted(index_, tiles[static_cast<std::size_t>(index_)].Get());
        return;
    }
    light->SetParent(&gameObject(), keepWorld_);
    engine::Handle<LightGroup> self(this);
    engine::Handle<BaseTile> tile = tiles[static_cast<std::size_t>(index_)];
    engine::DOPath(light->transform(), path_, speed, engine::PathType::CatmullRom, 10)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, index_, tile] {
            if (LightGroup* g = self.Get()) g->LightCompleted(index_, tile.Get());
        });
}

engine::Routine LightGroup::InitializeForBomb(BaseTile* tile_) {
    tiles.clear();
    balls.clear();
    bombCheckDone.clear();
    if (!tile_) co_return;
    const TileLocation c = tile_->location;
    const engine::Vec3 centre = tile_->transform().position();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (BaseTile* t = BaseGrid::GetTile({c.xCord + dx, c.yCord + dy}); t && t->item()) tiles.emplace_back(t);

    auto& random = engine::Random::Shared();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // The flag must exist before Launch, which completes at once when there is no light.
        // Pushed afterwards, it would stay false and WaitForLights would never end.
        bombCheckDone.push_back(false);
        std::vector<engine::Vec3> path;
        for (int k = 0; k < 2; ++k)
            path.push_back({random.Range(centre.x - randomRange, centre.x + randomRange),
                            random.Range(centre.y - randomRange, centre.y + randomRange), 0});
        path.push_back(tiles[i]->transform().position());
        Launch(static_cast<int>(i), centre, std::move(path), false);
    }
    co_await WaitForLights();
}

engine::Routine LightGroup::InitializeForTNT(std::vector<BaseTile*> executionList_) {
    // The TNT's lights drift more slowly than the bomb's.
    speed /= 1.2f;
    tiles.clear();
    for (BaseTile* t : executionList_) tiles.emplace_back(t);
    balls.clear();
    bombCheckDone.clear();
    if (tiles.empty()) co_return;

    BaseTile* core = tiles.front().Get();
    const engine::Vec3 p = core ? core->transform().position() : engine::Vec3{};
    // Never a vanish on an empty cell.
    if (core && core->item()) {
        core->OnMatchedDestroy();
        core->item()->OnItemDestruction();
    }
    // The core is already struck; without it index 0 is the first cell that gets a light.
    tiles.erase(tiles.begin());
    co_await engine::WaitSeconds(TNT_PAUSE);

    auto& random = engine::Random::Shared();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        bombCheckDone.push_back(false);
        BaseTile* target = tiles[i].Get();
        // A tile gone during the pause gets a path back to the start, so its light still lands and
        // sets its flag.
        const engine::Vec3 t = target ? target->transform().position() : p;
        const float r = random.Range(0.5f, 0.75f);
        const float s = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
        // The bend is the midpoint shifted by the same amount in x and y: from (0, 0) to (4, 2)
        // with r 0.6 and s -1 it lies at (1.4, 0.4).
        std::vector<engine::Vec3> path{{(p.x + t.x) / 2 + r * s, (p.y + t.y) / 2 + r * s, 0}, t};
        Launch(static_cast<int>(i), p, std::move(path), true);
    }
    co_await WaitForLights();
}

// With no lights the flag list is empty, all_of is true and the group goes without polling.
engine::Routine LightGroup::WaitForLights() {
    while (!std::all_of(bombCheckDone.begin(), bombCheckDone.end(), [](bool b) { return b; }))
        co_await engine::WaitSeconds(POLL_SECONDS);
    // The group goes now; this routine belongs to the item that awaits it and touches the group no more.
    engine::Destroy(&gameObject());
    co_await engine::WaitSeconds(FINAL_WAIT);
}

void LightGroup::LightCompleted(int index_, BaseTile* tile_) {
    const std::size_t i = static_cast<std::size_t>(index_);
    if (i < balls.size())
        if (engine::GameObject* light = balls[i].Get()) engine::Destroy(light);
    // A ball already gone is skipped: no sound, no vanish.
    if (tile_ && tile_->item()) {
        RaiseSound(SoundCue::LineVanishing);
        tile_->OnMatchedDestroy();
        tile_->item()->OnItemDestruction();
    }
    // Set even when there was nothing to clear, since the wait ends only when no flag is false.
    if (i < bombCheckDone.size()) bombCheckDone[i] = true;
}

}  // namespace marblix
