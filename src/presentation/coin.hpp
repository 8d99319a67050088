#pragma once
// A coin left by a vanished line: it waits, then flies to the coin counter, which counts it as it
// lands. The coin itself was the player's the moment its line vanished.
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
