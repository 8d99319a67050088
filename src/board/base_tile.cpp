#include "board/base_tile.hpp"

#include "board/base_grid.hpp"
#include "board/base_item.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "presentation/resources_manager.hpp"

namespace marblix {

// Destroys a different ball already here before taking the new one. A null item only clears the
// reference and destroys nothing. The cell the ball came from is not told, so the caller must
// clear it, as UndoProcess does.
void BaseTile::SetItem(BaseItem* item_, bool resetPos_) {
    if (item_) {
        BaseItem* old = currentItem.Get();
        if (old && old != item_) old->DestroySelf();
        // Without a position reset the ball keeps its world place, ready for a tween to bring it
        // in.
        item_->gameObject().SetParent(&gameObject(), !resetPos_);
        if (resetPos_) item_->transform().localPosition = {0, 0, 0};
    }
    currentItem.Reset(item_);
}

BaseGrid* BaseTile::Grid() const {
    engine::GameObject* board = gameObject().parent();
    return board ? board->GetComponent<BaseGrid>() : nullptr;
}

BaseItem* BaseTile::SpawnItem(bool isHalf_, ItemColor color_) {
    const engine::Template* t = ResourcesManager::PrefabOf(PrefabName::BaseItem);
    engine::GameObject* obj = engine::Resources::Instantiate(t, engine::Vec3{0, 0, 0});
    BaseItem* item = obj ? obj->GetComponent<BaseItem>() : nullptr;
    if (!item) {
        if (obj) engine::Destroy(obj);
        return nullptr;
    }
    item->Initialize(color_);
    SetItem(item, true);
    item->state(isHalf_ ? ItemState::Half : ItemState::Full);
    return item;
}

void BaseTile::ShowLight(bool on_) {
    if (engine::GameObject* light = gameObject().Find("Light")) light->SetActive(on_);
}

bool BaseTile::IsLightShown() const {
    const engine::GameObject* light = gameObject().Find("Light");
    return light && light->activeSelf();
}

void BaseTile::OnTouch() {
    BaseItem* mine = item();
    BaseGrid* grid = Grid();
    if (!grid) return;
    // Only a Full ball can be selected; a cell with a Half ball is treated like an empty one, as a
    // destination.
    if (mine && mine->state() == ItemState::Full) {
        if (BaseItem* selected = grid->currentItem.Get()) {
            selected->OnStop();
            if (BaseTile* cell = selected->GetTile()) cell->ShowLight(false);
        }
        grid->currentItem.Reset(mine);
        ShowLight(true);
        mine->OnSelect();
        return;
    }
    BaseItem* selected = grid->currentItem.Get();
    if (!selected) return;
    if (BaseTile* cell = selected->GetTile()) cell->ShowLight(false);
    // The selection is still set at this point, since MoveItem sends the grid's selected ball.
    grid->MoveItem(this);
}

// Clears the grid's selection whichever ball it holds, so call it on the selected ball's own cell.
void BaseTile::Reset() {
    if (BaseItem* mine = item()) mine->OnStop();
    ShowLight(false);
    if (BaseGrid* grid = Grid()) grid->currentItem.Reset();
}

void BaseTile::OnMatchedDestroy() {
    const engine::Template* t = ResourcesManager::EffectOf(EffectName::BlackHole);
    engine::GameObject* fx = engine::Resources::Instantiate(t, engine::Vec3{0, 0, 0});
    if (!fx) return;
    // Made at the origin, then placed at the cell's centre by keeping its local coordinates.
    fx->SetParent(&gameObject(), false);
}

// Acts only for None, which removes the ball; other states change nothing.
void BaseTile::UndoItem(ItemState state_) {
    if (state_ != ItemState::None) return;
    BaseItem* mine = item();
    if (!mine) return;
    mine->DestroySelf();
    currentItem.Reset();
}

}  // namespace marblix
