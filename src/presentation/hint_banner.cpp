/*
 * Shows one hint at a time, with an optional button, and lets it fade away by itself. Show fills
 * the widgets and starts a delayed fade whose end calls Hide; OnAction hides the banner first and
 * then runs the stored callback.
 */
#include "presentation/hint_banner.hpp"

#include <utility>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/sys/log.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"

namespace marblix {

namespace {
// Gives shownText something lasting to refer to when no hint is up.
const std::string kNone;
}

void HintBanner::OnDestroy() { _fade.Kill(); }

void HintBanner::Show(std::string_view text_, std::string_view actionText_, std::function<void()> onAction_) {
    engine::Log::Info("Hint ---> " + std::string(text_));
    // An older hint's fade would otherwise dim this one and hide it early.
    _fade.Kill();
    _onAction = std::move(onAction_);
    // The button needs both a caption and a callback; with either missing the hint is plain.
    const bool withAction = !actionText_.empty() && _onAction;
    if (engine::Text* t = label.Get()) {
        t->text = std::string(text_);
        // The line makes room for the button at the right end while it shows.
        if (auto* r = t->gameObject().GetComponent<engine::RectTransform>())
            r->Stretch(kTextInset, 4, withAction ? kTextInsetWithAction : kTextInset, 4);
    }
    if (engine::Button* b = action.Get()) b->gameObject().SetActive(withAction);
    if (engine::Text* t = actionLabel.Get(); t && withAction) t->text = std::string(actionText_);
    if (engine::CanvasGroup* g = group.Get()) {
        // A fade cut short may have left this lower.
        g->alpha = 1;
        g->blocksRaycasts = withAction;  // a plain hint never takes a tap meant for the board
    }
    gameObject().SetActive(true);

    // Real time: the hint reads the same whether or not the game's clock runs.
    engine::Handle<HintBanner> self(this);
    _fade = engine::DOFloat(
                1.0f, 0.0f, kFadeSeconds,
                [self](float a) {
                    if (HintBanner* h = self.Get())
                        if (engine::CanvasGroup* g = h->group.Get()) g->alpha = a;
                },
                &gameObject())
                .SetDelay(withAction ? kShowWithActionSeconds : kShowSeconds)
                .SetUpdate(engine::UpdateType::Normal, true)
                .OnComplete([self] {
                    if (HintBanner* h = self.Get()) h->Hide();
                });
}

void HintBanner::Hide() {
    _fade.Kill();
    _onAction = nullptr;
    if (gameObject().activeSelf()) {
        gameObject().SetActive(false);
    }
}

void HintBanner::OnAction() {
    // Taken out before Hide clears it, and run last, so a remedy that calls Show leaves its new
    // hint standing.
    std::function<void()> remedy = std::move(_onAction);
    Hide();
    if (remedy) remedy();
}

bool HintBanner::visible() const { return gameObject().activeSelf(); }

// The reference follows the label, so a later Show changes what it reads.
const std::string& HintBanner::shownText() const {
    const engine::Text* t = label.Get();
    return visible() && t ? t->text : kNone;
}

}  // namespace marblix
