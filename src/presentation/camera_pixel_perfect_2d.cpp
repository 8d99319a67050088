#include "presentation/camera_pixel_perfect_2d.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/render/camera.hpp"

namespace marblix {

void CameraPixelPerfect2D::Start() {
    mainaCamera = gameObject().GetComponent<engine::Camera>();
    UpdateScale();
}

void CameraPixelPerfect2D::Update() {
    if (mainaCamera && std::fabs(mainaCamera->aspect() - _lastAspect) > 1e-5f) UpdateScale();
}

void CameraPixelPerfect2D::UpdateScale() {
    if (!mainaCamera) return;
    _lastAspect = mainaCamera->aspect();
    scale = desiredPhotoshop / (_lastAspect * 200.0f);
    // Wider than the design aspect, the design width would crop the design height: the board
    // (kept at scale 1 there) then runs under the HUD or off the screen. Show the whole height
    // instead, as the HUD's canvas does.
    scale = std::max(scale, kDesignHalfHeight);
    mainaCamera->orthographicSize = scale;
}

}  // namespace marblix
