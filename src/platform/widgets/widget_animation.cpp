/*
 * Hooks two animated properties up to UI components, so that clips can drive widgets through the
 * general property appliers.
 */
#include "platform/widgets/widget_animation.hpp"

#include "platform/anim/anim_property.hpp"
#include "platform/core/game_object.hpp"
#include "platform/widgets/canvas_group.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace engine {

void RegisterWidgetAnimation() {
    static bool done = false;
    if (done) return;
    done = true;
    SetPropertyApplier(AnimProperty::AnchoredPosition, [](GameObject& o, Vec3 v) {
        if (auto* rt = o.GetComponent<RectTransform>()) rt->anchoredPosition = v.xy();
    });
    // Fetched before the replacement goes in: objects without a CanvasGroup still fade through
    // this applier, if there is one.
    PropertyApplier baseAlpha = DefaultPropertyApplier(AnimProperty::Alpha);
    SetPropertyApplier(AnimProperty::Alpha, [baseAlpha](GameObject& o, Vec3 v) {
        if (auto* g = o.GetComponent<CanvasGroup>())
            g->alpha = v.x;
        else if (baseAlpha)
            baseAlpha(o, v);
    });
}

}  // namespace engine
