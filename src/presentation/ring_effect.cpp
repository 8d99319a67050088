/*
 * Moves the object's particles to the effect layer and starts Effect's lifetime routine with its
 * own timing fields.
 */
#include "presentation/ring_effect.hpp"

#include "platform/core/game_object.hpp"
#include "presentation/effect.hpp"

namespace marblix {

void RingEffect::Start() {
    Effect::PutParticlesOnEffectLayer(gameObject());
    StartRoutine(Effect::CountLifetime(*this, time, destroyTime));
}

}  // namespace marblix
