#include "items/item_refusal.hpp"

#include "ui/game_manager.hpp"
#include "data/data_manager.hpp"
#include "items/item_stock.hpp"
#include "platform/store/preference_store.hpp"
#include "presentation/refusal_feedback.hpp"

namespace marblix {

bool RefuseItemIfUnusable(PowerItemID id_, const GameServices& services_) {
    const GameManager* game = services_.game.Get();
    if (game && game->TutorialPending()) return false;
    const DataManager* data = services_.record.Get();
    if (data && CheckItemCount(*data, id_)) return false;
    RefuseForCoins(services_);
    return true;
}

}  // namespace marblix
