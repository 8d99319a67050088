#include "ui/base_popup.hpp"

#include "ui/popup_manager.hpp"
#include "ui/screen_fit.hpp"

namespace marblix {

void BasePopup::Initialize(PopupParamsPtr) { ApplyScreenFit(transform()); }

void BasePopup::HideThroughManager() { PopupManager::Hide(this); }

}  // namespace marblix
