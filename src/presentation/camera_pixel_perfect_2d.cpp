#include "presentation/camera_pixel_perfect_2d.hpp"

#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/render/camera.hpp"

namespace marblix {

void CameraPixelPerfect2D::Start() {
    mainaCamera = gameObject().GetComponent<engine::Camera>();
    UpdateScale();
}

void CameraPixelPerfect2D::Update() {
    if (mainaCamera && std::fabs(mainaCamera->aspect() - lastAspect_) > 1e-5f) UpdateScale();
}

void CameraPixelPerfect2D::UpdateScale() {
    if (!mainaCamera) return;
    lastAspect_ = mainaCamera->aspect();
    scale = desiredPhotoshop / (lastAspect_ * 200.0f);
    mainaCamera->orthographicSize = scale;
}

}  // namespace marblix
