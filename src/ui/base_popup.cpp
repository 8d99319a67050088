#include "ui/base_popup.hpp"

#include "ui/popup_manager.hpp"

namespace marblix {

void BasePopup::HideThroughManager() { PopupManager::Hide(this); }

}  // namespace marblix
