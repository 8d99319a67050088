/*
 * Dresses the label and lets one upward move carry the rest: its updates advance the clock and
 * fade the text, and its completion destroys the object. The caller has to run Initialize, since
 * nothing else in the class starts the motion.
 */
#include "presentation/floating_score.hpp"

#include <algorithm>
#include <string>

#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/tween/transform_tweens.hpp"

namespace marblix {

engine::Color FloatingScore::TextColor(ItemColor color_, engine::Color fallback_) {
    auto rgb = [](unsigned r, unsigned g, unsigned b) {
        return engine::Color(engine::Color::Channel(r), engine::Color::Channel(g), engine::Color::Channel(b), 1);
    };
    switch (color_) {
        case ItemColor::Green: return rgb(118, 211, 0);
        case ItemColor::Blue: return rgb(36, 174, 242);
        case ItemColor::Red: return rgb(221, 15, 18);
        case ItemColor::Purple: return rgb(196, 67, 237);
        case ItemColor::Yellow: return rgb(246, 219, 5);
        case ItemColor::Orange: return rgb(255, 147, 11);
        default: return fallback_;
    }
}

void FloatingScore::Initialize(int score, ItemColor color_) {
    if (!text) {
        if (engine::GameObject* child = gameObject().Find("FloatingText"))
            text = child->GetComponent<engine::TextMesh>();
    }
    if (text) {
        text->SetSortingLayer("ItemsEffect");
        text->sortingOrder = 11;
        text->text = std::to_string(score);
        // A colour outside the six keeps the label's present one; alpha returns to 1 so the fade
        // starts from full.
        text->color = TextColor(color_, text->color).WithAlpha(1);
    }
    time = 0;
    transform().localScale = {0.25f, 0.25f, 0.25f};
    if (engine::GameObject* child = gameObject().Find("FloatingText"))
        engine::DOPunchScale(child->transform(), {0.25f, 0.25f, 0.25f}, 1.0f, 10, 0.25f);
    engine::GameObject* self = &gameObject();
    // The callbacks may outlive this component, so they go through the handle; `self` is used only
    // while `me` still resolves.
    engine::Handle<FloatingScore> me(this);
    engine::DOMove(transform(), transform().position() + engine::Vec3(0, floatingDistance, 0), floatingTime)
        .OnUpdate([me] {
            FloatingScore* fs = me.Get();
            if (!fs) return;
            fs->time += engine::Time::deltaTime();
            // With 1.5 seconds of flight, fading begins after 1.0. Each update takes 0.035, so
            // full opacity lasts about 29 updates, near half a second at 60 frames a second.
            if (fs->time > fs->floatingTime * 2.0f / 3.0f && fs->text) {
                fs->text->color.a -= FADE_STEP;
            }
        })
        .OnComplete([self, me] {
            if (me) engine::Destroy(self);
        });
}

}  // namespace marblix
