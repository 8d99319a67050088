#include "ui/modal_view.hpp"

#include "platform/anim/animator.hpp"
#include "platform/core/game_object.hpp"

namespace marblix {

void ModalView::Awake() {
    if (auto* anim = gameObject().GetComponent<engine::Animator>()) {
        engine::Handle<ModalView> self(this);
        // The handler keeps a handle, not this, so an event that arrives after the view is gone
        // does nothing.
        anim->SetEventHandler(kHideEvent, [self] {
            if (ModalView* v = self.Get()) v->Hide();
        });
        // Dialogs open over a paused game (time scale 0), so their animations run on real time.
        anim->unscaledTime = true;
    }
}

void ModalView::PlayClose(Action<> onCloseFinish_) {
    if (_closing || _walkingOut) return;
    _closing = true;
    if (onCloseFinish_) OnCloseFinish = std::move(onCloseFinish_);
    auto* anim = gameObject().GetComponent<engine::Animator>();
    if (anim && anim->HasState(kCloseState))
        anim->Play(kCloseState);
    else
        Hide();
}

void ModalView::Hide() {
    _closing = false;
    if (OnCloseFinish) {
        Action<> next = std::move(OnCloseFinish);
        OnCloseFinish = nullptr;
        next();
        return;
    }
    HideThroughManager();
}

}  // namespace marblix
