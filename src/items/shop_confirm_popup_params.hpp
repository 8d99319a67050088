#pragma once
// What the purchase confirmation is about: the item being bought.
#include "rules/board_types.hpp"
#include "ui/popup_params.hpp"

namespace marblix {

struct ShopConfirmPopupParams : PopupParams {
    PowerItemID id = PowerItemID::None;
    explicit ShopConfirmPopupParams(PowerItemID id_) : id(id_) {}
};

}  // namespace marblix
