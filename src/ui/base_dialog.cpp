#include "ui/base_dialog.hpp"

#include "ui/dialog_manager.hpp"

namespace marblix {

void BaseDialog::HideThroughManager() { DialogManager::Hide(this); }

}  // namespace marblix
