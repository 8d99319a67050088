#include "ui/screen_fit.hpp"

#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"

namespace marblix {

std::optional<float> ScreenFitScale() {
    engine::World* w = engine::World::Current();
    // A zero height would divide by zero below.
    if (!w || w->screenHeight <= 0) return std::nullopt;
    float aspect = static_cast<float>(w->screenWidth) / static_cast<float>(w->screenHeight);
    if (aspect >= kFitAspectLimit) return std::nullopt;
    // 720 x 1600 gives 0.45 / 0.5625 = 0.8; an aspect between 0.5625 and 0.74 gives more than 1
    // and enlarges.
    return aspect / kDesignAspect;
}

float LayoutAspect() {
    engine::World* w = engine::World::Current();
    if (!w || w->screenWidth <= 0 || w->screenHeight <= 0) return 0;
    const float aspect = static_cast<float>(w->screenWidth) / static_cast<float>(w->screenHeight);
    return aspect < kFitAspectLimit ? aspect : kDesignAspect;
}

void ApplyScreenFit(engine::Transform& t) {
    if (auto s = ScreenFitScale()) t.localScale = {*s, *s, *s};
}

}  // namespace marblix
