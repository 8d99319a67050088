/*
 * Emits, moves and draws particles on the CPU. Update passes the frame's delta to Simulate, which
 * ages the live particles first and then runs emission, so newborns keep their full lifetime and
 * first move on the next step. Emit, bursts and the steady rate all go through EmitBatch, which
 * holds the total to maxParticles. Emitting and playing are separate flags: a non-looping cycle
 * ends emission, while playing lasts until the remaining particles have died or Stop is called.
 */
#include "platform/anim/particle_system.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sorting_layers.hpp"
#include "platform/sys/random.hpp"
#include "platform/core/frame_demand.hpp"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Reserving the whole maximum up front keeps steady-state frames free of allocation; past this,
// growth is left to the vector.
constexpr int kMaxReserve = 4096;
// A frame step spanning very many short cycles emits for this many of them at most.
constexpr int kMaxCyclesPerStep = 100;

// Turns v counter-clockwise about z; c and s are the angle's cosine and sine, so a batch computes
// them once.
Vec3 Rotate(Vec3 v, float c, float s) { return {v.x * c - v.y * s, v.x * s + v.y * c, v.z}; }
}  // namespace

void ParticleSystem::SetSortingLayer(const std::string& name) { layer_ = SortingLayers::Index(name); }
const std::string& ParticleSystem::sortingLayerName() const { return SortingLayers::Name(layer_); }

void ParticleSystem::Reseed() {
    // Range's upper bound is excluded, so this is one draw of 31 bits.
    rng_ = randomSeed != 0 ? randomSeed : static_cast<std::uint64_t>(Random::Shared().Range(0, INT_MAX));
    seeded_ = true;
}

float ParticleSystem::Random01() {
    // SplitMix64: tiny, fast and the same on every platform, unlike the standard distributions.
    rng_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = rng_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

// Uses up one number even for a constant range, so widening a constant into a range leaves the
// other properties' draws unchanged.
float ParticleSystem::Draw(FloatRange r) { return r.min + (r.max - r.min) * Random01(); }

void ParticleSystem::Reserve() {
    const auto want = static_cast<std::size_t>(std::clamp(maxParticles, 0, kMaxReserve));
    if (particles_.capacity() < want) particles_.reserve(want);
}

ParticleSystem::Emitter ParticleSystem::CurrentEmitter() const {
    const Affine m = transform().WorldMatrix();
    const Vec3 s = transform().lossyScale();
    // The scale loses its sign because it only stretches the birth offsets.
    return {{m.tx, m.ty, m.tz}, std::atan2(m.b, m.a) / kDegToRad, {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}};
}

void ParticleSystem::Play() {
    // Only emission blocks a restart: once it has ended, Play begins a new run beside particles
    // still alive from the last one.
    if (emitting_) return;
    Reseed();
    Reserve();
    time_ = 0;
    rateCarry_ = 0;
    freshCycle_ = true;
    emitting_ = true;
    playing_ = true;
    // Start checks this, so a Play made before the component starts is not repeated there.
    played_ = true;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    // Later calls continue the sequence; reseeding each time would repeat the same particles under
    // a fixed randomSeed.
    if (!seeded_) Reseed();
    Reserve();
    EmitBatch(count, CurrentEmitter());
}

void ParticleSystem::EmitBatch(int count, const Emitter& e) {
    // With 995 live and a maximum of 1000, a request for 20 yields 5. Lowering maxParticles below
    // the live count makes this negative, and nothing is born.
    const int room = maxParticles - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    const float rc = std::cos(e.rotation * kDegToRad);
    const float rs = std::sin(e.rotation * kDegToRad);
    const bool world = simulationSpace == SimulationSpace::World;
    for (int i = 0; i < count; ++i) {
        Particle p;
        // The order of these draws is part of what a seed reproduces; moving one changes the look
        // of every seeded effect.
        p.startLifetime = std::max(0.0f, Draw(startLifetime));
        p.remainingLifetime = p.startLifetime;
        const float speed = Draw(startSpeed);
        p.startSize = Draw(startSize);
        p.rotation = Draw(startRotation);
        p.angularVelocity = Draw(angularVelocity);
        p.startColor = startColor;
        float heading;
        float bornAt;
        if (shape == EmitShape::Radial) {
            heading = Random01() * 360.0f;
            bornAt = heading;
        } else {
            // Direction 90 with coneAngle 25 gives headings from 65 up to 115 degrees.
            heading = direction + (Random01() * 2 - 1) * coneAngle;
            bornAt = Random01() * 360.0f;
        }
        // Without the square root births would crowd the centre; with it, half of them land beyond
        // about 0.71 of the radius.
        const float r = radius * std::sqrt(Random01());  // uniform over the disc
        const Vec3 offset{std::cos(bornAt * kDegToRad) * r * e.scale.x, std::sin(bornAt * kDegToRad) * r * e.scale.y,
                          0};
        const Vec3 dir{std::cos(heading * kDegToRad), std::sin(heading * kDegToRad), 0};
        // World particles take on the emitter's position and rotation here, once. Local ones stay
        // relative, and CollectDraw applies the emitter's current transform every time.
        if (world) {
            p.position = e.origin + Rotate(offset, rc, rs);
            p.velocity = Rotate(dir, rc, rs) * speed;
            p.rotation += e.rotation;
        } else {
            p.position = offset;
            p.velocity = dir * speed;
        }
        particles_.push_back(p);
    }
}

void ParticleSystem::Age(float dt) {
    Vec3 g = gravity;
    if (simulationSpace == SimulationSpace::Local && (g.x != 0 || g.y != 0)) {
        // Gravity pulls the same way on screen however the emitter is turned.
        const float rot = -CurrentEmitter().rotation * kDegToRad;
        // This turn backwards cancels the emitter rotation that CollectDraw adds to local
        // particles.
        g = Rotate(g, std::cos(rot), std::sin(rot));
    }
    // Drag 2 over 0.1 s keeps 0.8 of the velocity; the clamp makes a step of 0.5 s or longer stop
    // the particle instead of reversing it.
    const float keep = drag > 0 ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
    std::size_t w = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) continue;
        p.velocity += g * dt;
        p.velocity = p.velocity * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        particles_[w++] = p;  // compacting in place keeps the drawing order stable
    }
    particles_.resize(w);
}

