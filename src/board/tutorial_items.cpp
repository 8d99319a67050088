#include "board/tutorial_items.hpp"

#include "board/base_item.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/tween/tween_manager.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/ball_look.hpp"
#include "rules/match_checker.hpp"
#include "presentation/floating_score.hpp"
#include "presentation/resources_manager.hpp"
#include "presentation/screen_config.hpp"
#include "presentation/tween_animation.hpp"

namespace marblix {

namespace {

constexpr engine::Vec3 kBlueStart{-3, -0.6f, 0};
constexpr engine::Vec3 kChocoStart{3, -3, 0};
constexpr engine::Vec3 kBlueScoreAt{-1.2f, -3, 0};
constexpr engine::Vec3 kChocoScoreAt{0.6f, 0.6f, 0};
constexpr engine::Vec3 kPunch{0.1f, 0.1f, 0.1f};
constexpr float kPunchSeconds = 0.75f;
// About 0.777, so a ball at scale 1 gets a swirl at roughly 78% of its normal size.
constexpr float kSwirlScale = 0.6f / 0.7725f;  // the demo's cells against the board's

// Null for a missing ball as well as for one without the animation, so the select and unselect
// steps need a single test.
TweenAnimation* Hop(BaseItem* ball_) { return ball_ ? ball_->gameObject().GetComponent<TweenAnimation>() : nullptr; }

}  // namespace

// A list that is too short and a handle whose ball is gone both give null, which the callers
// accept.
BaseItem* Tutorial_Items::At(const Balls& list_, std::size_t index_) {
    return index_ < list_.size() ? list_[index_].Get() : nullptr;
}

void Tutorial_Items::Start() {
    const float s = ScreenConfig::Of(world()).scale;
    // The scale is multiplied into the current one, so a second run would scale the objects twice.
    for (const auto& h : mustScaleList)
        if (engine::GameObject* obj = h.Get()) obj->transform().localScale = obj->transform().localScale * s;
}

void Tutorial_Items::SetSize(BaseItem* ball_, float scale_, bool punch_) {
    if (!ball_) return;
    engine::Transform& t = ball_->transform();
    // A punch still running would spring back to the old size.
    ball_->world().tweens().KillTarget(&t);
    t.localScale = {scale_, scale_, scale_};
    // The timeline uses 0.5 for Half and 1 for Full, and 0.75 lies midway. Scale 0 also selects
    // the Half look, but the ball cannot be seen then.
    if (BallLook* look = ball_->gameObject().GetComponent<BallLook>())
        look->ShowSize(scale_ < 0.75f ? ItemState::Half : ItemState::Full);
    // The punch follows the new scale so that it swings around that size. At scale 0 it is left
    // out, or a hidden ball would flash up.
    if (punch_ && scale_ > 0) engine::DOPunchScale(t, kPunch, kPunchSeconds, 10, 1);
}

void Tutorial_Items::ResetLook(BaseItem* ball_) {
    if (!ball_) return;
    ball_->gameObject().SetActive(true);
    if (TweenAnimation* hop = Hop(ball_)) hop->Pause();
    ball_->OnStop();  // back to "Idle": the swirl of the last round left the ball shrunk and turned
    if (BallLook* look = ball_->gameObject().GetComponent<BallLook>()) {
        look->ShowSize(ItemState::Full);
        // The symbol's opacity is restored separately from the ball's size and scale.
        if (look->symbol) look->symbol->color.a = 1;
    }
    ball_->transform().localScale = {1, 1, 1};
}

void Tutorial_Items::Initialize() {
    // The reset makes all balls Full at scale 1, so it must run before the small ones get their
    // sizes. Balls 0 and 1 then start as Half, while 2 and 3 wait at scale 0 until Grow.
    for (const Balls* list : {&blues, &chocoes, &smallItems})
        for (const auto& h : *list) ResetLook(h.Get());
    SetSize(At(smallItems, 0), 0.5f, true);
    SetSize(At(smallItems, 1), 0.5f, true);
    SetSize(At(smallItems, 2), 0, false);
    SetSize(At(smallItems, 3), 0, false);
    // ResetLook leaves positions alone, so the two balls that travel are put back here, or the
    // next round would begin with them at their destinations.
    if (BaseItem* choco = At(chocoes, 3)) choco->transform().localPosition = kChocoStart;
    if (BaseItem* blue = At(blues, 3)) blue->transform().localPosition = kBlueStart;
}

void Tutorial_Items::Tap(engine::Vec3 world_) {
    if (!clickEffect) return;
    engine::Resources::Instantiate(clickEffect, world_);
}

void Tutorial_Items::Tap(BaseItem* at_) {
    if (at_) Tap(at_->transform().position());
}

void Tutorial_Items::HandClicked_1() { Tap(At(blues, 3)); }
void Tutorial_Items::HandClicked_2() {
    if (engine::GameObject* p = clickPos.Get()) Tap(p->transform().position());
}
void Tutorial_Items::HandClicked_3() { Tap(At(chocoes, 3)); }
// The orange ball's destination is the cell of announced ball 2, which is why ChocoMatched hides
// that ball along with the line.
void Tutorial_Items::HandClicked_4() { Tap(At(smallItems, 2)); }

void Tutorial_Items::SelectBlue() {
    if (TweenAnimation* hop = Hop(At(blues, 3))) hop->Play();
}
void Tutorial_Items::UnselectBlue() {
    if (TweenAnimation* hop = Hop(At(blues, 3))) hop->Pause();
}
void Tutorial_Items::SelectChoco() {
    if (TweenAnimation* hop = Hop(At(chocoes, 3))) hop->Play();
}
void Tutorial_Items::UnselectChoco() {
    if (TweenAnimation* hop = Hop(At(chocoes, 3))) hop->Pause();
}

void Tutorial_Items::ShowScore(int score_, ItemColor color_, engine::Vec3 local_) {
    // Both sounds come before the template test, so they are heard even when no floating score can
    // be shown.
    RaiseSound(SoundCue::VanishingEnded);
    RaiseSound(SoundCue::ScoreCounted);
    if (!floatingScore) return;
    engine::GameObject* obj = engine::Resources::Instantiate(floatingScore, &gameObject());
    if (!obj) return;
    obj->transform().localPosition = local_;
    if (FloatingScore* fs = obj->GetComponent<FloatingScore>()) fs->Initialize(score_, color_);
    const float s = ScreenConfig::Of(world()).scale;
    obj->transform().localScale = {s, s, s};
}

void Tutorial_Items::Vanish(const Balls& group_) {
    RaiseSound(SoundCue::LineVanishing);
    const engine::Template* hole = ResourcesManager::EffectOf(EffectName::BlackHole);
    for (const auto& h : group_) {
        BaseItem* ball = h.Get();
        if (!ball || !ball->gameObject().activeSelf() || ball->transform().localScale.x <= 0) continue;
        if (BallLook* look = ball->gameObject().GetComponent<BallLook>()) look->Play("Hole");
        if (!hole) continue;
        if (engine::GameObject* fx = engine::Resources::Instantiate(hole, &gameObject())) {
            fx->transform().localPosition = ball->transform().localPosition;
            // The swirls are drawn for the board's cells; these cells are smaller.
            fx->transform().localScale = ball->transform().localScale * kSwirlScale;
        }
    }
}

void Tutorial_Items::BlueMatched() {
    for (const auto& h : blues)
        if (BaseItem* b = h.Get()) b->gameObject().SetActive(false);
    ShowScore(BluePoints(), ItemColor::Blue, kBlueScoreAt);
}

// The length of the line is the size of the list, moving ball included, so adding a ball to the
// list also changes the score shown.
int Tutorial_Items::BluePoints() const { return CalculateScore(static_cast<int>(blues.size())); }
int Tutorial_Items::ChocoPoints() const { return CalculateScore(static_cast<int>(chocoes.size())); }

void Tutorial_Items::ChocoMatched() {
    SetSize(At(smallItems, 2), 0, false);
    for (const auto& h : chocoes)
        if (BaseItem* b = h.Get()) b->gameObject().SetActive(false);
    ShowScore(ChocoPoints(), ItemColor::Orange, kChocoScoreAt);
}

void Tutorial_Items::ChocoGrow() {
    RaiseSound(SoundCue::BallAppeared);
    // Only ball 3 grows here, from 0.5 to 1, because ball 2 was destroyed under the orange ball.
    SetSize(At(smallItems, 3), 1, true);
}

void Tutorial_Items::Grow() {
    RaiseSound(SoundCue::BallAppeared);
    // The balls announced first go from 0.5 to 1, and the next two appear at 0.5 where they were
    // invisible.
    SetSize(At(smallItems, 0), 1, true);
    SetSize(At(smallItems, 1), 1, true);
    SetSize(At(smallItems, 2), 0.5f, true);
    SetSize(At(smallItems, 3), 0.5f, true);
}

void Tutorial_Items::End() {}

void Tutorial_Items::OnPlayBtn() {
    if (engine::Animator* animator = playBtnController.Get()) animator->Play("Pressed");
    RaiseSound(SoundCue::ButtonPressed);
    if (played) return;
    // Set before leave is called, so a press that arrives during or after it cannot leave twice.
    // The animation and sound above still answer repeated presses.
    played = true;
    if (leave) leave();
}

}  // namespace marblix
