#pragma once
#include "platform/core/component.hpp"

namespace engine {
class Camera;
}

namespace marblix {

// Fits the main camera so it always shows the 720-pixel design width (7.2 world units), and on
// screens wider than the design the whole 1280-pixel design height (12.8 world units).
class CameraPixelPerfect2D : public engine::Component {
public:
    static constexpr float kDesignHalfHeight = 6.4f;

    float desiredPhotoshop = 720;
    engine::Camera* mainaCamera = nullptr;
    float scale = 0;

    void Start() override;
    void Update() override;  // a desktop window can change its aspect
    void UpdateScale();

private:
    float _lastAspect = 0;
};

}  // namespace marblix
