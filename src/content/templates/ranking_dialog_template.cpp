#include "content/templates/ranking_dialog_template.hpp"

#include <string>

#include "ui/template_folder.hpp"
#include "content/kit/busy_spinner.hpp"
#include "content/kit/template_registration.hpp"
#include "content/templates/dialog_frame.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/text.hpp"
#include "platform/widgets/toggle.hpp"
#include "platform/widgets/toggle_group.hpp"
#include "screens/infinite_scroll_view.hpp"
#include "screens/ranking_dialog.hpp"
#include "screens/ranking_item.hpp"
#include "ui/dialog_index.hpp"
#include "ui/focus_default.hpp"
#include "ui/loading.hpp"

namespace marblix {

namespace {

using engine::Color;
using engine::Vec2;

// The same 540 as the list's width, so a row reaches from side to side.
constexpr float kRowWidth = 540;
constexpr float kItemHeight = 100;  // a row and the gap below it
// Ten less than kItemHeight, which makes the gap between neighbouring rows.
constexpr float kRowHeight = 90;
// With the size below, a list covers y 70 to 466 of the content: under the tab strip, which ends
// at 62, and above the button centred at 518. Four rows and the three gaps between them need 390
// of the 396.
constexpr Vec2 kListCentre{270, 268};
constexpr Vec2 kListSize{540, 396};
const Color kGold = Color::Hex(0xFFE27A);
const Color kSoft = Color::Hex(0xE6DDFF);

// ----- a row ---------------------------------------------------------------------------------------

// The row plates are drawn at the row's own size: whole pictures, so no seams between slices show
// when a narrow screen scales the dialog down.
engine::SpritePtr Plate(const char* art) { return UiSprite(art, {kRowWidth, kRowHeight}); }

engine::GameObject* BuildRow(engine::World&, engine::GameObject* parent) {
    engine::GameObject* row = UiNode(parent, "RankingItem");
    // Hangs from the grid's top edge; its bottom edge is where the list places it.
    engine::RectTransform* rect = RectOf(row);
    rect->Place({0.5f, 1}, {0, -kItemHeight}, {kRowWidth, kRowHeight}, {0.5f, 0});
    auto* item = row->AddComponent<RankingItem>();
    item->rectTransform.Reset(rect);  // now: a row made under a hidden list wakes only when shown
    item->frames = {Plate("list_row_rank1"), Plate("list_row_rank2"), Plate("list_row_rank3"), Plate("list_row")};

    engine::Image* border = AddPicture(row, "Border", "list_row", {kRowWidth / 2, kRowHeight / 2},
                                       {kRowWidth, kRowHeight}, true);  // a row takes the drag that scrolls its list
    border->sprite = item->frames[3];
    item->border.Reset(border);
    // A tap on the row watches its game where the list allows it; a drag still scrolls the list.
    auto* tap = border->gameObject().AddComponent<engine::Button>();
    engine::Handle<RankingItem> self(item);
    tap->onClick.AddListener([self] {
        if (RankingItem* r = self.Get()) r->OnTapped();
    });

    engine::Image* focus =
        AddPicture(row, "Focus", "list_row_self", {kRowWidth / 2, kRowHeight / 2}, {kRowWidth, kRowHeight});
    focus->gameObject().SetActive(false);
    item->focus.Reset(&focus->gameObject());

    engine::Text* rank = AddLabel(row, "Rank", "", {50, 42}, {76, 52}, 32);
    item->rank.Reset(rank);

    // The picture in its ring; the medal of the first three hangs on the ring like a badge.
    engine::Image* avatar = AddPicture(row, "Avatar", "avatar_default", {134, 45}, {64, 64});
    item->avatar.Reset(avatar);
    AddPicture(row, "AvatarFrame", "avatar_frame", {134, 45}, {72, 72});
    item->Gold.Reset(&AddPicture(row, "Gold", "medal", {164, 66}, {30, 38})->gameObject());
    item->Silver.Reset(&AddPicture(row, "Silver", "medal_silver", {164, 66}, {30, 38})->gameObject());
    item->Bronze.Reset(&AddPicture(row, "Bronze", "medal_bronze", {164, 66}, {30, 38})->gameObject());
    item->Normal.Reset(UiNode(row, "Normal", {164, 66}, {30, 38}));  // nothing to show below the podium

    engine::Text* name = AddLabel(row, "Name", "", {290, 45}, {200, 52}, 30);
    name->alignment = engine::TextAlign::Left;
    item->name.Reset(name);
    engine::Text* score = AddLabel(row, "Score", "", {450, 45}, {120, 52}, 32);
    score->alignment = engine::TextAlign::Right;
    score->color = kGold;
    item->score.Reset(score);
    return row;
}

// ----- the dialog ----------------------------------------------------------------------------------

// One tab of the three; the lit face shows while it is on.
engine::Toggle* AddTab(engine::GameObject* parent, engine::ToggleGroup* group, const char* name, const char* label,
                       float x, float width, bool on) {
    engine::Image* off = AddPicture(parent, name, "tab_off", {x, 31}, {width, 62}, true);
    engine::Image* lit = AddPicture(&off->gameObject(), "On", "tab_on", {width / 2, 31}, {width, 62});
    AddLabel(&off->gameObject(), "Label", label, {width / 2, 29}, {width - 18, 44}, 25);
    auto* tab = off->gameObject().AddComponent<engine::Toggle>();
    tab->graphic = lit;
    tab->SetIsOnWithoutNotify(on);
    tab->SetGroup(group);
    return tab;
}

// A list panel: "Scroll View" clips and scrolls "Content", whose "Grid" holds the recycled rows.
engine::GameObject* AddList(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* panel = UiNode(parent, name, kListCentre, kListSize);
    engine::GameObject* view = UiNode(panel, "Scroll View");
    RectOf(view)->Stretch();
    auto* catcher = view->AddComponent<engine::Image>();
    catcher->color = Color(0, 0, 0, 0);  // the gaps between rows take the drag too
    catcher->raycastTarget = true;
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->movementType = engine::ScrollView::MovementType::Elastic;

    engine::GameObject* content = UiNode(view, "Content");
    engine::RectTransform* crt = RectOf(content);
    crt->anchorMin = {0, 1};
    crt->anchorMax = {1, 1};
    crt->pivot = {0.5f, 1};
    crt->sizeDelta = {0, 0};
    scroll->content = crt;
    engine::GameObject* grid = UiNode(content, "Grid");
    RectOf(grid)->Place({0.5f, 1}, {0, 0}, {kRowWidth, 0}, {0.5f, 1});

    auto* list = view->AddComponent<InfiniteScrollView>();
    list->rankingItem = engine::Resources::Load(GuiTemplatePath(kRankingItemTemplatePath));
    list->itemHeight = kItemHeight;
    list->content.Reset(crt);
    engine::Handle<InfiniteScrollView> h(list);
    scroll->onValueChanged.AddListener([h](Vec2) {
        if (InfiniteScrollView* l = h.Get()) l->OnChanged();
    });

    engine::Text* hint = AddLabel(panel, "Empty", "", {270, 120}, {460, 100}, 28);
    hint->wrap = true;
    hint->color = kSoft;
    hint->gameObject().SetActive(false);
    panel->SetActive(false);
    return panel;
}

engine::GameObject* AddBusy(engine::GameObject* parent, RankingDialog& dialog) {
    engine::GameObject* busy = UiNode(parent, "Loading", kListCentre, kListSize);
    ShowBusySpinner(UiNode(busy, "Spinner", {270, 170}, {96, 96}));
    engine::Text* label = AddLabel(busy, "Label", "LOADING", {270, 250}, {300, 40}, 28);
    label->gameObject().AddComponent<Loading>();
    // In the spinner's place when the lists do not come: why, and a way to ask again.
    engine::Text* status = AddLabel(busy, "Status", RankingDialog::kOfflineMessage, {270, 180}, {460, 110}, 30);
    status->wrap = true;
    status->color = kSoft;
    status->gameObject().SetActive(false);
    dialog.status.Reset(status);
    engine::Button* again = AddPillButton(busy, "TryAgainBtn", "TRY AGAIN", PillColor::Green, {270, 300}, 260);
    OnClick(again, &dialog, &RankingDialog::OnTryAgainClick);
    again->gameObject().SetActive(false);
    dialog.tryAgainBtn.Reset(&again->gameObject());
    return busy;
}

engine::GameObject* BuildDialog(engine::World& world, engine::GameObject* parent) {
    DialogFrame f = BuildDialogFrame(world, parent, {.name = "RankingDialog", .title = "RANKING"});
    engine::GameObject* c = f.content;
    auto* dialog = AddView<RankingDialog>(f);
    engine::Handle<RankingDialog> self(dialog);

    engine::GameObject* tabs = UiNode(c, "Tabs", {270, 31}, {540, 62});
    auto* group = tabs->AddComponent<engine::ToggleGroup>();
    struct TabSpec {
        const char* name;
        const char* label;
    };
    const TabSpec specs[] = {{RankingDialog::kNormalTab, "NORMAL"},
                             {RankingDialog::kArcadeTab, "ARCADE"},
                             {RankingDialog::kTodayTab, "TODAY"},
                             {RankingDialog::kFriendsTab, "FRIENDS"}};
    // Four tabs across the 540 of the dialog, 4 apart.
    constexpr float kTabWidth = 132, kTabStep = 136;
    for (int i = 0; i < 4; ++i) {
        engine::Toggle* tab = AddTab(tabs, group, specs[i].name, specs[i].label,
                                     kTabWidth / 2 + kTabStep * static_cast<float>(i), kTabWidth, i == 0);
        engine::Handle<engine::Toggle> t(tab);
        tab->onValueChanged.AddListener([self, t](bool) {
            if (RankingDialog* d = self.Get()) d->OnToggleChanged(t.Get());
        });
    }

    dialog->normalRanking.Reset(AddList(c, "NormalRanking"));
    dialog->arcadeRanking.Reset(AddList(c, "ArcadeRanking"));
    dialog->todayRanking.Reset(AddList(c, "TodayRanking"));
    dialog->fbRanking.Reset(AddList(c, "FbRanking"));
    dialog->loading.Reset(AddBusy(c, *dialog));

    engine::Button* login = AddPillButton(c, "LoginBtn", "CONNECT", PillColor::Blue, {270, 518}, 260);
    login->gameObject().SetActive(false);
    dialog->loginBtn.Reset(&login->gameObject());
    engine::Button* invite = AddPillButton(c, "InviteBtn", "INVITE", PillColor::Green, {270, 518}, 260);
    invite->gameObject().SetActive(false);
    dialog->inviteBtn.Reset(&invite->gameObject());
    OnClick(login, dialog, &RankingDialog::OnFbLoginClick);
    OnClick(invite, dialog, &RankingDialog::OnInviteClick);
    if (f.closeButton) f.closeButton->gameObject().AddComponent<FocusDefault>();
    // The close button goes to the dialog's own handler, which plays its sound.
    OnlyOnClick(f.closeButton, dialog, &RankingDialog::OnCloseBtnClick);
    f.animator->SetEventHandler(kOpenFinishEvent, [self] {
        if (RankingDialog* d = self.Get()) d->OnOpenFinish();
    });
    return f.root;
}

}  // namespace

// Ties the paths to the builders without running them. The looked-up path is dereferenced
// untested, so the dialog's index must have one.
void RegisterRankingDialogTemplate() {
    RegisterGuiTemplate(kRankingItemTemplatePath, BuildRow);
    RegisterGuiTemplate(*DialogTemplatePath(DialogIndex::RankingDialog), BuildDialog);
}

}  // namespace marblix
