/*
 * Start launches a routine that waits once, for the `time` set by then, and destroys the whole
 * object.
 */
#include "presentation/effect_destruction.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace marblix {

void EffectDestruction::Start() { StartRoutine(Lifetime()); }

engine::Routine EffectDestruction::Lifetime() {
    co_await engine::WaitSeconds(time);
    engine::Destroy(&gameObject());
}

}  // namespace marblix
