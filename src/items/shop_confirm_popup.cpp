#include "items/shop_confirm_popup.hpp"

#include <memory>
#include <string>

#include "rules/power_item_rules.hpp"
#include "data/data_manager.hpp"
#include "items/shop_confirm_popup_params.hpp"
#include "items/shop_dialog.hpp"
#include "items/shop_purchase.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/gui_manager_main.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/popup_manager.hpp"
#include "ui/count_text.hpp"

namespace marblix {

void ShopConfirmPopup::Initialize(PopupParamsPtr popupParams_) {
    RaiseSound(SoundCue::WindowOpened);
    BasePopup::Initialize(popupParams_);
    // Parameters of another type leave _id as it was, None on a fresh popup.
    if (auto params = std::dynamic_pointer_cast<ShopConfirmPopupParams>(popupParams_)) _id = params->id;
    // The picture's index is the numeric value of its PowerItemID, so the order of items must
    // follow the enum.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (engine::GameObject* picture = items[i].Get())
            picture->SetActive(static_cast<int>(i) == static_cast<int>(_id));
    if (engine::Text* t = description.Get(); t && IsPowerItem(_id))
        t->text = "Buy 1 " + std::string(ItemName(_id)) + " for " + CountText(ShopPrice(_id)) + " coins?";
    if (engine::Text* t = price.Get()) t->text = CountText(ShopPrice(_id));
}

void ShopConfirmPopup::OnOkBtnClick() {
    if (_done || IsClosing()) return;
    RaiseSound(SoundCue::ButtonPressed);
    DataManager* data = services.record.Get();
    if (!data) return;
    const PurchaseResult result = BuyPowerItem(*data, _id);
    if (result != PurchaseResult::Bought) {
        if (engine::Text* t = description.Get()) {
            t->text = NOT_ENOUGH_COIN;
        }
        return;
    }
    _done = true;
    RaiseSound(SoundCue::Purchased);

    if (auto* shop = dynamic_cast<ShopDialog*>(DialogManager::CurrentDialog())) shop->RefreshUI();
    // Bought during a game (the HUD's coin button): the item bar shows the new stock at once.
    if (GUIManager_Main* hud = services.hud.Get()) hud->RefreshCountingUI();

    PlayClose([] { PopupManager::Hide(); });
}

void ShopConfirmPopup::OnCloseBtnClick() {
    if (IsClosing()) return;
    RaiseSound(SoundCue::WindowClosed);
    PlayClose([] { PopupManager::Hide(); });
}

void ShopConfirmPopup::Hide() {
    if (OnCloseFinish) {
        ModalView::Hide();
        return;
    }
    PopupManager::Hide(this);
}

}  // namespace marblix