// Splits the step at cycle ends. With duration 1, time_ 0.9 and dt 0.25, it runs 0.1 s to the end
// of the cycle, then 0.15 s of the next, where a burst at time 0 fires again.
void ParticleSystem::RunEmission(double dt) {
    if (!emitting_) return;
    const double cycle = std::max(0.0f, duration);
    const Emitter e = CurrentEmitter();
    double remaining = dt;
    for (int cycles = 0;;) {
        const double from = time_;
        const double to = std::min(from + remaining, cycle);
        // The window excludes its start and includes its end, so a burst on the boundary between
        // two steps fires once. freshCycle_ lets the first window of a cycle include time 0. A
        // burst timed beyond duration is not reached.
        for (const ParticleBurst& b : bursts)
            if ((b.time > from || (freshCycle_ && b.time >= from)) && b.time <= to) EmitBatch(b.count, e);
        // Fractions carry over: at rate 10, steps of 0.0625 s add 0.625 each, so the first emits
        // none and the second reaches 1.25, emitting one and keeping 0.25.
        rateCarry_ += std::max(0.0f, rateOverTime) * (to - from);
        const double whole = std::floor(rateCarry_);
        rateCarry_ -= whole;
        EmitBatch(static_cast<int>(whole), e);  // what does not fit under the maximum is dropped
        remaining -= to - from;
        time_ = to;
        freshCycle_ = false;
        if (to < cycle) break;
        // A zero duration gets one pass, which fires bursts at time 0, and then ends even when
        // looping, as time could not advance.
        if (!looping || cycle <= 0) {
            emitting_ = false;
            break;
        }
        time_ = 0;
        freshCycle_ = true;
        // A step ending exactly on the cycle's end stops here, leaving the next cycle's opening
        // bursts to the following step. Past the cycle cap, the rest of the step is dropped.
        if (remaining <= 0 || ++cycles >= kMaxCyclesPerStep) break;
    }
}

