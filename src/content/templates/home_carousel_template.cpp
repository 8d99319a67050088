#include "content/templates/home_carousel_template.hpp"

#include <array>
#include <cstdint>
#include <string>

#include "content/kit/label.hpp"
#include "content/kit/picture.hpp"
#include "content/kit/ui_node.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "screens/daily_card_info.hpp"
#include "screens/play_btn.hpp"
#include "screens/play_group.hpp"

namespace marblix {

namespace {

using engine::Vec2;

// Ring order, front first: centre, right, left, sub-left, sub-right, parked. Walking round the
// ring (sub-left, left, centre, right, sub-right, parked) the cards go Arcade, DAILY, Normal,
// Arcade, DAILY, Normal, and on round again.
constexpr int kDaily = PlayGroup::kDailyCard;
constexpr std::array<int, PlayGroup::ITEM_COUNT> kItemModes{0, 1, kDaily, 1, kDaily, 0};

struct CardLook {
    const char* art;
    const char* title;
    std::uint32_t outline;
};
constexpr std::array<CardLook, 3> kCardLooks{{{"mode_card_normal", "NORMAL", 0x10236e},
                                              {"mode_card_arcade", "ARCADE", 0x7a2a00},
                                              {"mode_card_daily", "DAILY", 0x0b4a3c}}};

// The daily card's two lines above its title: the day's best and the time to the next board.
void AddDailyInfo(PlayGroup& group_, engine::GameObject* body_, float k_) {
    auto* info = body_->AddComponent<DailyCardInfo>();
    info->group.Reset(&group_);
    const LabelLook look{.fontSize = 22 * k_,
                         .color = engine::Color::Hex(0xeafff6),
                         .outlineWidth = 2,
                         .outlineColor = engine::Color::Hex(0x0b4a3c, 0.9f)};
    info->bestLabel.Reset(AddLabel(body_, "DailyBest", "", {150 * k_, 228 * k_}, {250 * k_, 30 * k_}, look));
    info->countdownLabel.Reset(AddLabel(body_, "DailyCountdown", "", {150 * k_, 258 * k_}, {250 * k_, 28 * k_}, look));
}

void BuildCard(PlayGroup& group_, int index_, int mode_) {
    engine::GameObject* item = UiNode(&group_.gameObject(), "Item" + std::to_string(index_));
    engine::RectTransform* itemRect = RectOf(item);
    itemRect->Place({0.5f, 0.5f}, {0, 0}, kModeCardSize);
    item->AddComponent<engine::CanvasGroup>();

    engine::GameObject* body = UiNode(item, "Body");
    RectOf(body)->Place({0.5f, 0.5f}, {0, 0}, kModeCardSize);
    auto* image = body->AddComponent<engine::Image>();
    auto* button = body->AddComponent<PlayBtn>();
    const CardLook& look = kCardLooks[static_cast<std::size_t>(mode_)];
    const char* art = look.art;
    button->normal = UiSprite(art, kModeCardSize);
    button->makePressed = [pressedArt = std::string(art) + "_pressed"] { return UiSprite(pressedArt, kModeCardSize); };
    image->sprite = button->normal;
    // The pressed picture is the press feedback; the side cards read as further away.
    button->pressedColor = engine::Color(0.96f, 0.96f, 0.98f, 1);
    button->pressedScale = 0.97f;
    button->disabledColor = engine::Color(0.74f, 0.76f, 0.88f, 1);

    // The mode's name on the card's bottom band (centre (150, 304) of the 300 x 380 art).
    const float k = kModeCardSize.x / 300.0f;
    engine::Text* title = AddLabel(body, "Title", look.title, {150 * k, 304 * k}, {250 * k, 56 * k}, 40 * k);
    title->outlineWidth = 3;
    title->outlineColor = engine::Color::Hex(look.outline, 0.9f);
    if (mode_ == kDaily) AddDailyInfo(group_, body, k);
    button->title.Reset(title->rectTransform());
    button->titlePressedOffset = {0, -8 * k};

    engine::Handle<PlayGroup> group(&group_);
    button->onClick.AddListener([group, mode_] {
        if (PlayGroup* g = group.Get()) g->OnPlayBtn(mode_);
    });
    group_.buttons[index_].Reset(itemRect);
}

}  // namespace

PlayGroup* BuildModeCarousel(engine::GameObject* parent_, Vec2 centre_) {
    // Wide enough to catch drags that start between or beside the cards.
    engine::GameObject* root = UiNode(parent_, "PlayGroup", centre_, {720, kModeCardSize.y + 40});
    auto* catcher = root->AddComponent<engine::Image>();
    catcher->color = engine::Color::Clear();

    auto* group = root->AddComponent<PlayGroup>();
    // The ellipse reaches past the parked slot (795), so every slot has a height on it.
    group->eclipseA = 800;
    group->eclipseB = 90;
    group->duration = 0.75f;
    group->itemModes = kItemModes;
    for (int i = 0; i < PlayGroup::ITEM_COUNT; ++i) BuildCard(*group, i, kItemModes[i]);
    return group;
}

}  // namespace marblix
