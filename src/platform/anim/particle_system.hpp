#pragma once
// A small CPU particle system: bursts and a steady rate, lifetimes, start values drawn from ranges,
// gravity and drag, colour and size over life, drawn as quads on a sorting layer.
// The transform's position and rotation carry the emitter; its scale widens only the emission shape
// (particle size and speed are the system's own, so scaling effects set them explicitly).
// Each run draws one seed from the engine generator and then uses its own, so effects never disturb
// the game's random sequence beyond that draw and replay identically for the same seed.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/anim/float_curve.hpp"
#include "platform/anim/gradient.hpp"
#include "platform/anim/particle.hpp"
#include "platform/core/component.hpp"
#include "platform/render/drawable.hpp"
#include "platform/render/sprite.hpp"

namespace engine {

enum class SimulationSpace {
    Local,  // particles follow the object as it moves and turns
    World,  // particles stay where they were born
};

enum class EmitShape {
    Cone,    // around `direction`, within `coneAngle` either side; born anywhere within `radius`
    Radial,  // outwards in every direction; born at the same angle within `radius`
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 0;
};

class ParticleSystem : public Component, public Drawable {
public:
    // Timing.
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;  // plays when the component starts
    bool unscaledTime = false;
    float simulationSpeed = 1;

    // Start values of each particle.
    FloatRange startLifetime{1};
    FloatRange startSpeed{5};
    FloatRange startSize{1};
    FloatRange startRotation{0};    // degrees
    FloatRange angularVelocity{0};  // degrees per second
    Color startColor = Color::White();

    // Motion, in simulation space.
    Vec3 gravity{0, 0, 0};  // units per second squared
    float drag = 0;         // share of the speed lost per second

    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;

    // Emission.
    float rateOverTime = 10;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;

    // Shape.
    EmitShape shape = EmitShape::Cone;
    float direction = 90;  // degrees, 90 is up
    float coneAngle = 25;  // degrees either side of `direction`
    float radius = 0;      // world units at scale 1

    // Over the particle's life.
    Gradient colorOverLifetime;   // multiplies startColor
    FloatCurve sizeOverLifetime;  // multiplies startSize

    // Drawing: the sprite's quad, or a solid square without one.
    SpritePtr sprite;
    int sortingOrder = 0;
    // >= 0: drawn in the UI pass at this canvas order, so a burst can sit on top of a button.
    int uiOrder = -1;
    float alpha = 1;  // multiplies every particle's alpha (animated by clips' Alpha tracks)
    void SetSortingLayer(const std::string& name);
    const std::string& sortingLayerName() const;
    int sortingLayer() const { return layer_; }

    std::uint32_t randomSeed = 0;  // 0: a fresh seed from the engine generator on every Play

    // Starts emission from the beginning of a cycle; no effect while already emitting.
    void Play();
    // Stops emitting; live particles finish their lives unless cleared.
    void Stop(bool clear = false);
    void Clear();
    // Emits now, playing or not, up to the maximum count.
    void Emit(int count);
    // Advances the system by `seconds`, as Update does with the frame's delta.
    void Simulate(float seconds);

    // From Play until Stop, or until a finished cycle's last particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return static_cast<float>(time_); }

    // Copies the live particles into out[0, n) and returns n; out grows when too small, never shrinks.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles with the first `count` (all when negative), up to the maximum.
    void SetParticles(const std::vector<Particle>& particles, int count = -1);
    // The live particles themselves, for in-place edits.
    std::span<Particle> particles() { return particles_; }

    // What a particle looks like now: start values through the over-lifetime curves.
    float CurrentSize(const Particle& p) const;
    Color CurrentColor(const Particle& p) const;

    void Start() override;
    void Update() override;
    Drawable* AsDrawable() override { return this; }
    void CollectDraw(DrawContext& ctx) override;

private:
    struct Emitter {  // the transform, read once per batch of emissions
        Vec3 origin;
        float rotation;  // degrees
        Vec3 scale;
    };
    Emitter CurrentEmitter() const;
    void Reseed();
    float Random01();
    float Draw(FloatRange r);
    void EmitBatch(int count, const Emitter& e);
    void Age(float dt);
    void RunEmission(double dt);
    void Reserve();

    std::vector<Particle> particles_;
    double time_ = 0;          // seconds into the current cycle
    double rateCarry_ = 0;     // fractional particles owed by the rate
    bool freshCycle_ = false;  // bursts at the cycle's very start are still due
    std::uint64_t rng_ = 0;
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    bool played_ = false;
    int layer_ = 0;
};

}  // namespace engine
