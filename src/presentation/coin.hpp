#pragma once
// A coin left by a vanished line: it waits, credits the player as it takes off and flies to the
// coin counter.
#include "platform/core/component.hpp"
#include "platform/core/routine.hpp"

namespace marblix {

class Coin : public engine::Component {
public:
    float waitTime = 0.5f;  // set by the spawner

    static constexpr float FLIGHT_SPEED = 7.5f;  // world units per second

    void Awake() override;
    void Start() override;

private:
    engine::Routine Fly();
    void OnArrived();
};

}  // namespace marblix
