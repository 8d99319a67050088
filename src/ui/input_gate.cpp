#include "ui/input_gate.hpp"

#include "platform/sdk/ads_sdk.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/popup_manager.hpp"
#include "ui/transition_view.hpp"

namespace marblix {

bool InputGate::ScreenBusy() {
    if (auto t = TransitionView::instance(); t && t->IsTransitioning()) return true;
    return engine::AdsSdk::showingFullScreen() != nullptr;
}

bool InputGate::ModalOpen() { return DialogManager::isHaveDialog() || PopupManager::isHavePopup(); }

}  // namespace marblix
