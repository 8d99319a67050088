#pragma once
// The power items, one row each: how the game names and explains the item (the shop, the bomb
// offer), its button on the play screen's bar with the behaviour that button carries, and where
// the HUD and the shop show its stock. Adding an item is adding its PowerItemID, its rules and its
// row here.
#include <array>

#include "board/undo_button_look.hpp"
#include "items/base_shop_item.hpp"
#include "items/bomb_shop_item.hpp"
#include "items/hammer_shop_item.hpp"
#include "items/shop_dialog.hpp"
#include "items/tnt_shop_item.hpp"
#include "items/undo_shop_item.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "presentation/gui_manager_main.hpp"
#include "rules/board_types.hpp"

namespace engine {
class Text;
}

namespace marblix {

struct PowerItemRow {
    PowerItemID id;
    const char* art;    // the item's picture (item_*.svg)
    const char* title;  // shown in the shop's details
    const char* text;
    const char* button;                                          // its button on the play screen's bar
    BaseShopItem* (*addBehaviour)(engine::GameObject& button_);  // what a press on that button does
    engine::Handle<engine::Text> GUIManager_Main::*hudCount;     // its stock on the bar
    engine::Handle<engine::Text> ShopDialog::*shopCount;         // its stock in the shop
};

template <class Item>
BaseShopItem* AddItem(engine::GameObject& button_) {
    return button_.AddComponent<Item>();
}

inline BaseShopItem* AddUndo(engine::GameObject& button_) {
    BaseShopItem* item = button_.AddComponent<UndoShopItem>();
    button_.AddComponent<UndoButtonLook>();
    return item;
}

inline const std::array<PowerItemRow, 4> kPowerItems{{
    {PowerItemID::Undo, "item_undo", "Undo", "Takes back your last move: the ball runs home and the new balls go away.",
     "UndoBtn", AddUndo, &GUIManager_Main::undoCount, &ShopDialog::backCount},
    {PowerItemID::Hammer, "item_hammer", "Hammer", "Drag it onto a ball to smash that one ball.", "HammerBtn",
     AddItem<HammerShopItem>, &GUIManager_Main::hammerCount, &ShopDialog::hammerCount},
    {PowerItemID::Bomb, "item_bomb", "Bomb", "Drop it on the board to clear the 3 x 3 square around that cell.",
     "BombBtn", AddItem<BombShopItem>, &GUIManager_Main::bombCount, &ShopDialog::bombCount},
    {PowerItemID::TNT, "item_tnt", "TNT", "Drop it on a ball to clear every ball of that colour.", "TNTBtn",
     AddItem<TNTShopItem>, &GUIManager_Main::coloredBombCount, &ShopDialog::tntCount},
}};

}  // namespace marblix
