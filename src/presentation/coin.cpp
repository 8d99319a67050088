#include "presentation/coin.hpp"

#include <vector>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/sys/random.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/draw_above_hud.hpp"
#include "presentation/gui_manager_main.hpp"

namespace marblix {

void Coin::Awake() {
    std::vector<engine::SpriteRenderer*> renderers;
    gameObject().GetComponentsInChildren(renderers, true);
    for (auto* r : renderers) r->SetSortingLayer("UIsEffect");
    // It ends its flight on the coin counter, which is drawn over the board.
    if (!gameObject().GetComponent<DrawAboveHud>()) gameObject().AddComponent<DrawAboveHud>();
}

void Coin::Start() { StartRoutine(Fly()); }

engine::Routine Coin::Fly() {
    co_await engine::WaitSeconds(waitTime);

    const engine::Vec3 p = transform().position();
    const GUIManager_Main* counter = hud.Get();
    const engine::Vec3 t = counter ? counter->CoinHoleWorld() : p;
    const engine::Vec3 end(t.x, t.y, -10);
    const float d = engine::Distance(p, end);
    const engine::Vec3 m = (p + t) / 2.0f;
    auto& random = engine::Random::Shared();
    const float a = random.Range(-d / 5, d / 5);
    const float b = random.Range(-d / 4, d / 4);
    const std::vector<engine::Vec3> waypoints{p, {m.x + a, m.y + b, -10}, end};
    engine::Handle<Coin> me(this);
    engine::DOPath(transform(), waypoints, FLIGHT_SPEED, engine::PathType::CatmullRom, 10)
        .SetSpeedBased(true)
        .SetEase(engine::Ease::Linear)
        .OnComplete([me] {
            if (Coin* c = me.Get()) c->OnArrived();
        });
}

void Coin::OnArrived() {
    RaiseSound(SoundCue::CoinLanded);
    if (GUIManager_Main* counter = hud.Get()) counter->LandCoins(GameConfig::COIN_VALUE);
    engine::Destroy(&gameObject());
}

}  // namespace marblix
