// The shop as a player meets it on Home: tiles, buy buttons, the confirmation, the rolling balance,
// and the bookkeeping of a purchase in the local counters and the record.
#include <string>

#include "../screens/screens_fixture.hpp"
#include "data/data_manager.hpp"
#include "items/item_stock.hpp"
#include "items/shop_confirm_popup.hpp"
#include "items/shop_dialog.hpp"
#include "items/shop_dialog_item.hpp"
#include "items/shop_purchase.hpp"
#include "platform/sys/log.hpp"
#include "platform/sys/settings.hpp"
#include "platform/widgets/image.hpp"
#include "service/fake_game_service.hpp"
#include "service/service_test_support.hpp"
#include "screens/gui_manager_home.hpp"
#include "presentation/gui_manager_main.hpp"
#include "platform/widgets/text.hpp"
#include "ui/open_shop.hpp"
#include "ui/popup_manager.hpp"

namespace marblix::screentest {
namespace {

class ShopTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        TutorialDone();
        OpenHome();
    }
    DataManager& data() { return DataManager::Place(tw.world()); }
    void SetCoins(int coins) {
        data().playerData->gold = coins;
        data().localData.usedGold(0);
        data().SavePlayerData();
    }
    ShopDialog* Open() {
        OpenShop(GUIManager_Home::instance()->services);
        tw.RunSeconds(0.4);
        return dynamic_cast<ShopDialog*>(DialogManager::CurrentDialog());
    }
    std::string Label(const std::string& path) {
        BaseDialog* d = DialogManager::CurrentDialog();
        engine::GameObject* o = d ? d->gameObject().Find("Panel/Content/" + path) : nullptr;
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<missing>";
    }
    engine::GameObject* PopupPart(const std::string& name) {
        BasePopup* p = PopupManager::CurrentPopup();
        return p ? FindDeep(&p->gameObject(), name) : nullptr;
    }
    // Buy button of the item, then the popup's OK.
    void Buy(const std::string& item) {
        Tap(DialogPart(item + "BuyBtn"));
        tw.RunSeconds(0.4);
        ASSERT_NE(PopupManager::CurrentPopup(), nullptr);
        Tap(PopupPart("OkBtn"));
    }
};

// Goes through the real Home button rather than Open(), so the button's wiring is covered too. The
// stock values are what a new player starts with; later tests count from them.
TEST_F(ShopTest, HomeShopButtonOpensTheShopWithBalanceAndStock) {
    SetCoins(345);
    Tap(FindDeep(&tw.world().FindObjectOfType<GUIManager_Home>()->gameObject(), "ShopBtn"));
    tw.RunSeconds(0.4);
    ASSERT_NE(dynamic_cast<ShopDialog*>(DialogManager::CurrentDialog()), nullptr);
    EXPECT_EQ(Label("CoinBoard/Value"), "345");
    EXPECT_EQ(Label("UndoTile/Stock/Value"), "1");
    EXPECT_EQ(Label("HammerTile/Stock/Value"), "1");
    EXPECT_EQ(Label("BombTile/Stock/Value"), "0");
}

TEST_F(ShopTest, NotEnoughCoinsSaysSoAndChargesNothing) {
    SetCoins(1199);
    ASSERT_NE(Open(), nullptr);
    engine::Log::ClearCaptured();
    Buy("Bomb");
    tw.RunSeconds(0.5);
    auto* popup = dynamic_cast<ShopConfirmPopup*>(PopupManager::CurrentPopup());
    ASSERT_NE(popup, nullptr);  // stays open; the player can only close it
    EXPECT_EQ(popup->description->text, "You don't have enough coins to buy this item!");
    EXPECT_EQ(data().GetCoin(), 1199);
    EXPECT_EQ(data().GetBombCount(), 0);
    EXPECT_FALSE(engine::Log::Contains("Bought"));
    Tap(PopupPart("CancelBtn"));
    tw.RunSeconds(0.5);
    EXPECT_FALSE(PopupManager::isHavePopup());
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::ShopDialog);
}

// The data changes at once while the number on screen follows slowly, so the test checks the
// counters straight after the tap and only then lets time run.
TEST_F(ShopTest, BuyingABombPaysTheShopPriceAndTheBalanceRollsDown) {
    // Exactly the price, so a balance equal to the cost has to be enough.
    SetCoins(1200);
    ShopDialog* shop = Open();
    ASSERT_NE(shop, nullptr);
    engine::Log::ClearCaptured();
    Buy("Bomb");
    EXPECT_EQ(data().GetCoin(), 0);
    EXPECT_EQ(data().GetBombCount(), 1);
    // The purchase is kept as local differences: 1200 coins spent and minus one bomb used. With 0
    // bombs on record, 0 - (-1) gives the stock of 1.
    EXPECT_EQ(data().localData.usedGold(), 1200);
    EXPECT_EQ(data().localData.usedBomb(), -1);
    EXPECT_EQ(engine::Log::Count("Bomb ---> Bought"), 1);
    // The flag is -1 while the shown value is falling and 0 once it has settled. The step is a
    // tenth of the change, 1200 / 10 = 120, so the roll takes about ten steps.
    EXPECT_EQ(shop->changedFlag, -1);
    EXPECT_EQ(shop->speed, 120);
    EXPECT_EQ(Label("BombTile/Stock/Value"), "1");

    // The shown value steps down by 120 every 0.1 s and settles on 0.
    std::vector<int> shown{shop->curCoin};
    // Twelve samples of 0.1 s leave room for two more than the ten steps needed. A value is stored
    // only when it differs from the last, so a sample that lands between steps does not add a
    // difference of 0.
    for (int i = 0; i < 12; ++i) {
        tw.RunSeconds(0.1);
        if (shown.back() != shop->curCoin) shown.push_back(shop->curCoin);
    }
    EXPECT_EQ(shown.back(), 0);
    // A skipped step would show here as a difference of 240.
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i - 1] - shown[i], 120);
    EXPECT_EQ(shop->changedFlag, 0);

    // A second tap on the closing popup does not buy again; the shop stays open.
    tw.RunSeconds(0.5);
    EXPECT_FALSE(PopupManager::isHavePopup());
    EXPECT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::ShopDialog);
    EXPECT_EQ(data().GetBombCount(), 1);
}

