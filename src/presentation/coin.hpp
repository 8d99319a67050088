#pragma once
// A coin left by a vanished line: it waits, then flies to the coin counter, which counts it as it
// lands. The coin itself was the player's the moment its line vanished.
#include "platform/core/component.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/handle.hpp"

namespace marblix {

class GUIManager_Main;

class Coin : public engine::Component {
public:
    float waitTime = 0.5f;  // set by the spawner
    // The counter it flies to and lands on, set by the spawner; none: it lands where it is.
    engine::Handle<GUIManager_Main> hud;

    static constexpr float FLIGHT_SPEED = 7.5f;  // world units per second

    void Awake() override;
    void Start() override;

private:
    engine::Routine Fly();
    void OnArrived();
};

}  // namespace marblix
