#include "ui/modal_layer.hpp"

#include "platform/core/game_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace marblix {

void MakeModalLayer(engine::GameObject& obj, int sortingOrder) {
    auto* canvas = obj.GetComponent<engine::Canvas>();
    if (!canvas) canvas = obj.AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Placed inside a scene's canvas it still sorts on its own order.
    if (obj.parent()) canvas->overrideSorting = true;
    if (auto* rt = obj.GetComponent<engine::RectTransform>()) rt->Stretch();
}

}  // namespace marblix
