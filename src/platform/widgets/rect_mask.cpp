#include "platform/widgets/rect_mask.hpp"

#include "platform/core/game_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace engine {

void RectMask::CollectDraw(DrawContext& ctx) {
    pushed_ = false;
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    UiPlacement p = rt->Placement(true);
    if (!p.valid()) return;
    // The placement's clip already includes this mask and any mask above it.
    ctx.list.PushClip(p.clip);
    pushed_ = true;
}

void RectMask::AfterChildren(DrawContext& ctx) {
    if (pushed_) ctx.list.PopClip();
    pushed_ = false;
}

}  // namespace engine
