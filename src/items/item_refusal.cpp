#include "items/item_refusal.hpp"

#include "ui/game_manager.hpp"
#include "data/data_manager.hpp"
#include "items/item_stock.hpp"
#include "platform/store/preference_store.hpp"
#include "presentation/refusal_feedback.hpp"

namespace marblix {

bool RefuseItemIfUnusable(PowerItemID id_) {
    if (GameManager::instance()->TutorialPending()) return false;
    if (CheckItemCount(*DataManager::instance(), id_)) return false;
    RefuseForCoins();
    return true;
}

}  // namespace marblix
