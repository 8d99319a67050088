#include "content/templates/stats_dialog_template.hpp"

#include <string>

#include "content/kit/template_registration.hpp"
#include "content/templates/dialog_frame.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "screens/player_texts.hpp"
#include "screens/stats_dialog.hpp"
#include "ui/dialog_index.hpp"
#include "ui/focus_default.hpp"

namespace marblix {

namespace {

using engine::Color;
using engine::Vec2;

const Color kGold = Color::Hex(0xFFE27A);
const Color kSoft = Color::Hex(0xE6DDFF);
const Color kWell{0.05f, 0.03f, 0.2f, 0.55f};
constexpr float kRowTop = 104;
constexpr float kRowStep = 44;
constexpr Vec2 kChartCentre{270, 470};
constexpr Vec2 kChartSize{540, 140};
constexpr float kBarWidth = 18;
constexpr float kBarStep = 25;

std::string Text(std::string_view text_) { return std::string(text_); }

void AddRows(engine::GameObject* content_, StatsDialog& dialog_) {
    for (std::size_t i = 0; i < player_texts::kStatsRows.size(); ++i) {
        const float y = kRowTop + kRowStep * static_cast<float>(i);
        engine::GameObject* row = UiNode(content_, "Row" + std::to_string(i), {270, y}, {540, kRowStep - 4});
        auto* plate = row->AddComponent<engine::Image>();
        plate->color = i % 2 == 0 ? kWell : Color(0, 0, 0, 0);
        AddLabel(row, "Name", Text(player_texts::kStatsRows[i]), {150, 20}, {280, 36},
                 {.fontSize = 26, .color = kSoft, .alignment = engine::TextAlign::Left});
        dialog_.values[i].Reset(AddLabel(row, "Value", "0", {420, 20}, {220, 36},
                                         {.fontSize = 28, .color = kGold, .alignment = engine::TextAlign::Right}));
    }
}

void AddChart(engine::GameObject* content_, StatsDialog& dialog_) {
    engine::GameObject* chart = UiNode(content_, "Chart", kChartCentre, kChartSize);
    chart->AddComponent<engine::Image>()->color = kWell;
    AddLabel(chart, "Caption", Text(player_texts::kChartCaption), {270, 16}, {300, 26},
             {.fontSize = 20, .color = kSoft});
    const float left = (kChartSize.x - kBarStep * (Statistics::RECENT_COUNT - 1)) / 2;
    for (int i = 0; i < Statistics::RECENT_COUNT; ++i) {
        engine::GameObject* bar = UiNode(chart, "Bar" + std::to_string(i));
        // Standing on the chart's floor: its height is what the dialog grows.
        RectOf(bar)->Place({0, 0}, {left + kBarStep * static_cast<float>(i), 10}, {kBarWidth, 0}, {0.5f, 0});
        engine::Image* image = ShowPicture(bar, "countdown_bar_fill", {kBarWidth, StatsDialog::kChartHeight});
        if (!image->sprite) image->color = kGold;
        dialog_.bars[static_cast<std::size_t>(i)].Reset(image);
    }
    dialog_.chartEmpty.Reset(AddLabel(chart, "Empty", Text(player_texts::kChartEmpty), {270, 78}, {480, 40},
                                      {.fontSize = 22, .color = kSoft}));
}

engine::GameObject* Build(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(world, parent, {.name = "StatsDialog", .title = Text(player_texts::kStatsTitle)});
    auto* dialog = AddView<StatsDialog>(f);
    engine::Button* normal =
        AddPillButton(f.content, "NormalTab", Text(player_texts::kNormalTab), PillColor::Blue, {140, 34}, 200);
    engine::Button* arcade =
        AddPillButton(f.content, "ArcadeTab", Text(player_texts::kArcadeTab), PillColor::Orange, {400, 34}, 200);
    dialog->normalTab.Reset(normal->gameObject().GetComponent<engine::Image>());
    dialog->arcadeTab.Reset(arcade->gameObject().GetComponent<engine::Image>());
    OnClick(normal, dialog, &StatsDialog::OnNormalTab);
    OnClick(arcade, dialog, &StatsDialog::OnArcadeTab);
    AddRows(f.content, *dialog);
    AddChart(f.content, *dialog);
    if (f.closeButton) f.closeButton->gameObject().AddComponent<FocusDefault>();
    OnlyOnClick(f.closeButton, dialog, &StatsDialog::OnCloseBtnClick);
    return f.root;
}

}  // namespace

void RegisterStatsDialogTemplate() { RegisterGuiTemplate(*DialogTemplatePath(DialogIndex::StatsDialog), Build); }

}  // namespace marblix
