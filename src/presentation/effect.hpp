#pragma once
// A particle effect that lives `destroyTime` hundredths of a second's worth of frames and whose
// particles follow its object's scale (callers scale effects to the screen).
#include <vector>

#include "platform/anim/particle.hpp"
#include "platform/core/component.hpp"
#include "platform/core/routine.hpp"

namespace engine {
class ParticleSystem;
}

namespace marblix {

class Effect : public engine::Component {
public:
    float destroyTime = 1;  // lifetime in steps of 0.01
    float time = 0;         // lifetime counted so far
    engine::ParticleSystem* m_System = nullptr;
    std::vector<engine::Particle> m_Particles;
    float m_StartSpeed = 1;  // start speed at scale 1

    static constexpr float STEP = 0.01f;

    void Start() override;
    void LateUpdate() override;

    // Every particle system below `root_` draws on "ItemsEffect", order 10.
    static void PutParticlesOnEffectLayer(engine::GameObject& root_);
    // Adds STEP to `time_` per wait of STEP seconds and destroys `owner_` once `time_` reaches `end_`.
    static engine::Routine CountLifetime(engine::Component& owner_, float& time_, float end_);
};

}  // namespace marblix
