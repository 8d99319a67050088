#include "content/templates/focus_ring_template.hpp"

#include "content/kit/picture.hpp"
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
    // Drawn at 96 x 96 with rounded corners kept whole at any button size; the pointer goes straight
    // through it to the button.
    engine::Image* image = ShowPicture(ring, "focus_ring", {96, 96});
    image->type = engine::ImageType::Sliced;
    image->border = {40, 40, 40, 40};
    image->fillCenter = false;
    root->AddComponent<FocusRing>();
}

}  // namespace marblix
