/*
 * Rolls a digit wheel by sliding its content and recycling its panels. AppendScore starts one
 * tween over the whole distance; its updates go through DOFloatUpdate, which moves the content,
 * and then OnChanged, which takes panels from one end to the other and passes a carry to the next
 * wheel. Completion calls Reset, so `id`, `lastPosY` and `destinationY` describe a roll only while
 * it runs.
 */
#include "presentation/infinite_scoll_view.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace marblix {

void InfiniteScollView::Awake() { EnsurePanels(); }

// Templates fill `items` after the component is added, so the working order is taken on first use.
void InfiniteScollView::EnsurePanels() {
    if (itemPanels.empty()) itemPanels = items;
}

// Adds to the current position, so a second call would shift the wheel again. For 47 this wheel
// moves up 7 * 80 = 560 and the next one gets 4.
void InfiniteScollView::Initialize(int score_) {
    EnsurePanels();
    if (score_ < 0) score_ = 0;
    if (engine::RectTransform* content = contentPanel.Get()) {
        content->anchoredPosition.y += static_cast<float>(score_ % 10) * HEIGHT;
    }
    if (InfiniteScollView* bigger = biggerView.Get()) bigger->Initialize(score_ / 10);
}

void InfiniteScollView::AppendScore(int score_) {
    EnsurePanels();
    if (!id.IsNone()) engine::KillTweens(id);
    // The part of an interrupted roll not yet travelled carries over into the new one.
    destinationY = destinationY - lastPosY + static_cast<float>(score_) * HEIGHT;
    lastPosY = 0;
    // Two steps (160) interrupted at 40 with one more appended make 160 - 40 + 80 = 200, or 2.5
    // steps.
    const float steps = destinationY / HEIGHT;
    if (steps <= 0) {
        Reset();
        return;
    }
    // With the default modifier of 2, a roll of 2 to 40 steps lasts 2 seconds in all; the clamp
    // gives a single step 1 second and longer rolls 0.05 seconds a step.
    SPEED = std::clamp(SPEED_MODIFIER / steps, 0.05f, 1.0f);
    id = engine::TweenId(gameObject().name);
    engine::Handle<InfiniteScollView> self(this);
    engine::DOFloat(
        0, destinationY, steps * SPEED,
        [self](float value) {
            if (InfiniteScollView* v = self.Get()) v->DOFloatUpdate(value);
        },
        &gameObject())
        .SetEase(engine::Ease::OutQuad)
        .SetId(id)
        .OnComplete([self] {
            if (InfiniteScollView* v = self.Get()) v->Reset();
        });
}

void InfiniteScollView::DOFloatUpdate(float value) {
    if (engine::RectTransform* content = contentPanel.Get()) {
        // Only the increase since the last update is added, because OnChanged also shifts the
        // content and an absolute value would undo that.
        content->anchoredPosition.y += value - lastPosY;
    }
    lastPosY = value;
    OnChanged();
}

void InfiniteScollView::OnChanged() {
    EnsurePanels();
    engine::RectTransform* content = contentPanel.Get();
    engine::RectTransform* grid = gridPanel.Get();
    if (!content || !grid || itemPanels.size() < 2) return;
    // One panel moves per passage; a long frame may pass more than one, and each passage from 9 to 0
    // must still carry, so this repeats until the content is back inside the window's range.
    while (content->anchoredPosition.y < 0) {
        content->anchoredPosition.y += HEIGHT;
        grid->anchoredPosition.y -= HEIGHT;
        engine::Handle<engine::RectTransform> last = itemPanels.back();
        if (engine::RectTransform* moved = last.Get(); moved && itemPanels.front())
            moved->anchoredPosition = itemPanels.front()->anchoredPosition + engine::Vec2(0, HEIGHT);
        itemPanels.pop_back();
        itemPanels.insert(itemPanels.begin(), last);
    }
    while (content->anchoredPosition.y > WRAP_TOP) {
        // Content and grid shift by opposite amounts, so their sum, and with it the picture, stays
        // put: content 725 and grid 0 become 645 and 80.
        content->anchoredPosition.y -= HEIGHT;
        grid->anchoredPosition.y += HEIGHT;
        engine::Handle<engine::RectTransform> first = itemPanels.front();
        engine::RectTransform* moved = first.Get();
        if (moved && itemPanels.back())
            moved->anchoredPosition = itemPanels.back()->anchoredPosition - engine::Vec2(0, HEIGHT);
        itemPanels.erase(itemPanels.begin());
        itemPanels.push_back(first);
        // Panel "0" leaves the front as the wheel passes from 9 to 0, so this is the moment to
        // carry.
        if (InfiniteScollView* bigger = biggerView.Get(); bigger && moved && moved->gameObject().name == "0")
            bigger->AppendScore(1);
    }
}

void InfiniteScollView::Reset() {
    id = engine::TweenId();
    lastPosY = 0;
    destinationY = 0;
}

int InfiniteScollView::ShownDigit() const {
    const engine::RectTransform* content = contentPanel.Get();
    const engine::RectTransform* grid = gridPanel.Get();
    if (!content || !grid) return -1;
    // With a shift of 725, panel 9 at -720 is 5 from the top edge and panel 0 at -800 is 75 away,
    // so 9 is shown.
    const float shift = content->anchoredPosition.y + grid->anchoredPosition.y;
    int digit = -1;
    float best = std::numeric_limits<float>::max();
    for (const auto& h : itemPanels.empty() ? items : itemPanels) {
        const engine::RectTransform* panel = h.Get();
        if (!panel) continue;
        const float top = std::fabs(panel->anchoredPosition.y + shift);
        const std::string& name = panel->gameObject().name;
        if (top < best && name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
            best = top;
            digit = name[0] - '0';
        }
    }
    return digit;
}

}  // namespace marblix
