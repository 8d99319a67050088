/*
 * Runs a screen change as a chain: LoadView starts the fade in, its end starts the Switch routine,
 * and Switch runs the change and starts the fade out, whose end releases the view for the next
 * request. The flag _running spans the whole chain and also decides, with the alpha, whether the
 * cover object is active.
 */
#include "ui/transition_view.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/routine.hpp"
#include "platform/sys/log.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/widgets/backdrop.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/global_data.hpp"
#include "ui/modal_layer.hpp"

namespace marblix {

void TransitionView::Awake() {
    // On a false answer no layer or cover is built.
    if (!KeepAcrossScenes(*this)) return;
    MakeModalLayer(gameObject(), kSortingOrder);
    engine::GameObject* coverObj = world().CreateObject("Cover", &gameObject());
    auto* cover = coverObj->AddComponent<engine::Backdrop>();
    cover->rectTransform()->Stretch();
    view.Reset(cover);
    // With nothing running, alpha 0 also switches the cover object off.
    FadeUpdate(0);
}

void TransitionView::Start() {
    if (!view) view.Reset(gameObject().GetComponentInChildren<engine::Backdrop>(true));
}

void TransitionView::LoadView(Action<> onTransaction, Action<> onComplete, bool isWait) {
    if (_running) {
        engine::Log::Info("[TransitionView] Transition running ---> request ignored");
        return;
    }
    // Set before the fade starts, so the cover is active and takes taps even while its alpha is
    // still 0.
    _running = true;
    engine::Handle<TransitionView> self(this);
    FadeIn([self, onTransaction = std::move(onTransaction), onComplete = std::move(onComplete), isWait]() mutable {
        // Switch can wait for a frame's end, so it must be started as a routine and not just
        // called.
        if (TransitionView* t = self.Get())
            t->StartRoutine(t->Switch(std::move(onTransaction), std::move(onComplete), isWait));
    });
}

engine::Routine TransitionView::Switch(Action<> onTransaction, Action<> onComplete, bool isWait) {
    // The fade in has finished, so the cover is at alpha 1 while the change happens.
    Invoke(onTransaction);
    if (isWait) {
        engine::Resources::UnloadUnusedAssets();
        co_await engine::EndOfFrame{};
    }
    engine::Handle<TransitionView> self(this);
    FadeOut([self, onComplete = std::move(onComplete)] {
        if (TransitionView* t = self.Get()) {
            // Must come before FadeUpdate(0), which keeps the cover active as long as _running is
            // set. It also comes before onComplete, so that callback may start the next
            // transition.
            t->_running = false;
            t->FadeUpdate(0);  // lets taps through again
        }
        // Outside the test on the handle: the caller is told even if the view has gone by then.
        Invoke(onComplete);
    });
}

// Both fades run on real time: a screen change must never hang on a stopped game clock (the pause
// menu, a full-screen advert).
void TransitionView::FadeIn(Action<> OnComplete) {
    engine::DOFloat(
        0, 1, time, [this](float v) { FadeUpdate(v); }, &gameObject())
        .SetEase(engine::Ease::OutQuart)
        .SetUpdate(engine::UpdateType::Normal, true)
        .OnComplete([OnComplete = std::move(OnComplete)] { Invoke(OnComplete); });
}

void TransitionView::FadeOut(Action<> OnComplete) {
    engine::DOFloat(
        1, 0, time, [this](float v) { FadeUpdate(v); }, &gameObject())
        .SetEase(engine::Ease::InQuart)
        .SetUpdate(engine::UpdateType::Normal, true)
        .OnComplete([OnComplete = std::move(OnComplete)] { Invoke(OnComplete); });
}

void TransitionView::FadeUpdate(float value_) {
    color = color.WithAlpha(value_);
    if (engine::Backdrop* cover = view.Get()) {
        cover->color = color;
        // Covered or covering, the screen beneath must not take taps.
        cover->gameObject().SetActive(value_ > 0 || _running);
    }
}

}  // namespace marblix
