#include "content/templates/home_screen_template.hpp"

#include <algorithm>
#include <string>

#include "content/kit/busy_spinner.hpp"
#include "content/kit/buttons.hpp"
#include "content/kit/label.hpp"
#include "content/kit/on_click.hpp"
#include "content/kit/picture.hpp"
#include "content/kit/ui_node.hpp"
#include "content/templates/home_carousel_template.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/clip_builder.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "screens/gui_manager_home.hpp"
#include "screens/play_group.hpp"
#include "ui/focus_scope.hpp"
#include "ui/count_text.hpp"

namespace marblix {

namespace {

using engine::Color;
using engine::Vec2;

constexpr float kDesignWidth = 720;

// A band of the screen, 720 design pixels wide and centred, fixed to the top, the middle or the
// bottom of the canvas, so tall and wide screens spread the bands apart instead of stretching them.
engine::GameObject* Band(engine::GameObject* canvas, const std::string& name, float anchorY, float offsetY,
                         float height) {
    // The last argument puts the pivot on the same edge as the anchor, so a top band hangs down
    // from the top and a negative offset lowers it. On a canvas 1280 high, counted from the top,
    // the bands take 0 to 150 (TopBar), 140 to 530 (Title), 540 to 1100 (Carousel) and 1110 to
    // 1280 (BottomBar). A change of height or offset has to be checked against the neighbours.
    engine::GameObject* o = UiNode(canvas, name);
    RectOf(o)->Place({0.5f, anchorY}, {0, offsetY}, {kDesignWidth, height}, {0.5f, anchorY});
    return o;
}

void AddLoop(engine::GameObject* o, engine::ClipPtr clip) {
    auto* anim = o->AddComponent<engine::Animator>();
    // The name is copied out first: the call below moves the clip away, and arguments are
    // evaluated in no fixed order, so reading clip->name there could meet an empty pointer.
    std::string name = clip->name;
    anim->AddState(std::move(name), std::move(clip));
}

engine::ClipPtr FloatClip() {
    // Two slow floats when Home opens, then still: a still screen is not redrawn.
    static const engine::ClipPtr clip = engine::ClipBuilder("Float")
                                            .Position()
                                            .Key(0, engine::Vec3(0, 0, 0))
                                            .Key(1.8f, engine::Vec3(0, 9, 0), engine::Interp::Smooth)
                                            .Key(3.6f, engine::Vec3(0, 0, 0), engine::Interp::Smooth)
                                            .Key(5.4f, engine::Vec3(0, 9, 0), engine::Interp::Smooth)
                                            .Key(7.2f, engine::Vec3(0, 0, 0), engine::Interp::Smooth)
                                            .Build();
    return clip;
}

void BuildBackground(engine::GameObject* canvas) {
    // Cover the canvas whatever its shape, keeping the picture's proportions.
    const Vec2 size = engine::Canvas::SizeFor(canvas->world().screenWidth, canvas->world().screenHeight);
    // The larger ratio wins, so the picture overflows on one axis and leaves no gap on the other.
    // A 720 x 1600 canvas gives max(1, 1.25) = 1.25 and a 900 x 1600 picture, with 90 units cut
    // off at each side.
    const float k = std::max(size.x / 720.0f, size.y / 1280.0f);
    engine::GameObject* bg = UiNode(canvas, "Background");
    RectOf(bg)->Place({0.5f, 0.5f}, {0, 0}, {720 * k, 1280 * k});
    ShowPicture(bg, "home_bg", {720 * k, 1280 * k});
}

// A green tick at a corner: signed in to the social network and linked.
engine::GameObject* AddSignedInMark(engine::GameObject* parent, Vec2 centre) {
    engine::GameObject* mark = UiNode(parent, "SignedInMark", centre, {36, 36});
    ShowPicture(mark, "btn_round_green", {36, 36});
    AddPicture(mark, "Tick", "icon_check", {18, 18}, {22, 22});
    mark->SetActive(false);
    return mark;
}

void BuildLoading(engine::GameObject* button, GUIManager_Home& home);

void BuildTopBar(engine::GameObject* canvas, GUIManager_Home& home) {
    engine::GameObject* bar = Band(canvas, "TopBar", 1, 0, 150);
    home.mustScaleList.emplace_back(bar);

    // The player: a plain silhouette, covered by the social picture once there is one.
    engine::GameObject* badge = UiNode(bar, "PlayerBadge");
    PlaceAt(badge, {200, 80}, {360, 120});
    AddPicture(badge, "DefaultAvatar", "avatar_default", {62, 60}, {92, 92});
    engine::GameObject* avatar = UiNode(badge, "Avatar");
    PlaceAt(avatar, {62, 60}, {92, 92});
    engine::GameObject* mask = UiNode(avatar, "AvatarMask");
    RectOf(mask)->Stretch();
    engine::GameObject* picture = UiNode(mask, "Avatar");
    RectOf(picture)->Stretch(6, 6, 6, 6);
    picture->AddComponent<engine::Image>()->raycastTarget = false;
    avatar->SetActive(false);
    home.avatar.Reset(avatar);
    AddPicture(badge, "Frame", "avatar_frame", {62, 60}, {104, 104});
    // The whole badge answers a tap (connecting the social account while none is linked).
    auto* badgeHit = badge->AddComponent<engine::Image>();
    badgeHit->color = engine::Color::Clear();
    OnClick(badge->AddComponent<engine::Button>(), &home, &GUIManager_Home::OnPlayerBadgeClick);

    engine::Text* name = AddLabel(badge, "Name", "Player", {232, 48}, {220, 44}, 30);
    name->alignment = engine::TextAlign::Left;
    home.nameLabel.Reset(name);
    engine::Text* hello = AddLabel(badge, "Greeting", "Ready to play?", {232, 84}, {220, 30},
                                   {.fontSize = 20, .color = Color::Hex(0xc9b8ff)});
    hello->alignment = engine::TextAlign::Left;
    hello->outlineWidth = 0;
    home.greetingLabel.Reset(hello);
    home.signedInMarks.emplace_back(AddSignedInMark(badge, {98, 24}));

    // The coin balance, with a quick way into the shop.
    engine::GameObject* coins = UiNode(bar, "Coins");
    PlaceAt(coins, {566, 80}, {220, 64});
    ShowPicture(coins, "counter_pill", {220, 64}, true);
    AddPicture(coins, "Icon", "coin_icon", {32, 30}, {40, 40});
    engine::Text* balance =
        AddLabel(coins, "Value", "0", {117, 31}, {122, 44}, {.fontSize = 32, .color = Color::Hex(0xffe27a)});
    balance->bestFit = true;  // clear of the coin and the + however large the balance
    balance->outlineColor = Color::Hex(0x3a1c00, 0.8f);
    home.coinLabel.Reset(balance);
    engine::Button* plus = AddRoundIconButton(coins, "AddCoins", "icon_plus", PillColor::Green, {206, 30}, 50);
    OnClick(plus, &home, &GUIManager_Home::OnShopBtn);
}

// Home's one place for messages: a plate under the top bar, hidden until there is something to say.
void BuildNotice(engine::GameObject* canvas, GUIManager_Home& home) {
    engine::GameObject* band = Band(canvas, "NoticeBand", 1, -150, 70);
    home.mustScaleList.emplace_back(band);
    engine::GameObject* plate = UiNode(band, "Notice", {360, 35}, {660, 70});
    ShowPicture(plate, "counter_pill", {660, 70});
    engine::Text* text = AddLabel(plate, "Text", "", {330, 35}, {610, 50}, {.fontSize = 26});
    home.notice.Reset(text);
    plate->SetActive(false);
}

void BuildTitle(engine::GameObject* canvas, GUIManager_Home& home) {
    engine::GameObject* band = Band(canvas, "Title", 1, -140, 390);
    home.mustScaleList.emplace_back(band);
    // The clip moves this node alone, so the emblem floats while the name and tagline, children of
    // the band, stay still. Stretched over the band, it rests at position zero, where the clip's
    // keys begin and end.
    engine::GameObject* floating = UiNode(band, "Floating");
    RectOf(floating)->Stretch();
    AddPicture(floating, "Emblem", "home_emblem", {360, 150}, {500, 300});
    AddLoop(floating, FloatClip());

    engine::Text* title = AddLabel(band, "Name", "Prismora: Marblix", {360, 300}, {690, 96},
                                   {.fontSize = 68, .color = Color::Hex(0xfff4d6)});
    title->outlineWidth = 5;
    title->outlineColor = Color::Hex(0x2a0d6e, 0.95f);
    title->shadowOffset = {0, -6};
    title->shadowColor = Color(0.02f, 0.0f, 0.12f, 0.6f);
    engine::Text* tagline = AddLabel(band, "Tagline", "Line up five of a colour and watch them vanish", {360, 362},
                                     {640, 36}, {.fontSize = 24, .color = Color::Hex(0xd8ccff)});
    tagline->outlineWidth = 0;
}

void BuildCarouselBand(engine::GameObject* canvas, GUIManager_Home& home) {
    engine::GameObject* band = Band(canvas, "Carousel", 0.5f, -180, 560);
    home.mustScaleList.emplace_back(band);
    // A front card is 418 high, so around y 226 it spans 17 to 435 and stays above the arrow
    // buttons, which start at 444.
    PlayGroup* group = BuildModeCarousel(band, {360, 226});
    home.playGroup.Reset(group);

    // The chevrons keep their own proportions (72 x 96) on the round buttons.
    auto chevron = [](engine::Button* b, const char* art) {
        // Size and sprite change together: 36 x 48 keeps the 3:4 shape, and drawing the art at
        // that size avoids scaling it.
        if (engine::GameObject* icon = b->gameObject().Find("Icon")) {
            RectOf(icon)->sizeDelta = {36, 48};
            icon->GetComponent<engine::Image>()->sprite = UiSprite(art, {36, 48});
        }
    };
    engine::Button* left = AddRoundIconButton(band, "LeftBtn", "arrow_left", PillColor::Blue, {96, 486}, 84);
    OnClick(left, group, &PlayGroup::MoveRight);  // brings the left card forward
    engine::Button* right = AddRoundIconButton(band, "RightBtn", "arrow_right", PillColor::Blue, {624, 486}, 84);
    OnClick(right, group, &PlayGroup::MoveLeft);
    chevron(left, "arrow_left");
    chevron(right, "arrow_right");

    engine::Text* info =
        AddLabel(band, "ModeInfo", "", {360, 470}, {420, 34}, {.fontSize = 23, .color = Color::Hex(0xe6ddff)});
    info->outlineWidth = 0;
    home.modeInfoLabel.Reset(info);
    engine::Text* best =
        AddLabel(band, "Best", "BEST  0", {376, 510}, {300, 40}, {.fontSize = 30, .color = Color::Hex(0xffd75e)});
    best->outlineColor = Color::Hex(0x3a1c00, 0.85f);
    home.bestLabel.Reset(best);
    AddPicture(band, "Trophy", "trophy", {262, 508}, {40, 40});
}

void BuildBottomBar(engine::GameObject* canvas, GUIManager_Home& home) {
    engine::GameObject* bar = Band(canvas, "BottomBar", 0, 0, 170);
    home.mustScaleList.emplace_back(bar);
    struct Entry {
        const char* name;
        const char* art;
        const char* caption;
        void (GUIManager_Home::*handler)();
    };
    const Entry entries[] = {
        {"ShopBtn", "icon_shop", "SHOP", &GUIManager_Home::OnShopBtn},
        {"RankingBtn", "icon_ranking", "RANKING", &GUIManager_Home::OnRankingBtnClick},
        {"FbBtn", "badge_facebook", "CONNECT", &GUIManager_Home::OnFbBtnClick},
        {"InfoBtn", "icon_info", "INFO", &GUIManager_Home::OnInfoBtnClick},
    };
    for (int i = 0; i < 4; ++i) {
        const float x = 135.0f + 150.0f * static_cast<float>(i);
        const Entry& e = entries[i];
        engine::Button* b = AddRoundIconButton(bar, e.name, e.art, PillColor::Blue, {x, 64}, 104);
        if (std::string(e.art) == "badge_facebook") {
            // The badge is a round button of its own.
            auto* image = b->gameObject().GetComponent<engine::Image>();
            image->sprite = UiSprite("badge_facebook", {104, 104});
            if (engine::GameObject* icon = b->gameObject().Find("Icon")) icon->SetActive(false);
        }
        OnClick(b, &home, e.handler);
        engine::Text* caption = AddLabel(bar, std::string(e.name) + "Caption", e.caption, {x, 136}, {140, 30},
                                         {.fontSize = 21, .color = Color::Hex(0xe6ddff)});
        caption->outlineWidth = 1.5f;
        if (e.handler == &GUIManager_Home::OnFbBtnClick) {
            home.connectCaption.Reset(caption);
            home.signedInMarks.emplace_back(AddSignedInMark(&b->gameObject(), {88, 16}));
            BuildLoading(&b->gameObject(), home);
        }
    }
}

// The sign-in's busy indicator: the ring turning on the CONNECT button, over its face. It takes no
// taps, so Home and the button itself stay usable while the network is slow.
void BuildLoading(engine::GameObject* button, GUIManager_Home& home) {
    engine::GameObject* loading = UiNode(button, "Loading");
    RectOf(loading)->Stretch();
    AddPicture(loading, "Face", "btn_round_blue", {52, 52}, {104, 104});
    ShowBusySpinner(UiNode(loading, "Spinner", {52, 52}, {80, 80}));
    loading->SetActive(false);
    home.loading.Reset(loading);
}

}  // namespace

engine::GameObject* BuildHomeScreen(engine::World& world_) {
    engine::GameObject* canvas = world_.CreateObject("HomeCanvas");
    canvas->AddComponent<engine::Canvas>();
    RectOf(canvas);
    auto* home = canvas->AddComponent<GUIManager_Home>();
    canvas->AddComponent<FocusScope>();  // Tab reaches the shop, rankings, sign-in and info

    BuildBackground(canvas);
    BuildTitle(canvas, *home);
    BuildCarouselBand(canvas, *home);
    BuildTopBar(canvas, *home);
    BuildBottomBar(canvas, *home);
    BuildNotice(canvas, *home);
    return canvas;
}

}  // namespace marblix
