#include "content/templates/how_to_play_dialog_template.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/kit/template_registration.hpp"
#include "content/templates/dialog_frame.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/text.hpp"
#include "screens/how_to_play_dialog.hpp"
#include "screens/lesson_motion.hpp"
#include "screens/player_texts.hpp"
#include "ui/dialog_index.hpp"
#include "ui/focus_default.hpp"

namespace marblix {

namespace {

using engine::Color;
using engine::Vec2;
using Node = engine::Handle<engine::GameObject>;

const Color kSoft = Color::Hex(0xE6DDFF);
const Color kGold = Color::Hex(0xFFE27A);
constexpr float kCell = 64;             // a cell of the small board
constexpr Vec2 kPictureSize{500, 230};  // the small board's area on a page
constexpr Vec2 kPictureCentre{270, 130};

// Share of the way from a to b in the loop, eased out; 0 before a, 1 after b.
float Span(float t_, float a_, float b_) {
    const float s = std::clamp((t_ - a_) / (b_ - a_), 0.0f, 1.0f);
    return 1 - (1 - s) * (1 - s);
}

// Centre of cell (column, row) of a board of columns_ x rows_ in the picture.
Vec2 CellCentre(int column_, int row_, int columns_, int rows_) {
    return {kPictureSize.x / 2 + kCell * (static_cast<float>(column_) - static_cast<float>(columns_ - 1) / 2),
            kPictureSize.y / 2 + kCell * (static_cast<float>(row_) - static_cast<float>(rows_ - 1) / 2)};
}

void AddCells(engine::GameObject* picture_, int columns_, int rows_) {
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < columns_; ++x)
            AddPicture(picture_, "Cell", (x + y) % 2 ? "cell_tile_alt" : "cell_tile", CellCentre(x, y, columns_, rows_),
                       {kCell, kCell});
}

Node Ball(engine::GameObject* picture_, const char* colour_, Vec2 at_) {
    return Node(
        &AddPicture(picture_, "Ball", std::string("ball_") + colour_, at_, {kCell - 8, kCell - 8})->gameObject());
}

void Place(const Node& ball_, Vec2 at_, float scale_) {
    engine::GameObject* o = ball_.Get();
    if (!o) return;
    PlaceAt(o, at_, {kCell - 8, kCell - 8});
    o->transform().localScale = {scale_, scale_, 1};
}

// Four red balls in a row; a fifth runs in from below, and the five vanish.
void LinesPicture(engine::GameObject* picture_, LessonMotion& motion_) {
    constexpr int kColumns = 6, kRows = 3;
    AddCells(picture_, kColumns, kRows);
    std::vector<Node> line;
    for (int x = 0; x < 4; ++x) line.push_back(Ball(picture_, "red", CellCentre(x, 1, kColumns, kRows)));
    const Node runner = Ball(picture_, "red", CellCentre(5, 2, kColumns, kRows));
    const Node other = Ball(picture_, "blue", CellCentre(5, 0, kColumns, kRows));
    motion_.period = 2.8f;
    motion_.pose = [line, runner, other](float t_) {
        const float vanish = 1 - Span(t_, 0.55f, 0.7f);
        const float back = Span(t_, 0.85f, 1.0f);
        const float scale = t_ < 0.85f ? vanish : back;
        for (int x = 0; x < 4; ++x) Place(line[static_cast<std::size_t>(x)], CellCentre(x, 1, kColumns, kRows), scale);
        // Up one cell, then left along the row into the gap.
        const Vec2 start = CellCentre(5, 2, kColumns, kRows), turn = CellCentre(5, 1, kColumns, kRows),
                   end = CellCentre(4, 1, kColumns, kRows);
        const float up = Span(t_, 0.1f, 0.25f), left = Span(t_, 0.25f, 0.4f);
        const Vec2 at = t_ < 0.85f ? Vec2{start.x + (end.x - turn.x) * left, start.y + (turn.y - start.y) * up} : start;
        Place(runner, at, scale);
        Place(other, CellCentre(5, 0, kColumns, kRows), 1);
    };
}

// A move without a line: the small balls grow, and three new small ones appear.
void GrowthPicture(engine::GameObject* picture_, LessonMotion& motion_) {
    constexpr int kColumns = 6, kRows = 3;
    AddCells(picture_, kColumns, kRows);
    const std::array<Vec2, 2> grownAt{CellCentre(1, 0, kColumns, kRows), CellCentre(4, 2, kColumns, kRows)};
    const std::array<Vec2, 3> newAt{CellCentre(0, 2, kColumns, kRows), CellCentre(3, 0, kColumns, kRows),
                                    CellCentre(5, 1, kColumns, kRows)};
    const std::array<const char*, 3> next{"green", "yellow", "purple"};
    std::vector<Node> grown{Ball(picture_, "orange", grownAt[0]), Ball(picture_, "blue", grownAt[1])};
    std::vector<Node> fresh;
    for (std::size_t i = 0; i < newAt.size(); ++i) fresh.push_back(Ball(picture_, next[i], newAt[i]));
    const Node mover = Ball(picture_, "red", CellCentre(2, 1, kColumns, kRows));
    motion_.period = 3.0f;
    motion_.pose = [=](float t_) {
        const Vec2 from = CellCentre(2, 1, kColumns, kRows), to = CellCentre(3, 1, kColumns, kRows);
        const float move = t_ < 0.9f ? Span(t_, 0.1f, 0.25f) : 0;
        Place(mover, {from.x + (to.x - from.x) * move, from.y}, 1);
        const float grow = t_ < 0.9f ? Span(t_, 0.3f, 0.45f) : 0;
        for (std::size_t i = 0; i < grown.size(); ++i) Place(grown[i], grownAt[i], 0.45f + 0.55f * grow);
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            const float a = 0.5f + 0.06f * static_cast<float>(i);
            Place(fresh[i], newAt[i], t_ < 0.9f ? 0.45f * Span(t_, a, a + 0.1f) : 0);
        }
    };
}

