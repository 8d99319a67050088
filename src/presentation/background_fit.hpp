#pragma once
// Keeps a full-screen picture covering the camera's view on any screen shape (cropping, never
// stretching).
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace marblix {

class BackgroundFit : public engine::Component {
public:
    engine::Vec2 designSize{7.2f, 12.8f};  // world size at scale 1

    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};

}  // namespace marblix
