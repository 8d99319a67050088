#include "ui/open_shop.hpp"

#include "ui/dialog_manager.hpp"

namespace marblix {

void OpenShop(const GameServices& services_) {
    if (DialogManager* dialogs = services_.dialogs.Get()) dialogs->Show(DialogIndex::ShopDialog);
}

}  // namespace marblix
