/*
 * Forwards every read and setting to the TimeState that Time::state points to, or to a private
 * fallback while that pointer is null.
 */
#include "platform/core/time.hpp"

#include <algorithm>

namespace engine {

namespace {
TimeState fallback;
TimeState& S() { return Time::state ? *Time::state : fallback; }
}  // namespace

TimeState* Time::state = nullptr;

float Time::deltaTime() { return S().deltaTime; }
float Time::unscaledDeltaTime() { return S().unscaledDeltaTime; }
// Narrowing to float loses precision as the time grows; timeAsDouble keeps it for deadlines.
float Time::time() { return static_cast<float>(S().time); }
double Time::timeAsDouble() { return S().time; }
double Time::unscaledTimeAsDouble() { return S().unscaledTime; }
float Time::timeScale() { return S().timeScale; }
// Negative scales become 0, so -1 pauses game time instead of reversing it.
void Time::SetTimeScale(float scale) { S().timeScale = std::max(0.0f, scale); }
float Time::fixedDeltaTime() { return S().fixedDeltaTime; }
long long Time::frameCount() { return S().frameCount; }
int Time::targetFrameRate() { return S().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }

}  // namespace engine
