#include "items/shop_dialog.hpp"

#include <string>

#include "data/data_manager.hpp"
#include "items/item_stock.hpp"
#include "items/shop_confirm_popup_params.hpp"
#include "items/shop_dialog_item.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/raise_sound.hpp"
#include "presentation/coin_roll.hpp"
#include "ui/dialog_manager.hpp"
#include "ui/popup_manager.hpp"
#include "ui/count_text.hpp"

namespace marblix {

namespace {
// Text that already reads the same is not assigned again.
void Write(const engine::Handle<engine::Text>& label_, int value_) {
    engine::Text* t = label_.Get();
    const std::string text = CountText(value_);
    if (!t || t->text == text) return;
    t->text = text;
}
}  // namespace

int ShopDialog::Balance() const {
    const DataManager* data = services.record.Get();
    return data ? data->GetCoin() : 0;
}

void ShopDialog::Initialize(DialogParamsPtr dialogParams_) {
    BaseDialog::Initialize(dialogParams_);
    RaiseSound(SoundCue::WindowOpened);
    curCoin = Balance();
    Write(coin, curCoin);
    WriteStocks();
    RefreshUI();
    if (ShopDialogItem* selected = currentItem.Get()) {
        SetItem(selected);
        selected->Activate();
    }
}

void ShopDialog::WriteStocks() {
    const DataManager* data = services.record.Get();
    if (!data) return;
    Write(backCount, StockOf(*data, PowerItemID::Undo));
    Write(hammerCount, StockOf(*data, PowerItemID::Hammer));
    Write(bombCount, StockOf(*data, PowerItemID::Bomb));
    Write(tntCount, StockOf(*data, PowerItemID::TNT));
}

void ShopDialog::RefreshUI() {
    const int balance = Balance();
    if (curCoin >= balance) {
        changedFlag = -1;
        speed = (curCoin - balance) / 10;
    } else {
        changedFlag = 1;
        speed = (balance - curCoin) / 10;
    }
    // The stock is shown as it is whichever way the balance moved.
    WriteStocks();
    if (!rolling) {
        rolling = true;
        StartRoutine(Roll());
    }
}

// A step every `wfs` seconds of game time until the balance shown settles; a shop at rest wakes nothing.
engine::Routine ShopDialog::Roll() {
    do {
        co_await engine::WaitSeconds(wfs);
        if (RollCoinStep(curCoin, speed, changedFlag, Balance())) Write(coin, curCoin);
    } while (changedFlag != 0);
    rolling = false;
}

void ShopDialog::SetItem(ShopDialogItem* item_) {
    if (!item_) return;
    if (engine::Text* t = itemTitle.Get()) t->text = item_->title;
    if (engine::Text* t = itemDescription.Get()) t->text = item_->description;
    if (engine::Image* image = itemImage.Get()) {
        image->sprite = item_->item;
        image->SetNativeSize();
    }
    currentItem.Reset(item_);
}

void ShopDialog::OnPowerBuyClick(PowerItemID itemID_) {
    if (PopupManager* popups = services.popups.Get())
        popups->Show(PopupIndex::ShopConfirmPopup, std::make_shared<ShopConfirmPopupParams>(itemID_));
    RaiseSound(SoundCue::ButtonPressed);
}

void ShopDialog::OnCloseBtn() {
    if (IsClosing()) return;
    RaiseSound(SoundCue::WindowClosed);
    PlayClose();
}

void ShopDialog::Hide() {
    if (OnCloseFinish) {
        ModalView::Hide();
        return;
    }
    DialogManager::Hide(this);
}

}  // namespace marblix