// A ball finds its way through the one gap of a wall; the items that help when stuck wait below.
void RoutePicture(engine::GameObject* picture_, LessonMotion& motion_) {
    constexpr int kColumns = 6, kRows = 3;
    AddCells(picture_, kColumns, kRows);
    for (int y : {0, 2}) Ball(picture_, y == 0 ? "purple" : "yellow", CellCentre(3, y, kColumns, kRows));
    const Node runner = Ball(picture_, "green", CellCentre(1, 0, kColumns, kRows));
    const std::array<Vec2, 5> route{CellCentre(1, 0, kColumns, kRows), CellCentre(1, 1, kColumns, kRows),
                                    CellCentre(3, 1, kColumns, kRows), CellCentre(5, 1, kColumns, kRows),
                                    CellCentre(5, 2, kColumns, kRows)};
    std::vector<Node> items;
    const std::array<const char*, 3> art{"item_undo", "item_hammer", "item_bomb"};
    for (std::size_t i = 0; i < art.size(); ++i)
        items.emplace_back(&AddPicture(picture_, art[i], art[i],
                                       {kPictureSize.x / 2 + 80 * (static_cast<float>(i) - 1), kPictureSize.y + 6},
                                       {54, 54})
                                ->gameObject());
    motion_.period = 3.2f;
    motion_.pose = [=](float t_) {
        const float along = Span(t_, 0.1f, 0.7f) * static_cast<float>(route.size() - 1);
        const auto leg = std::min<std::size_t>(static_cast<std::size_t>(along), route.size() - 2);
        const float part = along - static_cast<float>(leg);
        const Vec2 a = route[leg], b = route[leg + 1];
        Place(runner, t_ < 0.9f ? Vec2{a.x + (b.x - a.x) * part, a.y + (b.y - a.y) * part} : route[0], 1);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (engine::GameObject* o = items[i].Get()) {
                const float beat = std::sin(6.2832f * (t_ * 2 - 0.15f * static_cast<float>(i)));
                const float s = 1 + 0.08f * std::max(0.0f, beat);
                o->transform().localScale = {s, s, 1};
            }
    };
}

using PictureBuilder = void (*)(engine::GameObject*, LessonMotion&);
constexpr std::array<PictureBuilder, player_texts::kLessons.size()> kPictures{LinesPicture, GrowthPicture,
                                                                              RoutePicture};

engine::GameObject* BuildPage(engine::GameObject* content_, std::size_t index_) {
    engine::GameObject* page = UiNode(content_, "Page" + std::to_string(index_), {270, 280}, {540, 560});
    engine::GameObject* picture = UiNode(page, "Picture", kPictureCentre, kPictureSize);
    kPictures[index_](picture, *picture->AddComponent<LessonMotion>());
    const player_texts::LessonText& text = player_texts::kLessons[index_];
    AddLabel(page, "Heading", std::string(text.heading), {270, 300}, {500, 44}, {.fontSize = 34, .color = kGold});
    AddLabel(page, "Body", std::string(text.body), {270, 372}, {500, 96},
             {.fontSize = 25, .color = kSoft, .wrap = true});
    return page;
}

engine::GameObject* Build(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(world, parent,
                                     {.name = "HowToPlayDialog", .title = std::string(player_texts::kHowToPlayTitle)});
    auto* dialog = AddView<HowToPlayDialog>(f);
    for (std::size_t i = 0; i < player_texts::kLessons.size(); ++i) {
        dialog->pages.emplace_back(BuildPage(f.content, i));
        dialog->dots.emplace_back(UiNode(f.content, "Dot" + std::to_string(i))->AddComponent<engine::Image>());
    }
    for (std::size_t i = 0; i < dialog->dots.size(); ++i) {
        const float x = 270 + 28 * (static_cast<float>(i) - static_cast<float>(dialog->dots.size() - 1) / 2);
        PlaceAt(&dialog->dots[i]->gameObject(), {x, 448}, {14, 14});
    }
    engine::Button* skip =
        AddPillButton(f.content, "SkipBtn", std::string(player_texts::kSkip), PillColor::Grey, {140, 515}, 220);
    engine::Button* demo =
        AddPillButton(f.content, "DemoBtn", std::string(player_texts::kSeeItPlay), PillColor::Orange, {140, 515}, 220);
    engine::Button* next =
        AddPillButton(f.content, "NextBtn", std::string(player_texts::kNext), PillColor::Green, {400, 515}, 220);
    next->gameObject().AddComponent<FocusDefault>();
    dialog->skipBtn.Reset(&skip->gameObject());
    dialog->demoBtn.Reset(&demo->gameObject());
    dialog->nextLabel.Reset(next->gameObject().GetComponentInChildren<engine::Text>());
    OnClick(skip, dialog, &HowToPlayDialog::OnCloseBtnClick);
    OnClick(demo, dialog, &HowToPlayDialog::OnDemoBtnClick);
    OnClick(next, dialog, &HowToPlayDialog::OnNextBtnClick);
    OnlyOnClick(f.closeButton, dialog, &HowToPlayDialog::OnCloseBtnClick);
    return f.root;
}

}  // namespace

void RegisterHowToPlayDialogTemplate() {
    RegisterGuiTemplate(*DialogTemplatePath(DialogIndex::HowToPlayDialog), Build);
}

}  // namespace marblix
