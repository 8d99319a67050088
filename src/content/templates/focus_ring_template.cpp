#include "content/templates/focus_ring_template.hpp"

#include "content/templates/dialog_frame.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/focus_ring.hpp"

namespace marblix {

void InstallFocusRing(engine::World& world_) {
    if (world_.FindObjectOfType<FocusRing>(true)) return;
    engine::GameObject* root = world_.CreateObject("FocusRing");
    root->AddComponent<engine::Canvas>();
    engine::GameObject* ring = world_.CreateObject(FocusRing::RING_PATH, root);
    auto* image = ring->AddComponent<engine::Image>();
    // Drawn at 96 x 96 with rounded corners kept whole at any button size.
    image->sprite = UiSprite("focus_ring", {96, 96});
    image->type = engine::ImageType::Sliced;
    image->border = {40, 40, 40, 40};
    image->fillCenter = false;
    image->raycastTarget = false;  // the pointer goes straight through to the button
    root->AddComponent<FocusRing>();
}

}  // namespace marblix
