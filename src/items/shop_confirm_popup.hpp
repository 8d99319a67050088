#pragma once
// "Buy this item?": shows the item's picture and its shop price; OK pays and adds it to the stock,
// or says that the coins are not enough.
#include <vector>

#include "rules/board_types.hpp"
#include "platform/core/handle.hpp"
#include "screens/back_key_target.hpp"
#include "ui/base_popup.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace marblix {

class ShopConfirmPopup : public BasePopup, public BackKeyTarget {
public:
    static constexpr const char* NOT_ENOUGH_COIN = "You don't have enough coins to buy this item!";

    engine::Handle<engine::Text> description;
    engine::Handle<engine::Text> price;                     // the shop price on the OK button
    std::vector<engine::Handle<engine::GameObject>> items;  // one picture per PowerItemID

    void Initialize(PopupParamsPtr popupParams_) override;
    void OnOkBtnClick();
    void OnCloseBtnClick();
    void Hide() override;
    void OnBackKey() override { OnCloseBtnClick(); }

    PowerItemID id() const { return _id; }

private:
    PowerItemID _id = PowerItemID::None;
    bool _done = false;  // a purchase went through; a second tap must not buy again
};

}  // namespace marblix
