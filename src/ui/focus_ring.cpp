#include "ui/focus_ring.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/input.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/toggle.hpp"
#include "ui/base_dialog.hpp"
#include "ui/base_popup.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/focus_default.hpp"
#include "ui/focus_scope.hpp"
#include "ui/global_data.hpp"
#include "ui/input_gate.hpp"
#include "ui/key_map.hpp"
#include "ui/modal_layer.hpp"
#include "ui/popup_manager.hpp"

namespace marblix {

namespace {

bool Focusable(const engine::Selectable* s) {
    return s && !s->IsDestroyed() && s->gameObject().activeInHierarchy() && s->IsInteractable();
}

engine::Selectable* DefaultOf(const std::vector<engine::Selectable*>& targets) {
    for (engine::Selectable* s : targets)
        if (s->gameObject().GetComponent<FocusDefault>()) return s;
    return targets.empty() ? nullptr : targets.front();
}

}  // namespace

FocusRing* FocusRing::Current() {
    engine::World* w = engine::World::Current();
    return w ? w->FindObjectOfType<FocusRing>(true) : nullptr;
}

ModalView* FocusRing::TopView() {
    ModalView* view = nullptr;
    if (PopupManager::isHavePopup())
        view = PopupManager::CurrentPopup();
    else if (DialogManager::isHaveDialog())
        view = DialogManager::CurrentDialog();
    if (!view || view->IsClosing() || view->IsWalkingOut()) return nullptr;
    return view;
}

engine::GameObject* FocusRing::Scope() {
    if (ModalView* view = TopView()) return &view->gameObject();
    if (InputGate::ModalOpen()) return nullptr;  // a window on its way in or out
    engine::World* w = engine::World::Current();
    FocusScope* screen = w ? w->FindObjectOfType<FocusScope>() : nullptr;
    return screen ? &screen->gameObject() : nullptr;
}

std::vector<engine::Selectable*> FocusRing::Targets(engine::GameObject* root_) {
    std::vector<engine::Selectable*> all;
    if (!root_) return all;
    root_->GetComponentsInChildren<engine::Selectable>(all);
    std::erase_if(all, [](engine::Selectable* s) { return !Focusable(s); });

    struct Placed {
        engine::Selectable* widget;
        float cx, cy, h;
    };
    std::vector<Placed> placed;
    for (engine::Selectable* s : all) {
        const engine::Rect r = s->gameObject().GetComponent<engine::RectTransform>()->CanvasRect();
        placed.push_back({s, r.x + r.w / 2, r.y + r.h / 2, r.h});
    }
    // Top to bottom, then rows (centres within half a button's height) left to right.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.cy > b.cy; });
    std::vector<engine::Selectable*> out;
    for (std::size_t i = 0; i < placed.size();) {
        std::size_t j = i + 1;
        const float tolerance = placed[i].h / 2;
        while (j < placed.size() && placed[i].cy - placed[j].cy < tolerance) ++j;
        std::stable_sort(placed.begin() + static_cast<long>(i), placed.begin() + static_cast<long>(j),
                         [](const Placed& a, const Placed& b) { return a.cx < b.cx; });
        for (std::size_t k = i; k < j; ++k) out.push_back(placed[k].widget);
        i = j;
    }
    return out;
}

void FocusRing::Awake() {
    if (!KeepAcrossScenes(*this)) return;
    MakeModalLayer(gameObject(), SORTING_ORDER);
    ShowRing(false);
}

void FocusRing::ShowRing(bool on_) {
    if (engine::GameObject* ring = gameObject().Find(RING_PATH))
        if (ring->activeSelf() != on_) ring->SetActive(on_);
}

void FocusRing::MoveFocus(int step_) {
    const std::vector<engine::Selectable*> targets = Targets(_scope.Get());
    if (targets.empty()) return;
    auto at = std::find(targets.begin(), targets.end(), _focus.Get());
    if (at == targets.end()) {
        _focus.Reset(DefaultOf(targets));
        return;
    }
    const long n = static_cast<long>(targets.size());
    const long i = ((at - targets.begin()) + step_ % n + n) % n;
    _focus.Reset(targets[static_cast<std::size_t>(i)]);
}

void FocusRing::PressFocused() {
    engine::Selectable* s = _focus.Get();
    if (!Focusable(s)) return;
    if (auto* button = dynamic_cast<engine::Button*>(s)) {
        button->Press();
    } else if (auto* toggle = dynamic_cast<engine::Toggle*>(s)) {
        toggle->SetIsOn(!toggle->isOn());  // as its click does
    }
}

void FocusRing::Update() {
    if (InputGate::ScreenBusy()) return;
    engine::GameObject* scope = Scope();
    if (scope != _scope.Get()) {
        // A new window: start on its default, shown at once if the keys or a pad opened it. The
        // press that opened it is not also an answer to it, so nothing else happens this frame.
        _scope.Reset(scope);
        _onWindow = scope && TopView();
        _focus.Reset(DefaultOf(Targets(scope)));
        _shown = _onWindow && engine::Input::lastDevice() != engine::InputDevice::Pointer;
        return;
    }
    if (!scope) return;
    if (engine::Input::state && engine::Input::state->buttonDown) _shown = false;

    // On a window every direction walks the ring; on a screen the arrows are the screen's own and
    // take the player's eye (and Confirm) back to it.
    if (!_onWindow && (KeyMap::Pressed(GameAction::Left) || KeyMap::Pressed(GameAction::Right) ||
                       KeyMap::Pressed(GameAction::Up) || KeyMap::Pressed(GameAction::Down)))
        _shown = false;
    bool next = KeyMap::Repeated(GameAction::FocusNext);
    bool previous = KeyMap::Repeated(GameAction::FocusPrev);
    if (_onWindow) {
        next = next || KeyMap::Repeated(GameAction::Down) || KeyMap::Repeated(GameAction::Right);
        previous = previous || KeyMap::Repeated(GameAction::Up) || KeyMap::Repeated(GameAction::Left);
    }
    const bool confirm = KeyMap::Pressed(GameAction::Confirm) && (_onWindow || _shown);
    if (!next && !previous && !confirm) return;
    // The focused button may have gone (hidden, made inert): start again from the default.
    if (!Focusable(_focus.Get())) _focus.Reset(DefaultOf(Targets(scope)));
    if (!_shown) {
        // The first key only shows where the ring is; nothing is pressed unseen.
        _shown = true;
        return;
    }
    if (next != previous) MoveFocus(next ? 1 : -1);
    if (confirm) PressFocused();
}

void FocusRing::LateUpdate() {
    engine::Selectable* s = _focus.Get();
    const bool visible = _shown && _scope.Get() && Focusable(s);
    ShowRing(visible);
    if (!visible) return;
    engine::GameObject* ring = gameObject().Find(RING_PATH);
    auto* rt = ring ? ring->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return;
    const engine::Rect r = s->gameObject().GetComponent<engine::RectTransform>()->CanvasRect();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {r.x + r.w / 2, r.y + r.h / 2};
    rt->sizeDelta = {r.w + 2 * PADDING, r.h + 2 * PADDING};
}

}  // namespace marblix
