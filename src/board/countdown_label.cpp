#include "board/countdown_label.hpp"

#include <cmath>
#include <string>

#include "board/arcade_timer.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"

namespace marblix {

namespace {
const engine::Color kCalm = engine::Color::Hex(0xFFF6DF);
const engine::Color kWarn = engine::Color::Hex(0xFF4A4A);
const engine::Color kBonus = engine::Color::Hex(0x7CFF9B);
}  // namespace

void CountdownLabel::Start() {
    if (const ArcadeTimer* clock = timer.Get()) Show(clock->remainingTime());
}

void CountdownLabel::Update() {
    const ArcadeTimer* clock = timer.Get();
    if (!clock) return;
    const float remaining = clock->remainingTime();
    // Time given back shows as it is given; the clock's own ticks only ever take time away.
    if (_lastRemaining >= 0 && remaining > _lastRemaining + 0.5f)
        RiseBonus(static_cast<int>(std::lround(remaining - _lastRemaining)));
    _lastRemaining = remaining;
    Show(remaining);
}

void CountdownLabel::Show(float remaining_) {
    // Rounds up, so 9.2 shows 10 and 0 appears only at the end. The small offset keeps 10.00005
    // from showing as 11, and a negative time shows 0.
    const int whole = std::max(0, static_cast<int>(std::ceil(remaining_ - 1e-4f)));
    const bool warn = remaining_ <= kWarnSeconds;
    if (whole == _shown && warn == _warning) return;
    _shown = whole;
    _warning = warn;
    if (engine::Text* t = seconds.Get()) {
        t->text = std::to_string(whole);
        t->color = warn ? kWarn : kCalm;
    }
    if (engine::Image* bar = fill.Get()) bar->color = warn ? kWarn : engine::Color::White();
}

void CountdownLabel::RiseBonus(int seconds_) {
    engine::Text* base = seconds.Get();
    if (!base || seconds_ <= 0) return;
    engine::GameObject* rise = world().CreateObject("TimeBonus", &gameObject());
    auto* rect = rise->AddComponent<engine::RectTransform>();
    const engine::RectTransform* from = base->gameObject().GetComponent<engine::RectTransform>();
    rect->Place({0.5f, 0.5f}, from ? from->anchoredPosition : engine::Vec2{}, {160, 44});
    auto* text = rise->AddComponent<engine::Text>();
    text->text = "+" + std::to_string(seconds_) + " s";
    text->fontSize = base->fontSize;
    text->color = kBonus;
    text->outlineWidth = base->outlineWidth;
    text->outlineColor = base->outlineColor;
    text->wrap = false;
    text->raycastTarget = false;

    // The tween holds handles and checks them at each step, because the text may be gone before
    // the tween ends.
    engine::Handle<engine::RectTransform> r(rect);
    engine::Handle<engine::Text> label(text);
    const engine::Vec2 start = rect->anchoredPosition;
    engine::DOFloat(
        0.0f, 1.0f, kRiseSeconds,
        [r, label, start](float k) {
            // Halfway, at k = 0.5, the text has risen 28 and its alpha is still 0.75; most of the
            // fading comes late.
            if (engine::RectTransform* rr = r.Get()) rr->anchoredPosition = {start.x, start.y + k * kRiseHeight};
            if (engine::Text* tt = label.Get()) tt->color = tt->color.WithAlpha(1.0f - k * k);
        },
        rise)
        .SetUpdate(engine::UpdateType::Normal, true);
    // The short margin lets the tween reach its end before the object goes.
    engine::Destroy(rise, kRiseSeconds + 0.05f);
}

}  // namespace marblix
