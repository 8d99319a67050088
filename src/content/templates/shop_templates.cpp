#include "content/templates/shop_templates.hpp"

#include <string>

#include "board/rules/power_item_rules.hpp"
#include "content/templates/dialog_frame.hpp"
#include "content/templates/item_descriptions.hpp"
#include "items/power_shop_item.hpp"
#include "items/shop_confirm_popup.hpp"
#include "items/shop_dialog.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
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

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
    engine::GameObject* o = parent->world().CreateObject(name, parent);
    o->AddComponent<engine::RectTransform>()->Place({0, 1}, {centre.x, -centre.y}, size);
    return o;
}

engine::Image* Picture(engine::GameObject* parent, const std::string& name, const std::string& art, Vec2 centre,
                       Vec2 size, bool raycast = false) {
    auto* image = Child(parent, name, centre, size)->AddComponent<engine::Image>();
    image->sprite = UiSprite(art, size);
    image->raycastTarget = raycast;
    return image;
}

// A green buy button with a coin and the price on its face.
engine::Button* PriceButton(engine::GameObject* parent, const std::string& name, int price, Vec2 centre,
                            float width, engine::Text** label = nullptr) {
    engine::Button* b = AddPillButton(parent, name, "", PillColor::Green, centre, width);
    const float k = width / 300.0f;
    Picture(&b->gameObject(), "Coin", "coin_icon", {72 * k, 48 * k}, {64 * k, 64 * k});
    engine::Text* value = AddLabel(&b->gameObject(), "Price", CountText(price), {172 * k, 48 * k},
                                   {170 * k, 70 * k}, 52 * k);
    value->color = Color::White();
    if (label) *label = value;
    return b;
}

// ----- shop dialog ------------------------------------------------------------------------------

constexpr Vec2 kTileSize{125, 148};  // of the 160 x 190 art
constexpr float kTileY = 150;
constexpr float kBuyY = 262;

engine::GameObject* BuildShop(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(world, parent, {.name = "ShopDialog", .title = "SHOP"});
    engine::GameObject* c = f.content;

    // The balance, rolling to its new value after a purchase.
    engine::GameObject* pill = Child(c, "CoinBoard", {270, 28}, {220, 64});
    pill->AddComponent<engine::Image>()->sprite = UiSprite("counter_pill", {220, 64});
    Picture(pill, "Coin", "coin_icon", {36, 32}, {44, 44});
    engine::Text* coin = AddLabel(pill, "Value", "0", {137, 32}, {146, 48}, 38);
    coin->color = kGold;
    coin->bestFit = true;  // clear of the coin however large the balance

    auto* shop = AddView<ShopDialog>(f);
    shop->coin.Reset(coin);
    engine::Handle<ShopDialog> self(shop);

    for (std::size_t i = 0; i < kItemDescriptions.size(); ++i) {
        const ItemDescription& d = kItemDescriptions[i];
        const float x = 67.5f + 135.0f * static_cast<float>(i);
        engine::GameObject* tile = Child(c, std::string(ItemName(d.id)) + "Tile", {x, kTileY}, kTileSize);
        auto* plate = tile->AddComponent<engine::Image>();
        plate->sprite = UiSprite("shop_tile", kTileSize);
        plate->raycastTarget = true;
        engine::GameObject* outline =
            &Picture(tile, "Outlined", "shop_tile_selected", {kTileSize.x / 2, kTileSize.y / 2}, kTileSize)->gameObject();
        outline->SetActive(false);
        Picture(tile, "Icon", d.art, {62.5f, 62}, {84, 84});
        engine::Text* name = AddLabel(tile, "Name", d.title, {62.5f, 124}, {110, 30}, 24);
        name->color = kSoft;

        engine::GameObject* badge = Child(tile, "Stock", {106, 20}, {42, 42});
        badge->AddComponent<engine::Image>()->sprite = UiSprite("badge_count", {42, 42});
        engine::Text* stock = AddLabel(badge, "Value", "0", {21, 20}, {36, 30}, 24);
        stock->outlineWidth = 1.5f;

        auto* item = tile->AddComponent<PowerShopItem>();
        item->shopDialog = self;
        item->title = d.title;
        item->description = d.text;
        item->item = UiSprite(d.art, {120, 120});
        if (i == 1) shop->currentItem.Reset(item);  // the hammer: the first item a new player meets

        switch (d.id) {
        case PowerItemID::Undo: shop->backCount.Reset(stock); break;
        case PowerItemID::Hammer: shop->hammerCount.Reset(stock); break;
        case PowerItemID::Bomb: shop->bombCount.Reset(stock); break;
        case PowerItemID::TNT: shop->tntCount.Reset(stock); break;
        default: break;
        }

        engine::Button* buy = PriceButton(c, std::string(ItemName(d.id)) + "BuyBtn", ShopPrice(d.id), {x, kBuyY}, 128);
        const PowerItemID id = d.id;
        buy->onClick.AddListener([self, id] {
            if (ShopDialog* s = self.Get()) s->OnPowerBuyClick(id);
        });
    }

    // The selected item's details.
    engine::GameObject* details = Child(c, "Details", {270, 432}, {540, 200});
    auto* detailsPlate = details->AddComponent<engine::Image>();
    detailsPlate->sprite = UiSprite("list_row", {540, 200});
    detailsPlate->raycastTarget = false;
    engine::Image* image = Picture(details, "ItemImage", "item_hammer", {92, 100}, {120, 120});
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

    if (f.closeButton) {
        f.closeButton->onClick.RemoveAllListeners();
        f.closeButton->onClick.AddListener([self] {
            if (ShopDialog* s = self.Get()) s->OnCloseBtn();
        });
    }
    return f.root;
}

// ----- confirmation popup ------------------------------------------------------------------------

engine::GameObject* BuildConfirm(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(world, parent,
                                     {.name = "ShopConfirmPopup", .title = "BUY ITEM", .popup = true});
    engine::GameObject* c = f.content;
    auto* popup = AddView<ShopConfirmPopup>(f);
    engine::Handle<ShopConfirmPopup> self(popup);

    for (const ItemDescription& d : kItemDescriptions) {
        engine::Image* picture = Picture(c, std::string(ItemName(d.id)) + "Picture", d.art, {80, 96}, {130, 130});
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
    ok->onClick.AddListener([self] {
        if (ShopConfirmPopup* p = self.Get()) p->OnOkBtnClick();
    });
    auto close = [self] {
        if (ShopConfirmPopup* p = self.Get()) p->OnCloseBtnClick();
    };
    cancel->onClick.AddListener(close);
    if (f.closeButton) {
        f.closeButton->onClick.RemoveAllListeners();
        f.closeButton->onClick.AddListener(close);
    }
    return f.root;
}

}  // namespace

void RegisterShopTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    const std::string base(GameConfig::GUI_PREFABS_BASE_PATH);
    engine::Resources::Register(base + std::string(*DialogTemplatePath(DialogIndex::ShopDialog)), BuildShop);
    engine::Resources::Register(base + std::string(*PopupTemplatePath(PopupIndex::ShopConfirmPopup)), BuildConfirm);
}

}  // namespace marblix
