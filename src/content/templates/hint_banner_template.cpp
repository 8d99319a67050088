#include "content/templates/hint_banner_template.hpp"

#include "content/kit/buttons.hpp"
#include "content/kit/label.hpp"
#include "content/kit/on_click.hpp"
#include "content/kit/picture.hpp"
#include "content/kit/ui_node.hpp"
#include "platform/core/game_object.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/text.hpp"
#include "presentation/hint_banner.hpp"
#include "ui/popup_manager.hpp"

namespace marblix {

namespace {
constexpr engine::Vec2 kSize{600, 62};
constexpr float kAboveBar = 40;  // centre above the bar's top edge
// A hint answers what the player just did, often on a dialog (share while signed out): it is drawn
// above every dialog and popup, so it is read where it was asked for.
constexpr int kHintSortingOrder = PopupManager::kSortingOrder + 50;
}  // namespace

HintBanner* BuildHintBanner(engine::GameObject* bar) {
    engine::GameObject* root = UiNode(bar, "Hint");
    RectOf(root)->Place({0.5f, 1}, {0, kAboveBar}, kSize);
    auto* layer = root->AddComponent<engine::Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = kHintSortingOrder;
    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;

    engine::Image* plate = ShowPicture(root, "counter_pill", {220, 64});
    plate->type = engine::ImageType::Sliced;
    plate->border = {32, 30, 32, 30};
    plate->color = engine::Color(1, 1, 1, 0.96f);

    engine::Text* text = AddLabel(root, "Text", "", {kSize.x / 2, kSize.y / 2 + 1}, {kSize.x - 40, kSize.y - 8}, 28);
    text->bestFit = true;  // one line at every width
    text->wrap = false;
    text->color = engine::Color::Hex(0xFFF6DF);
    text->outlineWidth = 1.5f;
    text->outlineColor = engine::Color(0.05f, 0.02f, 0.2f, 0.8f);

    auto* hint = root->AddComponent<HintBanner>();
    hint->label.Reset(text);
    hint->group.Reset(group);

    // The remedy sits at the right end; the text makes room for it while it shows.
    engine::Button* action =
        AddPillButton(root, "ActionBtn", "SHOP", PillColor::Green, {kSize.x - 70, kSize.y / 2}, 130);
    OnClick(action, hint, &HintBanner::OnAction);
    hint->action.Reset(action);
    if (engine::GameObject* label = action->gameObject().Find("Label"))
        hint->actionLabel.Reset(label->GetComponent<engine::Text>());
    action->gameObject().SetActive(false);

    root->SetActive(false);
    return hint;
}

}  // namespace marblix
