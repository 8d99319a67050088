#include "content/templates/game_over_dialog_template.hpp"

#include <string>

#include "content/kit/template_registration.hpp"
#include "content/templates/dialog_frame.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "screens/game_over_dialog.hpp"
#include "ui/focus_default.hpp"
#include "ui/dialog_index.hpp"

namespace marblix {

namespace {

using engine::Color;
using engine::Vec2;

// A list plate with an icon, a caption and a value on the right; returns the value label.
engine::Text* AddRow(engine::GameObject* parent, const std::string& name, const std::string& icon,
                     const std::string& caption, float y, Color valueColor) {
    // y is the row's centre. Within the 540 wide plate the icon takes x 34 to 94, the caption 110
    // to 270 and the value 290 to 510, so a longer caption has to stay within 160 units to keep
    // clear of the number.
    engine::GameObject* row = UiNode(parent, name, {270, y}, {540, 100});
    ShowPicture(row, "list_row", {540, 100});
    AddPicture(row, "Icon", icon, {64, 48}, {60, 60});
    engine::Text* c = AddLabel(row, "Caption", caption, {190, 48}, {160, 44}, 30);
    c->alignment = engine::TextAlign::Left;
    engine::Text* v = AddLabel(row, "Value", "0", {400, 48}, {220, 56}, 44);
    v->alignment = engine::TextAlign::Right;
    v->color = valueColor;
    return v;
}

engine::GameObject* Build(engine::World& world, engine::GameObject* parent) {
    DialogFrame f =
        BuildDialogFrame(world, parent, {.name = "GameOverDialog", .title = "GAME OVER", .closeButton = false});
    engine::GameObject* c = f.content;

    AddLabel(c, "ScoreCaption", "SCORE", {270, 18}, {300, 36}, 28)->color = Color::Hex(0xd8ccff);
    engine::Text* score = AddLabel(c, "Score", "0", {270, 84}, {460, 96}, 88);
    score->color = Color::Hex(0xfff1c2);
    score->outlineWidth = 4;
    score->outlineColor = Color::Hex(0x2a0d6e, 0.95f);

    engine::GameObject* badge = UiNode(c, "NewBest", {452, 70}, {150, 120});
    AddPicture(badge, "Medal", "medal", {75, 50}, {80, 100});
    engine::Text* badgeText = AddLabel(badge, "Text", "NEW BEST!", {75, 108}, {150, 30}, 22);
    badgeText->color = Color::Hex(0xffd75e);
    badge->SetActive(false);

    engine::Text* best = AddRow(c, "BestRow", "trophy", "BEST", 196, Color::Hex(0xffd75e));
    engine::Text* coins = AddRow(c, "CoinRow", "coin_icon", "COINS", 304, Color::Hex(0xffe27a));

    // Shown only while a video can double the coins.
    engine::Button* x2 = AddPillButton(c, "X2Coin", "x2 COINS", PillColor::Orange, {270, 410}, 300);
    AddPicture(&x2->gameObject(), "Video", "icon_video_ad", {58, 46}, {70, 70});
    // The video icon covers x 23 to 93 of the button, so the caption moves 34 units right to sit
    // centred in what is left.
    if (engine::GameObject* label = x2->gameObject().Find("Label"))
        label->GetComponent<engine::RectTransform>()->anchoredPosition.x += 34;

    engine::Button* share = AddRoundIconButton(c, "ShareBtn", "icon_share", PillColor::Blue, {62, 516}, 96);
    engine::Button* back = AddRoundIconButton(c, "BackBtn", "icon_home", PillColor::Orange, {172, 516}, 96);
    engine::Button* replay = AddPillButton(c, "ReplayBtn", "REPLAY", PillColor::Green, {392, 516}, 280);
    replay->gameObject().AddComponent<FocusDefault>();  // where the keys start

    // With no close button and no backdrop closing in the style, AddView connects only the hide
    // event and the panel texture; the ways out are the buttons wired below.
    auto* dialog = AddView<GameOverDialog>(f);
    dialog->scoreLabel.Reset(score);
    dialog->bestLabel.Reset(best);
    dialog->coinLabel.Reset(coins);
    // Despite its name, x2Label holds the whole button object, so switching it off removes the
    // icon and the tap area along with the caption.
    dialog->x2Label.Reset(&x2->gameObject());
    dialog->newBestBadge.Reset(badge);
    OnClick(replay, dialog, &GameOverDialog::OnReplayBtn);
    OnClick(back, dialog, &GameOverDialog::OnBackBtn);
    OnClick(share, dialog, &GameOverDialog::OnFbBtn);
    OnClick(x2, dialog, &GameOverDialog::OnX2CoinBtn);
    return f.root;
}

}  // namespace

void RegisterGameOverDialogTemplate() { RegisterGuiTemplate(*DialogTemplatePath(DialogIndex::GameOver), Build); }

}  // namespace marblix
