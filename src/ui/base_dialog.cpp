#include "ui/base_dialog.hpp"

#include "ui/dialog_manager.hpp"
#include "ui/screen_fit.hpp"

namespace marblix {

void BaseDialog::Initialize(DialogParamsPtr) { ApplyScreenFit(transform()); }

void BaseDialog::HideThroughManager() { DialogManager::Hide(this); }

}  // namespace marblix
