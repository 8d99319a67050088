#include "content/templates/home_carousel_template.hpp"

#include <array>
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
#include "screens/play_btn.hpp"
#include "screens/play_group.hpp"

namespace marblix {

namespace {

using engine::Vec2;

// Ring order, front first: centre, right, left, sub-left, sub-right, parked. Walking round the
// ring (sub-left, left, centre, right, sub-right, parked) the modes alternate.
constexpr std::array<int, PlayGroup::ITEM_COUNT> kItemModes{0, 1, 1, 0, 0, 1};

void BuildCard(PlayGroup& group_, int index_, int mode_) {
    engine::GameObject* item = UiNode(&group_.gameObject(), "Item" + std::to_string(index_));
    engine::RectTransform* itemRect = RectOf(item);
    itemRect->Place({0.5f, 0.5f}, {0, 0}, kModeCardSize);
    item->AddComponent<engine::CanvasGroup>();

    engine::GameObject* body = UiNode(item, "Body");
    RectOf(body)->Place({0.5f, 0.5f}, {0, 0}, kModeCardSize);
    auto* image = body->AddComponent<engine::Image>();
    auto* button = body->AddComponent<PlayBtn>();
    const char* art = mode_ == 1 ? "mode_card_arcade" : "mode_card_normal";
    button->normal = UiSprite(art, kModeCardSize);
    button->makePressed = [pressedArt = std::string(art) + "_pressed"] { return UiSprite(pressedArt, kModeCardSize); };
    image->sprite = button->normal;
    // The pressed picture is the press feedback; the side cards read as further away.
    button->pressedColor = engine::Color(0.96f, 0.96f, 0.98f, 1);
    button->pressedScale = 0.97f;
    button->disabledColor = engine::Color(0.74f, 0.76f, 0.88f, 1);

    // The mode's name on the card's bottom band (centre (150, 304) of the 300 x 380 art).
    const float k = kModeCardSize.x / 300.0f;
    engine::Text* title =
        AddLabel(body, "Title", mode_ == 1 ? "ARCADE" : "NORMAL", {150 * k, 304 * k}, {250 * k, 56 * k}, 40 * k);
    title->outlineWidth = 3;
    title->outlineColor = engine::Color::Hex(mode_ == 1 ? 0x7a2a00 : 0x10236e, 0.9f);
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
