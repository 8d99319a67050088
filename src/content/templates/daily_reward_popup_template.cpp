#include "content/templates/daily_reward_popup_template.hpp"

#include <string>

#include "content/kit/template_registration.hpp"
#include "content/templates/dialog_frame.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/text.hpp"
#include "screens/daily_reward_popup.hpp"
#include "screens/player_texts.hpp"
#include "ui/focus_default.hpp"
#include "ui/popup_index.hpp"

namespace marblix {

namespace {

engine::GameObject* Build(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(world, parent,
                                     {.name = "DailyRewardPopup",
                                      .title = std::string(player_texts::kDailyRewardTitle),
                                      .popup = true,
                                      .closeButton = true});
    auto* popup = AddView<DailyRewardPopup>(f);
    engine::Image* coin = AddPicture(f.content, "Coin", "coin", {150, 60}, {96, 96});
    popup->coin.Reset(&coin->gameObject());
    popup->coinsLabel.Reset(AddLabel(f.content, "Coins", "+0", {300, 60}, {200, 80},
                                     {.fontSize = 56, .color = engine::Color::Hex(0xFFE27A)}));
    popup->streakLabel.Reset(AddLabel(f.content, "Streak", "", {250, 150}, {470, 60},
                                      {.fontSize = 24, .color = engine::Color::Hex(0xE6DDFF), .wrap = true}));
    engine::Button* collect =
        AddPillButton(f.panel, "CollectBtn", std::string(player_texts::kCollect), PillColor::Green, {290, 362}, 260);
    collect->gameObject().AddComponent<FocusDefault>();
    OnClick(collect, popup, &DailyRewardPopup::OnCollectBtnClick);
    OnlyOnClick(f.closeButton, popup, &DailyRewardPopup::OnCollectBtnClick);
    return f.root;
}

}  // namespace

void RegisterDailyRewardPopupTemplate() {
    RegisterGuiTemplate(*PopupTemplatePath(PopupIndex::DailyRewardPopup), Build);
}

}  // namespace marblix
