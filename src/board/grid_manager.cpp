/*
 * Sets the frame rate and reserves tween capacity on waking, and looks the board up by name at
 * each call, giving null when it is not found.
 */
#include "board/grid_manager.hpp"

#include "board/base_grid.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/core/world.hpp"
#include "platform/tween/tween_manager.hpp"

namespace marblix {

void GridManager::Awake() {
    engine::Time::SetTargetFrameRate(FRAME_RATE);
    world().tweens().Reserve(TWEEN_CAPACITY);
}

BaseGrid* GridManager::GetGrid() const {
    engine::GameObject* grid = gameObject().Find("GameGrid");
    return grid ? grid->GetComponent<BaseGrid>() : nullptr;
}

}  // namespace marblix
