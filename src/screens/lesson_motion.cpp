#include "screens/lesson_motion.hpp"

#include <cmath>

#include "platform/core/frame_demand.hpp"
#include "platform/core/time.hpp"

namespace marblix {

void LessonMotion::Update() {
    if (!pose || period <= 0) return;
    const double t = std::fmod(engine::Time::unscaledTimeAsDouble(), static_cast<double>(period));
    pose(static_cast<float>(t / period));
    engine::FrameDemand::KeepAnimating();
}

}  // namespace marblix
