#include "presentation/refusal_feedback.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/hint_banner.hpp"
#include "ui/open_shop.hpp"

namespace marblix {

namespace {

constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeWidth = 0.12f;  // world units: a sixth of a cell
constexpr int kShakeVibrato = 18;

HintBanner* Banner() {
    engine::World* w = engine::World::Current();
    return w ? w->FindObjectOfType<HintBanner>(true) : nullptr;
}

}  // namespace

void Refuse(std::string_view hint_) {
    RaiseSound(SoundCue::MoveRefused);
    if (HintBanner* banner = Banner()) banner->Show(hint_);
}

void RefuseForCoins(const GameServices& services_) {
    RaiseSound(SoundCue::MoveRefused);
    if (HintBanner* banner = Banner()) banner->Show(kNotEnoughCoinHint, "SHOP", [services_] { OpenShop(services_); });
}

void ShakeBall(engine::GameObject& ball_) {
    // The colour picture, which no clip moves: the ball's own position belongs to its moves.
    engine::GameObject* picture = ball_.Find("Ball/Texture");
    if (!picture) return;
    // A shake already running starts again from the picture's place at the ball's centre.
    picture->world().tweens().KillTarget(&picture->transform());
    picture->transform().localPosition = {0, 0, 0};
    engine::DOPunchPosition(picture->transform(), {kShakeWidth, 0, 0}, kShakeSeconds, kShakeVibrato, 1);
}

}  // namespace marblix
