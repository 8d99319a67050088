/*
 * Asks the dialog manager for the shop, with no parameters.
 */
#include "ui/open_shop.hpp"

#include "ui/dialog_manager.hpp"

namespace marblix {

void OpenShop() { DialogManager::Show(DialogIndex::ShopDialog); }

}  // namespace marblix