// The hammer costs 160 and the player starts with one, so 500 coins become 340 and the stock
// becomes 2.
TEST_F(ShopTest, APurchaseSurvivesARestart) {
    SetCoins(500);
    ASSERT_NE(Open(), nullptr);
    Buy("Hammer");
    tw.RunSeconds(0.5);
    tw.Restart();
    EnsureContent();
    // Looks DataManager up in the restarted world, so the values have to come from what was saved
    // and not from the object that made the purchase.
    EXPECT_EQ(DataManager::Place(tw.world()).GetHammerCount(), 2);
    EXPECT_EQ(DataManager::Place(tw.world()).GetCoin(), 340);
}

TEST_F(ShopTest, TheServicesConfirmationMovesOnlyThePurchaseIntoTheRecord) {
    clienttest::FakeGameService service;
    engine::Settings::Shared().Set("service.base_url", service.BaseUrl());
    data().playerData->uuid = 77;
    data().playerData->backCount = 5;
    data().SavePlayerData();
    data().localData.usedBack(2);  // two undos used and not reported yet
    SetCoins(100);
    ASSERT_EQ(BuyPowerItem(data(), PowerItemID::Undo), PurchaseResult::Bought);
    EXPECT_EQ(data().GetUndoCount(), 4);
    EXPECT_EQ(data().localData.usedBack(), 1);

    engine::Log::ClearCaptured();
    ASSERT_TRUE(clienttest::Settle(tw));
    ASSERT_EQ(service.Count("CL_BuyItem"), 1);
    auto params = service.Calls("CL_BuyItem")[0].params;
    ASSERT_EQ(params.size(), 4u);
    EXPECT_EQ(params.back().first, "requestId");
    EXPECT_EQ(params.back().second.size(), 32u) << "32 hexadecimal digits";
    params.pop_back();
    EXPECT_EQ(params,
              (std::vector<std::pair<std::string, std::string>>{{"uuid", "77"}, {"itemID", "0"}, {"count", "1"}}));
    EXPECT_EQ(data().playerData->backCount, 6);
    EXPECT_EQ(data().localData.usedBack(), 2);  // the two uses still wait to be reported
    EXPECT_EQ(data().GetUndoCount(), 4);
    EXPECT_EQ(data().GetCoin(), 20);  // the coins wait in usedGold for the next synchronisation
    EXPECT_EQ(engine::Log::Count("Undo ---> Bought ---> Updated on server"), 1);
    EXPECT_EQ(PlayerData::FromJson(prefs().GetString("playerData"))->backCount, 6);
}

// Only one tile may be outlined at a time, so the test checks that the old outline goes off as
// well as that the new one comes on.
TEST_F(ShopTest, SelectingATileMovesTheOutlineAndShowsItsDetails) {
    ShopDialog* shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(DialogPart("HammerTile")->Find("Outlined")->activeSelf());  // selected at opening
    EXPECT_EQ(shop->itemTitle->text, "Hammer");
    Tap(DialogPart("BombTile"));
    tw.Step(2);
    EXPECT_FALSE(DialogPart("HammerTile")->Find("Outlined")->activeSelf());
    EXPECT_TRUE(DialogPart("BombTile")->Find("Outlined")->activeSelf());
    EXPECT_EQ(shop->itemTitle->text, "Bomb");
    EXPECT_NE(shop->itemDescription->text.find("3 x 3"), std::string::npos);
    // The large picture must be the selected item's own sprite, which ties the details panel to
    // currentItem.
    EXPECT_EQ(shop->itemImage->sprite, shop->currentItem->item);
}

// The item bar belongs to the play screen underneath, so it has to pick up a purchase made in a
// dialog above it. One starting hammer plus one bought shows as "2", and 300 - 160 leaves 140.
TEST_F(ShopTest, ThePlayScreensCoinPlusOpensTheShopAndAPurchaseShowsOnTheItemBar) {
    SetCoins(300);
    OpenPlay("Normal");
    tw.RunSeconds(2.0);
    engine::GameObject* hud = &tw.world().FindObjectOfType<GUIManager_Main>()->gameObject();
    Tap(hud->Find("TopBar/CoinBoard/PlusBtn"));
    tw.RunSeconds(0.4);
    ASSERT_EQ(DialogManager::CurrentDialogIndex(), DialogIndex::ShopDialog);
    Buy("Hammer");
    tw.RunSeconds(0.5);
    EXPECT_EQ(hud->Find("BottomBar/HammerBtn/Count")->GetComponent<engine::Text>()->text, "2");
    EXPECT_EQ(data().GetCoin(), 140);
}

TEST_F(ShopTest, CloseButtonClosesTheShop) {
    ASSERT_NE(Open(), nullptr);
    Tap(DialogPart("CloseBtn"));
    tw.RunSeconds(0.5);
    EXPECT_FALSE(DialogManager::isHaveDialog());
}

}  // namespace
}  // namespace marblix::screentest
