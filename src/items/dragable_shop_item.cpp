#include "items/dragable_shop_item.hpp"

#include <cmath>

#include "board/base_grid.hpp"
#include "board/base_tile.hpp"
#include "ui/game_manager.hpp"
#include "rules/item_turns.hpp"
#include "rules/power_item_rules.hpp"
#include "data/data_manager.hpp"
#include "items/item_refusal.hpp"
#include "items/item_stock.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/store/preference_store.hpp"
#include "platform/sys/random.hpp"
#include "platform/tween/transform_tweens.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/gui_manager_main.hpp"
#include "presentation/refusal_feedback.hpp"
#include "ui/input_gate.hpp"

namespace marblix {

namespace {

constexpr std::string_view kBusyHint = "Wait for the balls to settle";

engine::RectTransform* RectOf(const engine::Handle<engine::Image>& image_) {
    engine::Image* image = image_.Get();
    return image ? image->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

engine::Vec2 Centre(const engine::Rect& r_) { return {r_.x + r_.w / 2, r_.y + r_.h / 2}; }

bool TutorialPending(const GameServices& services_) {
    const GameManager* game = services_.game.Get();
    return game && game->TutorialPending();
}

}  // namespace

bool BoardTakesItem(const BaseGrid& grid_) {
    if (!grid_.Playing() || !InputGate::ScreenFree()) return false;
    return grid_.state == GridState::Idle || AwaitsItem(grid_.session);
}

std::optional<TileLocation> DragableShopItem::CellOf(const engine::Collider2D* hit_) {
    if (!hit_ || hit_->tag() != "Tiles") return std::nullopt;
    const BaseTile* tile = hit_->gameObject().GetComponent<BaseTile>();
    if (!tile || !IsOnBoard(tile->location)) return std::nullopt;
    return tile->location;
}

void DragableShopItem::Highlight(TileLocation cell_, bool on_) {
    if (BaseTile* tile = BaseGrid::GetTile(cell_)) tile->ShowLight(on_);
}

bool DragableShopItem::CheckCount() {
    const DataManager* data = services.record.Get();
    return data && CheckItemCount(*data, itemID());
}

bool DragableShopItem::Blocked() const {
    return !const_cast<DragableShopItem*>(this)->CheckCount() || TutorialPending(services);
}

void DragableShopItem::ShowCursorHighlight(bool on_) {
    engine::Image* image = cursor.Get();
    engine::GameObject* light = image ? image->gameObject().Find("Hightlighted") : nullptr;
    if (!light || light->activeSelf() == on_) return;
    light->SetActive(on_);
}

void DragableShopItem::PutCursorHome() {
    if (engine::RectTransform* rect = RectOf(cursor)) {
        rect->anchoredPosition = {0, 0};
        rect->transform().localPosition = {0, 0, 0};
    }
}

bool DragableShopItem::Lift() {
    // An item that cannot be used says why, with the way to the shop (quiet in the guided game).
    if (TutorialPending(services) || RefuseItemIfUnusable(itemID(), services)) return false;
    ShowCursorHighlight(true);
    RaiseSound(SoundCue::ButtonPressed);  // the picture comes off its button
    // A chosen ball is let go: its cell light would otherwise mix with the item's targets.
    if (BaseGrid* grid = BaseGrid::Live(); grid && grid->state == GridState::Idle) grid->Deselect();
    engine::KillTweens(gameObject().name);
    PutCursorHome();
    // A new press aims afresh: nothing is targeted until the cursor reaches a cell.
    UpdateUI(std::nullopt, oldLocation);
    oldLocation.reset();
    _lifted = true;
    return true;
}

void DragableShopItem::OnMouseDown(engine::PointerEvent& eventData) {
    if (!Lift()) return;
    engine::RectTransform* rect = RectOf(cursor);
    engine::RectTransform* parent = rect ? rect->parentRect() : nullptr;
    if (!rect || !parent) return;
    // Straight above the button, CURSOR_LIFT units over the finger.
    const engine::Vec2 finger = parent->ScreenToLocal(eventData.position);
    const engine::Vec2 centre = parent->ScreenToLocal(Centre(rect->ScreenRect()));
    // Both points are in the parent's space and the picture is at home, so their difference is an
    // offset from home. A finger 30 units below the centre gives y = -30 + 20 = -10; x stays 0.
    rect->anchoredPosition = {0, finger.y - centre.y + CURSOR_LIFT};
}

void DragableShopItem::MoveTarget(std::optional<TileLocation> cell_) {
    if (cell_ == oldLocation) return;  // the same cell as before: nothing changes
    UpdateUI(cell_, oldLocation);
    oldLocation = cell_;
}

void DragableShopItem::OnDrag(engine::PointerEvent& eventData) {
    if (!_lifted || Blocked()) return;
    engine::RectTransform* rect = RectOf(cursor);
    if (!rect) return;
    const engine::Canvas* canvas = rect->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    rect->anchoredPosition = rect->anchoredPosition + eventData.delta * (1.0f / (scale > 0 ? scale : 1.0f));

    // The target is the cell under the cursor's picture, not under the finger.
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vec2 screen = Centre(rect->ScreenRect());
    const engine::Vec3 point = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    MoveTarget(CellOf(engine::Physics2D::OverlapPoint(point.xy())));
}

void DragableShopItem::OnMouseUp(engine::PointerEvent&) { Strike(); }

void DragableShopItem::Strike() {
    if (!_lifted) return;
    // Cleared before anything else, so a second release or a late Cancel finds nothing to do.
    _lifted = false;
    // Stock and coins are checked again, as they may have changed since the lift.
    if (Blocked()) {
        ShowCursorHighlight(false);
        UpdateUI(std::nullopt, oldLocation);
        FlyBack();
        return;
    }
    StartRoutine(ExecutionProcess());
}

void DragableShopItem::Cancel() {
    if (!_lifted) return;
    _lifted = false;
    ShowCursorHighlight(false);
    UpdateUI(std::nullopt, oldLocation);
    FlyBack();
}

void DragableShopItem::Aim(std::optional<TileLocation> cell_) {
    if (!_lifted) return;
    MoveTarget(cell_);
    // The picture hovers over the aimed cell.
    engine::RectTransform* rect = RectOf(cursor);
    engine::RectTransform* parent = rect ? rect->parentRect() : nullptr;
    BaseTile* tile = cell_ ? BaseGrid::GetTile(*cell_) : nullptr;
    const engine::Camera* cam = engine::Camera::main();
    if (!rect || !parent || !tile || !cam) return;
    const engine::Vec3 at = cam->WorldToScreenPoint(tile->transform().position());
    const engine::Vec2 target = parent->ScreenToLocal({at.x, at.y});
    const engine::Vec2 centre = parent->ScreenToLocal(Centre(rect->ScreenRect()));
    rect->anchoredPosition = rect->anchoredPosition + (target - centre);
}

bool DragableShopItem::DoItemExecution() {
    BaseGrid* grid = BaseGrid::Live();
    if (!oldLocation || !grid) return false;
    if (!BoardTakesItem(*grid)) {
        Refuse(kBusyHint);
        return false;
    }
    const DataManager* data = services.record.Get();
    if (!data) return false;
    const PowerItemID id = itemID();
    const int stock = StockOf(*data, id);
    UseItem(grid->session, id, *oldLocation, pendingResult);
    if (!pendingResult.Changed()) return false;

    PlayStrikeSound();
    // The turn and its charge are kept together, before any of it is shown.
    grid->CommitTurn(pendingResult, ChargeFor(id, stock), id);
    if (GUIManager_Main* bar = hud.Get()) bar->RefreshCountingUI();
    return true;
}

// The default shows nothing and ends at once; subclasses override it.
engine::Routine DragableShopItem::DoEffectProcess() { co_return; }

engine::Routine DragableShopItem::ExecutionProcess() {
    executed = DoItemExecution();
    ShowCursorHighlight(false);
    if (!executed) {
        UpdateUI(std::nullopt, oldLocation);
        FlyBack();
        co_return;
    }
    ResetUI(oldLocation);
    // While the effect plays, Moving makes BoardTakesItem refuse another item, unless the session
    // itself awaits one.
    if (BaseGrid* grid = BaseGrid::Live()) grid->state = GridState::Moving;
    PutCursorHome();
    co_await DoEffectProcess();

    // Looked up afresh, because the board may have gone while the effect was playing.
    BaseGrid* grid = BaseGrid::Live();
    if (!grid) co_return;
    // A movable ball appears when the item took the last one.
    if (pendingResult.spawned)
        if (BaseTile* tile = grid->Tile(*pendingResult.spawned))
            tile->SpawnItem(false, grid->session.grid.At(*pendingResult.spawned).color);
    // Set last, after any spawned ball has its picture, so the board does not accept play while a
    // ball is still missing.
    grid->state = GridState::Idle;
}

void DragableShopItem::FlyBack() {
    engine::RectTransform* rect = RectOf(cursor);
    if (!rect) return;
    // The flight runs on the picture's own offset, home being (0, 0) on its button.
    const engine::Vec3 local = rect->transform().localPosition;
    // The tween moves localPosition alone, so both offsets are merged into it. From (30, 40), d is
    // 50 and the midpoint (15, 20) is shifted by up to 12.5 on each axis, which bends the path
    // differently each time.
    const engine::Vec3 from{rect->anchoredPosition.x + local.x, rect->anchoredPosition.y + local.y, 0};
    rect->anchoredPosition = {0, 0};
    rect->transform().localPosition = from;
    const float d = std::sqrt(from.x * from.x + from.y * from.y);
    // Less than half a unit from home there is no visible flight, so the picture is simply put in
    // place.
    if (d < 0.5f) {
        PutCursorHome();
        return;
    }
    auto& random = engine::Random::Shared();
    const float rx = random.Range(-d / 4, d / 4);
    const float ry = random.Range(-d / 4, d / 4);
    const engine::Vec3 path[] = {from, {from.x / 2 + rx, from.y / 2 + ry, 0}, {0, 0, 0}};
    engine::DOLocalPath(rect->transform(), path, RETURN_SECONDS, engine::PathType::CatmullRom, 10)
        .SetEase(engine::Ease::OutQuad)
        .SetId(gameObject().name);
}

}  // namespace marblix
