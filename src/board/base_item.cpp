/*
 * Carries one ball from its first showing to its removal: colour, size, selection look and the two
 * ways of vanishing. The ball stores no cell; it looks at its parent object each time, so
 * re-parenting it is what moves it to another cell. Tweens are started and stopped by names built
 * in one place. Both vanishing routines play the hole, wait, and then check whether the cell has
 * meanwhile received another ball before they clean up.
 */
#include "board/base_item.hpp"

#include <cstdio>

#include "board/base_tile.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/ball_look.hpp"
#include "presentation/resources_manager.hpp"

namespace marblix {

namespace {
constexpr int kIdleOrder = 2;
constexpr int kSelectedOrder = 3;
}  // namespace

BaseTile* BaseItem::GetTile() const {
    engine::GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<BaseTile>() : nullptr;
}

// A ball without a cell answers with a default TileLocation, so the result alone does not prove
// that it is on the board.
TileLocation BaseItem::GetLocation() const {
    const BaseTile* tile = GetTile();
    return tile ? tile->location : TileLocation{};
}

std::string BaseItem::TweenName(const char* suffix_) const {
    // Built once and kept, because a ball changes parent when it moves: a name rebuilt from the
    // new cell would no longer match tweens started under the old one, and they could not be
    // stopped.
    if (_tweenBase.empty()) {
        const engine::GameObject* parent = gameObject().parent();
        char mark[24];
        std::snprintf(mark, sizeof mark, "#%p", static_cast<const void*>(this));
        _tweenBase = (parent ? parent->name : gameObject().name) + mark;
    }
    return _tweenBase + suffix_;
}

void BaseItem::Initialize(ItemColor color_) {
    _current = gameObject().Find("Ball");
    color = color_;
    if (BallLook* look = gameObject().GetComponent<BallLook>()) look->ShowColor(color_);
}

void BaseItem::state(ItemState value) {
    _state = value;
    RaiseSound(SoundCue::BallAppeared);
    const std::string punch = TweenName("_Punch");
    // A punch still running would go on writing the scale over the one set below.
    if (engine::IsTweening(punch)) engine::KillTweens(punch);
    // Any value other than Half or Full leaves the scale alone, though the sound has played and
    // the look is still told.
    if (value == ItemState::Half) {
        transform().localScale = {0.5f, 0.5f, 0.5f};
        engine::DOPunchScale(transform(), {0.1f, 0.1f, 0.1f}, 0.75f, 10, 1).SetId(punch);
    } else if (value == ItemState::Full) {
        transform().localScale = {1, 1, 1};
        engine::DOPunchScale(transform(), {0.2f, 0.2f, 0.2f}, 0.75f, 10, 1).SetId(punch);
    }
    if (BallLook* look = gameObject().GetComponent<BallLook>()) look->ShowSize(value);
}

void BaseItem::OnSelect() {
    if (BallLook* look = gameObject().GetComponent<BallLook>()) {
        look->Play("Start");
        look->SetSortingOrder(kSelectedOrder);
    }
}

void BaseItem::OnStop() {
    if (BallLook* look = gameObject().GetComponent<BallLook>()) {
        look->Play("Idle");
        look->SetSortingOrder(kIdleOrder);
    }
}

void BaseItem::DestroySelf() {
    // Tweens go first, while the object they move still exists.
    for (const char* suffix : {"_Items", "_Punch", "_Destroy"}) engine::KillTweens(TweenName(suffix));
    engine::Destroy(&gameObject());
}

void BaseItem::DoDestructionEffect() { StartRoutine(DestructionEffectProcess()); }
void BaseItem::OnItemDestruction() { StartRoutine(ItemEffectProcess()); }

engine::Routine BaseItem::DestructionEffectProcess() {
    if (BallLook* look = gameObject().GetComponent<BallLook>()) look->Play("Hole");
    co_await engine::WaitSeconds(kVanishSeconds);
    // After a matched line the cell has already let go of this ball, so it finds either nothing or
    // a newer ball here.
    BaseTile* tile = GetTile();
    if (tile && tile->item() && tile->item() != this)
        engine::Destroy(&gameObject());  // the cell has a new ball: leave it and its record alone
    else
        DestroySelf();
}

engine::Routine BaseItem::ItemEffectProcess() {
    if (BallLook* look = gameObject().GetComponent<BallLook>()) look->Play("Hole");
    co_await engine::WaitSeconds(kVanishSeconds);
    BaseTile* tile = GetTile();
    if (tile && tile->item() && tile->item() != this) {
        engine::Destroy(&gameObject());
    } else {
        // Unlike a matched line, nothing in this routine released the cell earlier, so it is
        // emptied here, just before the ball goes.
        if (tile) tile->currentItem.Reset();
        DestroySelf();
    }
}

}  // namespace marblix
