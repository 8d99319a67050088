#pragma once
// The light balls of the bomb and the TNT, on the root of the "BombEffect_Group" template: each
// flies from the blast's centre to one ball and makes it vanish on arrival. The group destroys
// itself once every light has arrived; its routine then waits 1.5 s more for the last vanish.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"

namespace engine {
class GameObject;
}

namespace marblix {

class BaseTile;

class LightGroup : public engine::Component {
public:
    static constexpr float TNT_PAUSE = 0.75f;  // the core vanishes, then the lights leave
    static constexpr float FINAL_WAIT = 1.5f;  // the last vanish plays out
    static constexpr float POLL_SECONDS = 0.1f;

    float randomRange = 5;  // half-width of the square the bomb's bend points come from
    float speed = 9;        // world units per second along a light's path
    std::vector<engine::Handle<BaseTile>> tiles;
    std::vector<engine::Handle<engine::GameObject>> balls;
    std::vector<bool> bombCheckDone;

    // Strikes every ball in the 3 x 3 square around tile_.
    engine::Routine InitializeForBomb(BaseTile* tile_);
    // The first cell's ball vanishes at once, the others by lights that leave it in gentle arcs.
    engine::Routine InitializeForTNT(std::vector<BaseTile*> executionList_);
    void LightCompleted(int index_, BaseTile* tile_);

private:
    engine::Routine WaitForLights();
    void Launch(int index_, engine::Vec3 from_, std::vector<engine::Vec3> path_, bool keepWorld_);
};

}  // namespace marblix
