#include "screens/play_group.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ui/game_manager.hpp"
#include "rules/saved_game.hpp"
#include "platform/core/game_object.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "presentation/raise_sound.hpp"
#include "screens/load_game_dialog_params.hpp"
#include "screens/scene_flow.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/focus_ring.hpp"
#include "ui/input_gate.hpp"
#include "ui/key_map.hpp"
#include "ui/popup_manager.hpp"

namespace marblix {

// ---------------------------------------------------------------------------------------------
// Ellipse

float PlayGroup::CalculateYFromX(float x_) const {
    // Keeps a zero width out of the division below.
    if (eclipseA <= 0) return eclipseB;
    // Beyond the ends (a card pushed far by one fast drag step) the height stays at the top.
    const float r = std::min(std::fabs(x_) / eclipseA, 1.0f);
    // The lower half of an ellipse: height 0 in the middle, eclipseB at the ends. At 0.6 of
    // eclipseA the root is 0.8, so the height is 0.2 of eclipseB.
    return eclipseB - eclipseB * std::sqrt(1.0f - r * r);
}

// Grows with the distance from the middle, 0 there and 1 at the ends; PlaceItem subtracts it from
// 1 to get the size.
float PlayGroup::CalculateScaleFromX(float x_) const { return eclipseA > 0 ? std::fabs(x_) / eclipseA : 1.0f; }

// Height, size and fade all follow from x alone, so a card looks the same at a given place whether
// a drag or a tween put it there.
void PlayGroup::PlaceItem(int index_, float x_) {
    engine::RectTransform* item = buttons[index_].Get();
    if (!item) return;
    item->anchoredPosition = {x_, CalculateYFromX(x_)};
    if (engine::GameObject* body = item->gameObject().Find("Body")) {
        // The front card is largest; a card at or past the ends shrinks away (never mirrored).
        const float s = std::max(0.0f, 1.0f - CalculateScaleFromX(x_));
        body->transform().localScale = {s, s, 1};
    }
    // Cards beyond the side slots fade into the distance, so a wide screen shows no sliver of them.
    if (auto* group = item->gameObject().GetComponent<engine::CanvasGroup>())
        group->alpha = std::clamp((FADE_OUT_X - std::fabs(x_)) / (FADE_OUT_X - FADE_IN_X), 0.0f, 1.0f);
}

float PlayGroup::ItemX(int index_) const {
    engine::RectTransform* item = buttons[index_].Get();
    return item ? item->anchoredPosition.x : 0.0f;
}

engine::Button* PlayGroup::BodyButton(int index_) const {
    engine::RectTransform* item = buttons[index_].Get();
    engine::GameObject* body = item ? item->gameObject().Find("Body") : nullptr;
    return body ? body->GetComponent<engine::Button>() : nullptr;
}

// Returns a reference to the index itself. The parked card has no Slot value, which is why
// subIndex is handled by name everywhere.
int& PlayGroup::SlotItem(Slot slot_) {
    switch (slot_) {
        case Slot::Center: return centerIndex;
        case Slot::Left: return leftIndex;
        case Slot::Right: return rightIndex;
        case Slot::SubLeft: return subLeft;
        case Slot::SubRight: return subRight;
    }
    return centerIndex;
}

// ---------------------------------------------------------------------------------------------
// Start, keys, draw order

void PlayGroup::Start() {
    PlaceItem(centerIndex, CENTER_X);
    PlaceItem(rightIndex, SIDE_X);
    PlaceItem(leftIndex, -SIDE_X);
    PlaceItem(subLeft, -SUB_X);
    PlaceItem(subRight, SUB_X);
    PlaceItem(subIndex, PARKED_X);
    // As after every settle: only the front card can be pressed.
    LockAllButtons(false);
    if (engine::Button* front = BodyButton(centerIndex)) front->interactable = true;
}

bool PlayGroup::KeysAllowed() const {
    if (playBtnClicked) return false;
    return InputGate::ScreenFree();
}

void PlayGroup::Update() {
    const bool left = KeyMap::Pressed(GameAction::Left), right = KeyMap::Pressed(GameAction::Right);
    // While the focus ring shows on one of the Home screen's buttons, Enter is the ring's.
    const FocusRing* ring = FocusRing::Current();
    const bool press = KeyMap::Pressed(GameAction::Confirm) && !(ring && ring->TakesConfirm());
    // When several keys arrive in one frame, Left wins over Right and both win over Confirm.
    if (!(left || right || press) || !KeysAllowed()) return;
    // The arrow points at the card to bring forward.
    if (left)
        MoveRight();
    else if (right)
        MoveLeft();
    else if (engine::Button* front = BodyButton(centerIndex))
        front->Press();
}

void PlayGroup::LateUpdate() {
    // Nearer cards are drawn (and hit) above farther ones.
    std::array<int, ITEM_COUNT> order{};
    for (int i = 0; i < ITEM_COUNT; ++i) order[i] = i;
    // Farthest first, so the front card gets the highest sibling index. The stable sort keeps
    // cards at equal distance, such as the left and right ones at rest, in the same order from
    // frame to frame.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return std::fabs(ItemX(a)) > std::fabs(ItemX(b)); });
    for (int k = 0; k < ITEM_COUNT; ++k) {
        engine::RectTransform* item = buttons[order[k]].Get();
        if (item && item->gameObject().SiblingIndex() != k) item->gameObject().SetSiblingIndex(k);
    }
}

// ---------------------------------------------------------------------------------------------
// Turning

void PlayGroup::RotateLeft() {
    // The old indices are copied first because the assignments overwrite values that later ones
    // need. With centre 0, right 1, subRight 2, parked 3, subLeft 4 and left 5, the result is
    // centre 1, right 2, subRight 3, parked 4, subLeft 5 and left 0.
    const int oldCenter = centerIndex, oldRight = rightIndex, oldLeft = leftIndex;
    const int oldSubLeft = subLeft, oldSubRight = subRight, oldParked = subIndex;
    centerIndex = oldRight;
    leftIndex = oldCenter;
    rightIndex = oldSubRight;
    subLeft = oldLeft;
    subRight = oldParked;
    subIndex = oldSubLeft;
}

// The exact inverse of RotateLeft: one after the other restores all six indices.
void PlayGroup::RotateRight() {
    const int oldCenter = centerIndex, oldRight = rightIndex, oldLeft = leftIndex;
    const int oldSubLeft = subLeft, oldSubRight = subRight, oldParked = subIndex;
    centerIndex = oldLeft;
    leftIndex = oldSubLeft;
    rightIndex = oldCenter;
    subLeft = oldParked;
    subRight = oldRight;
    subIndex = oldSubRight;
}

void PlayGroup::MoveLeft() {
    RotateLeft();
    // The card that was parked jumps straight to the outer right slot, so it does not glide across
    // the view during the settle.
    PlaceItem(subRight, SUB_X);
    MoveBack();
}

void PlayGroup::MoveRight() {
    RotateRight();
    // The same on the left, where the formerly parked card comes in.
    PlaceItem(subLeft, -SUB_X);
    MoveBack();
}

// ---------------------------------------------------------------------------------------------
// Dragging

float PlayGroup::LocalDeltaX(const engine::PointerEvent& e) const {
    // Screen pixels to the carousel's own units, so a card follows the finger on every screen.
    auto* rt = gameObject().GetComponent<engine::RectTransform>();
    if (!rt) return e.delta.x;
    // Converting both end points and subtracting cancels the offset of the local origin and leaves
    // only the distance.
    return rt->ScreenToLocal(e.position).x - rt->ScreenToLocal(e.position - e.delta).x;
}

// A settle still running would keep moving the cards against the finger.
void PlayGroup::OnBeginDrag(engine::PointerEvent&) { KillSettle(); }

void PlayGroup::OnDrag(engine::PointerEvent& e) { DragStep(LocalDeltaX(e)); }

void PlayGroup::DragStep(float dx_) {
    for (int i = 0; i < ITEM_COUNT; ++i) PlaceItem(i, ItemX(i) + dx_);

    float x = ItemX(centerIndex);
    // Sounds on the first step from state 0 and whenever the front card crosses the middle; state
    // 1 means right of it, -1 at it or to its left.
    if (centerState == 0 || (centerState == -1 && x > 0) || (centerState == 1 && x <= 0))
        RaiseSound(SoundCue::ModeSlid);
    centerState = x > 0 ? 1 : -1;

    // Dragged past the right slot, the front card hands over to its left neighbour. State -1 makes
    // the next step sound if the new front card is then still right of the middle.
    if (x > SIDE_X) {
        RotateRight();
        centerState = -1;
        // Spaced from the new front card and not set to its fixed slot, so the incoming card keeps
        // its distance while the ring is under the finger.
        PlaceItem(subLeft, ItemX(centerIndex) - SUB_X);
        PlaceItem(subIndex, PARKED_X);
    }
    // Read again, because the turn above may have put another card in the centre.
    x = ItemX(centerIndex);
    if (x < -SIDE_X) {
        RotateLeft();
        centerState = 1;
        PlaceItem(subRight, ItemX(centerIndex) + SUB_X);
        // The outgoing card is parked on the left, the side it left by; MoveBack later puts it at
        // PARKED_X.
        PlaceItem(subIndex, -PARKED_X);
    }
}

void PlayGroup::OnEndDrag(engine::PointerEvent&) {
    if (std::fabs(ItemX(centerIndex)) <= TURN_THRESHOLD) MoveBack();
    if (ItemX(centerIndex) < -TURN_THRESHOLD) MoveLeft();
    if (ItemX(centerIndex) > TURN_THRESHOLD) MoveRight();
}

// ---------------------------------------------------------------------------------------------
// Settling

void PlayGroup::KillSettle() {
    for (auto& t : _settle) t.Kill();
    _settle.clear();
}

bool PlayGroup::IsSettling() const {
    // Finished tweens stay in the list until the next KillSettle, so a non-empty list alone does
    // not mean that cards are moving.
    return std::any_of(_settle.begin(), _settle.end(), [](const engine::TweenRef& t) { return t.IsActive(); });
}

void PlayGroup::MoveBack() {
    LockAllButtons(false);
    // A turn during a settle starts the settle over from where the cards are.
    KillSettle();
    struct Target {
        Slot slot;
        float x;
    };
    static constexpr Target kTargets[] = {{Slot::Center, CENTER_X},
                                          {Slot::Left, -SIDE_X},
                                          {Slot::Right, SIDE_X},
                                          {Slot::SubLeft, -SUB_X},
                                          {Slot::SubRight, SUB_X}};
    for (const Target& target : kTargets) {
        const Slot slot = target.slot;
        // Starts from the card's present x, so a settle takes over smoothly from a drag or an
        // interrupted settle.
        auto tween = engine::DOFloat(
                         ItemX(SlotItem(slot)), target.x, duration,
                         [this, slot](float x_) { MoveBackUpdate(x_, SlotItem(slot)); }, &gameObject())
                         .SetUpdate(engine::UpdateType::Fixed);
        // All five tweens share one duration, so the centre one alone reports the end; otherwise
        // the sound would come five times.
        if (slot == Slot::Center) tween.OnComplete([this] { MoveBackCompleted(); });
        _settle.push_back(tween);
    }
    // The parked card gets no tween and is simply put in its place.
    PlaceItem(subIndex, PARKED_X);
}

void PlayGroup::MoveBackUpdate(float x_, int index_) { PlaceItem(index_, x_); }

void PlayGroup::MoveBackCompleted() {
    RaiseSound(SoundCue::ModeSlid);
    if (engine::Button* front = BodyButton(centerIndex)) front->interactable = true;
}

void PlayGroup::LockAllButtons(bool interactable_) {
    for (int i = 0; i < ITEM_COUNT; ++i)
        if (engine::Button* b = BodyButton(i)) b->interactable = interactable_;
}

// ---------------------------------------------------------------------------------------------
// Starting a game

void PlayGroup::OnPlayBtn(int mode_) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Shared();
    isTutorial = GameManager::TutorialNotPlayed();
    if (playBtnClicked) return;

    const GameMode mode = mode_ == 1 ? GameMode::Arcade : GameMode::Normal;
    const std::string scene = ModeSceneName(mode);
    // The daily card is the Normal scene on the day's deal, in a save slot of its own.
    const bool daily = mode_ == kDailyCard;
    if (GameManager* game = services.game.Get()) {
        game->mode = mode;
        game->dailyDay = daily ? game->Today() : 0;
    }

    playBtnClicked = true;
    RaiseSound(SoundCue::PlayPressed);

    auto start = [scene] { TransitionToScene(scene, true); };
    if (!isTutorial && HasSavedGame(prefs.GetString(SavedGameKey(mode, daily)))) {
        // Closing the question without an answer gives the carousel back.
        engine::Handle<PlayGroup> self(this);
        auto stay = [self] {
            if (PlayGroup* g = self.Get()) g->playBtnClicked = false;
        };
        if (DialogManager* dialogs = services.dialogs.Get())
            dialogs->Show(DialogIndex::LoadGameDialog, std::make_shared<LoadGameDialogParams>(start, stay));
    } else {
        start();
    }
}

}  // namespace marblix
