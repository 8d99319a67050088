/*
 * Scales a picture evenly until it covers the main camera's orthographic view.
 */
#include "presentation/background_fit.hpp"

#include <algorithm>

#include "platform/core/transform.hpp"
#include "platform/render/camera.hpp"

namespace marblix {

void BackgroundFit::Fit() {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const float h = cam->orthographicSize * 2;
    const float w = h * cam->aspect();
    // The larger ratio covers both sides: a 9 x 12.8 view gives max(1.25, 1) = 1.25.
    const float s = std::max(w / designSize.x, h / designSize.y);
    if (transform().localScale.x != s) transform().localScale = {s, s, 1};
}

}  // namespace marblix
