#include "content/templates/shop_templates.hpp"

#include <string>

#include "rules/power_item_rules.hpp"
#include "content/kit/template_registration.hpp"
#include "content/templates/dialog_frame.hpp"
#include "content/templates/power_item_table.hpp"
#include "items/power_shop_item.hpp"
#include "items/shop_confirm_popup.hpp"
#include "items/shop_dialog.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/text.hpp"
#include "ui/dialog_index.hpp"
#include "ui/focus_default.hpp"
#include "ui/popup_index.hpp"
#include "ui/count_text.hpp"

namespace marblix {

namespace {

using engine::Color;
using engine::Vec2;

const Color kGold = Color::Hex(0xFFE27A);
const Color kSoft = Color::Hex(0xD8CCFF);

// A green buy button with a coin and the price on its face.
engine::Button* PriceButton(engine::GameObject* parent, const std::string& name, int price, Vec2 centre, float width,
                            engine::Text** label = nullptr) {
    engine::Button* b = AddPillButton(parent, name, "", PillColor::Green, centre, width);
    // The face is laid out for a width of 300 and scaled from there: at 128 the factor is about
    // 0.43, so the price text shrinks from 52 to about 22.
    const float k = width / 300.0f;
    AddPicture(&b->gameObject(), "Coin", "coin_icon", {72 * k, 48 * k}, {64 * k, 64 * k});
    engine::Text* value =
        AddLabel(&b->gameObject(), "Price", CountText(price), {172 * k, 48 * k}, {170 * k, 70 * k}, 52 * k);
    value->color = Color::White();
    // For callers that rewrite the price later; the shop's own buttons keep theirs and pass
    // nothing.
    if (label) *label = value;
    return b;
}

// ----- shop dialog ------------------------------------------------------------------------------

constexpr Vec2 kTileSize{125, 148};  // of the 160 x 190 art
// A tile 148 high covers y 76 to 224, below the coin board, which ends at 60.
constexpr float kTileY = 150;
constexpr float kBuyY = 262;

engine::GameObject* BuildShop(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(world, parent, {.name = "ShopDialog", .title = "SHOP"});
    engine::GameObject* c = f.content;

    // The balance, rolling to its new value after a purchase.
    engine::GameObject* pill = UiNode(c, "CoinBoard", {270, 28}, {220, 64});
    ShowPicture(pill, "counter_pill", {220, 64}, true);
    AddPicture(pill, "Coin", "coin_icon", {36, 32}, {44, 44});
    engine::Text* coin = AddLabel(pill, "Value", "0", {137, 32}, {146, 48}, 38);
    coin->color = kGold;
    coin->bestFit = true;  // clear of the coin however large the balance

    auto* shop = AddView<ShopDialog>(f);
    shop->coin.Reset(coin);
    engine::Handle<ShopDialog> self(shop);

    for (std::size_t i = 0; i < kPowerItems.size(); ++i) {
        const PowerItemRow& d = kPowerItems[i];
        const float x = 67.5f + 135.0f * static_cast<float>(i);
        engine::GameObject* tile = UiNode(c, std::string(ItemName(d.id)) + "Tile", {x, kTileY}, kTileSize);
        ShowPicture(tile, "shop_tile", kTileSize, true);
        engine::GameObject* outline =
            &AddPicture(tile, "Outlined", "shop_tile_selected", {kTileSize.x / 2, kTileSize.y / 2}, kTileSize)
                 ->gameObject();
        outline->SetActive(false);
        AddPicture(tile, "Icon", d.art, {62.5f, 62}, {84, 84});
        engine::Text* name = AddLabel(tile, "Name", d.title, {62.5f, 124}, {110, 30}, 24);
        name->color = kSoft;

        engine::GameObject* badge = UiNode(tile, "Stock", {106, 20}, {42, 42});
        ShowPicture(badge, "badge_count", {42, 42}, true);
        engine::Text* stock = AddLabel(badge, "Value", "0", {21, 20}, {36, 30}, 24);
        stock->outlineWidth = 1.5f;

        auto* item = tile->AddComponent<PowerShopItem>();
        item->shopDialog = self;
        item->title = d.title;
        item->description = d.text;
        item->item = UiSprite(d.art, {120, 120});
        if (i == 1) shop->currentItem.Reset(item);  // the hammer: the first item a new player meets

        (shop->*d.shopCount).Reset(stock);

        engine::Button* buy = PriceButton(c, std::string(ItemName(d.id)) + "BuyBtn", ShopPrice(d.id), {x, kBuyY}, 128);
        const PowerItemID id = d.id;
        buy->onClick.AddListener([self, id] {
            if (ShopDialog* s = self.Get()) s->OnPowerBuyClick(id);
        });
    }

    // The selected item's details.
    engine::GameObject* details = UiNode(c, "Details", {270, 432}, {540, 200});
    ShowPicture(details, "list_row", {540, 200});
    engine::Image* image = AddPicture(details, "ItemImage", "item_hammer", {92, 100}, {120, 120});
    engine::Text* title = AddLabel(details, "ItemTitle", "", {340, 48}, {360, 52}, 40);
    title->color = kGold;
    title->alignment = engine::TextAlign::Left;
    engine::Text* text = AddLabel(details, "ItemDescription", "", {340, 124}, {360, 100}, 25);
    text->wrap = true;
    text->bestFit = true;
    text->outlineWidth = 0;
    text->alignment = engine::TextAlign::Left;
    shop->itemImage.Reset(image);
    shop->itemTitle.Reset(title);
    shop->itemDescription.Reset(text);

    OnlyOnClick(f.closeButton, shop, &ShopDialog::OnCloseBtn);
    return f.root;
}

// ----- confirmation popup ------------------------------------------------------------------------

engine::GameObject* BuildConfirm(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(world, parent, {.name = "ShopConfirmPopup", .title = "BUY ITEM", .popup = true});
    engine::GameObject* c = f.content;
    auto* popup = AddView<ShopConfirmPopup>(f);

    for (const PowerItemRow& d : kPowerItems) {
        engine::Image* picture = AddPicture(c, std::string(ItemName(d.id)) + "Picture", d.art, {80, 96}, {130, 130});
        picture->gameObject().SetActive(false);
        popup->items.emplace_back(&picture->gameObject());
    }
    engine::Text* message = AddLabel(c, "Description", "", {310, 96}, {330, 150}, 30);
    message->wrap = true;
    message->outlineWidth = 0;
    popup->description.Reset(message);

    engine::Text* price = nullptr;
    engine::Button* ok = PriceButton(f.panel, "OkBtn", 0, {420, 362}, 236, &price);
    popup->price.Reset(price);
    engine::Button* cancel = AddPillButton(f.panel, "CancelBtn", "CANCEL", PillColor::Grey, {160, 362}, 236);
    cancel->gameObject().AddComponent<FocusDefault>();  // keys never pay unasked
    OnClick(ok, popup, &ShopConfirmPopup::OnOkBtnClick);
    OnClick(cancel, popup, &ShopConfirmPopup::OnCloseBtnClick);
    OnlyOnClick(f.closeButton, popup, &ShopConfirmPopup::OnCloseBtnClick);
    return f.root;
}

}  // namespace

// Both looked-up paths are dereferenced untested, so each index must have a path.
void RegisterShopTemplates() {
    RegisterGuiTemplate(*DialogTemplatePath(DialogIndex::ShopDialog), BuildShop);
    RegisterGuiTemplate(*PopupTemplatePath(PopupIndex::ShopConfirmPopup), BuildConfirm);
}

}  // namespace marblix
