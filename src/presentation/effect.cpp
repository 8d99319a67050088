/*
 * Ties an effect's look and lifespan to its object. Start moves the particle systems below it to
 * one sorting layer and launches the countdown that finally destroys the object, while LateUpdate
 * turns the object's current scale into particle size and speed each frame.
 */
#include "presentation/effect.hpp"

#include "platform/anim/particle_system.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace marblix {

void Effect::PutParticlesOnEffectLayer(engine::GameObject& root_) {
    std::vector<engine::ParticleSystem*> systems;
    root_.GetComponentsInChildren(systems, true);
    for (auto* s : systems) {
        s->SetSortingLayer("ItemsEffect");
        s->sortingOrder = 10;
    }
}

engine::Routine Effect::CountLifetime(engine::Component& owner_, float& time_, float end_) {
    // A wait ends at the earliest on the next frame, so this counts frames more than seconds.
    for (;;) {
        time_ += STEP;
        co_await engine::WaitSeconds(STEP);
        // With `end_` at 1, about 100 waits pass before this holds.
        if (time_ >= end_) {
            engine::Destroy(&owner_.gameObject());
            co_return;
        }
    }
}

void Effect::Start() {
    PutParticlesOnEffectLayer(gameObject());
    StartRoutine(CountLifetime(*this, time, destroyTime));
}

void Effect::LateUpdate() {
    if (!m_System) m_System = gameObject().GetComponent<engine::ParticleSystem>();
    if (!m_System) return;
    if (static_cast<int>(m_Particles.size()) < m_System->maxParticles)
        m_Particles.resize(static_cast<std::size_t>(m_System->maxParticles));
    const int n = m_System->GetParticles(m_Particles);
    const engine::Vec3 ls = transform().localScale;
    const float s = (ls.x + ls.y + ls.z) / 3.0f;
    // Speed is rebuilt from m_StartSpeed rather than multiplied in place, so scale never compounds
    // over frames; a scale of (1, 2, 3) gives s = 2.
    m_System->startSpeed = engine::FloatRange(m_StartSpeed * s);
    for (int i = 0; i < n; ++i) m_Particles[static_cast<std::size_t>(i)].startSize = s;
    m_System->SetParticles(m_Particles, n);
}

}  // namespace marblix
