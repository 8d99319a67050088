#include "ui/input_gate.hpp"

#include "platform/sdk/ads_sdk.hpp"
#include "platform/sdk/social_sign_in_sheet.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/popup_manager.hpp"
#include "ui/transition_view.hpp"

namespace marblix {

bool InputGate::ScreenBusy() {
    if (auto t = TransitionView::instance(); t && t->IsTransitioning()) return true;
    return engine::AdsSdk::showingFullScreen() != nullptr;
}

bool InputGate::ModalOpen() {
    // The social network's sign-in sheet is a window over everything, the game's dialogs included.
    return DialogManager::isHaveDialog() || PopupManager::isHavePopup() || engine::SocialSignInSheetShown();
}

}  // namespace marblix
