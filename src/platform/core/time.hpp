#pragma once
// Game time of the running world. Read through the static accessors, as game code expects.

namespace engine {

struct TimeState {
    double time = 0;          // scaled game time
    double unscaledTime = 0;  // real time, capped per frame like the scaled one
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    long long frameCount = 0;
    int targetFrameRate = -1;  // -1: the platform's default
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static long long frameCount();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // The state these read; set by the world that is running.
    static TimeState* state;
};

}  // namespace engine