void ParticleSystem::Simulate(float seconds) {
    const float dt = std::max(0.0f, seconds) * std::max(0.0f, simulationSpeed);
    Age(dt);
    RunEmission(dt);
    // Tested after emission, so a cycle that ends while releasing its last particles keeps playing
    // until they die.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    // Entries past the returned count are leftovers, so hand that count, not the vector's size, to
    // SetParticles.
    if (out.size() < particles_.size()) out.resize(particles_.size());
    std::copy(particles_.begin(), particles_.end(), out.begin());
    return static_cast<int>(particles_.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    std::size_t n = count < 0 ? in.size() : std::min(in.size(), static_cast<std::size_t>(count));
    n = std::min(n, static_cast<std::size_t>(std::max(0, maxParticles)));
    Reserve();
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    return p.startSize * sizeOverLifetime.Evaluate(p.NormalizedAge());
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    return p.startColor * colorOverLifetime.Evaluate(p.NormalizedAge());
}

void ParticleSystem::Start() {
    if (playOnAwake && !played_) Play();
}

void ParticleSystem::Update() {
    const TimeState& t = world().time();
    Simulate(unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
    // At timeScale 0 a system on scaled time does not move, so it makes no request.
    if (!IsDestroyed() && (!particles_.empty() || emitting_) && (unscaledTime || t.timeScale > 0))
        FrameDemand::KeepAnimating();
}

void ParticleSystem::CollectDraw(DrawContext& ctx) {
    if (particles_.empty() || alpha <= 0.001f) return;
    // The orthographic camera is a scale and an offset, so one origin and density serve every quad.
    const float ppu = ctx.camera ? ctx.camera->PixelsPerUnit() : 1.0f;
    const Vec3 base = ctx.camera ? ctx.camera->WorldToScreenPoint({0, 0, 0}) : Vec3{};
    const bool local = simulationSpace == SimulationSpace::Local;
    const Emitter e = CurrentEmitter();
    // World particles received the emitter's rotation at birth; adding it again would turn them
    // twice.
    const float frameRot = local ? e.rotation : 0.0f;
    const float fc = std::cos(frameRot * kDegToRad);
    const float fs = std::sin(frameRot * kDegToRad);
    float aspect = 1;
    DrawItem item;
    if (sprite && sprite->texture) {
        item.texture = sprite->texture.get();
        item.src = sprite->rect;
        // Size sets the height and the aspect widens it: a 64 by 32 sprite at size 1 is drawn 2
        // units wide and 1 high.
        if (sprite->rect.h != 0) aspect = std::fabs(sprite->rect.w / sprite->rect.h);
    }
    item.ui = uiOrder >= 0;
    item.layer = item.ui ? uiOrder : layer_;
    item.order = sortingOrder;
    for (const Particle& p : particles_) {
        const float size = CurrentSize(p);
        Color col = CurrentColor(p);
        col.a *= alpha;
        if (size <= 0 || col.a <= 0.001f) continue;
        const Vec3 wp = local ? e.origin + Rotate(p.position, fc, fs) : p.position;
        const float sx = base.x + wp.x * ppu;
        // World y grows upwards and screen y downwards. With height 720, base.y 360 and 100 pixels
        // per unit, a particle at y = 1 lands at 260.
        const float sy = static_cast<float>(ctx.screenHeight) - (base.y + wp.y * ppu);
        const float th = (p.rotation + frameRot) * kDegToRad;
        const float c = std::cos(th);
        const float s = std::sin(th);
        const float hw = size * aspect * 0.5f * ppu;
        const float hh = size * 0.5f * ppu;
        // Top-left, top-right, bottom-right, bottom-left, turned counter-clockwise on screen.
        const float dx[4] = {-hw, hw, hw, -hw};
        const float dy[4] = {hh, hh, -hh, -hh};
        // Subtracting the y term applies the same flip to the corners, so a positive angle still
        // looks counter-clockwise.
        for (int k = 0; k < 4; ++k) item.corners[k] = {sx + dx[k] * c - dy[k] * s, sy - (dx[k] * s + dy[k] * c)};
        item.color = col;
        ctx.list.Add(item);
    }
}

}  // namespace engine
