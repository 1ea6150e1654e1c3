/*
 * Emits particles from timed bursts and a steady rate, then ages and moves them. Play resets the
 * clock but neither the living particles nor the random state, so a second Play continues the
 * random sequence. After Stop without clear, or after the duration ends, Simulate still moves the
 * remaining particles until their lifetimes run out.
 */
#include "engine/animation/ParticleSystem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

// State must not be 0, since xorshift would then return 0 for ever. The low 24 bits divided by
// 2^24 give a value from 0 up to but not including 1.
float ParticleSystem::Random01() {
    // xorshift: small, fast and the same on every platform.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return float(state & 0xFFFFFF) / float(0x1000000);
}

void ParticleSystem::Awake() {
    state = seed ? seed : 1;
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing = true;
    time = 0;
    emitAccumulator = 0;
    nextBurst = 0;
    if (state == 0) state = seed ? seed : 1;
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    if (clear) particles.clear();
}

void ParticleSystem::Emit(int count) {
    Vector2 origin;
    // World particles start at the object's world position; canvas ones in
    // the object's own space.
    bool local = false;
    for (GameObject* o = gameObject(); o && !local; o = o->parent()) local = o->rectTransform() != nullptr;
    if (!local && transform()) origin = transform()->position().XY();
    // Particles over maxParticles are dropped, not delayed.
    for (int i = 0; i < count && int(particles.size()) < maxParticles; ++i) {
        Particle p;
        // Direction 90 with spread 60 gives angles from 60 to 120 degrees.
        float angle = (directionAngle + (Random01() - 0.5f) * spreadAngle) * Mathf::Deg2Rad;
        Vector2 dir{std::cos(angle), std::sin(angle)};
        // The square root spreads particles evenly over the disc: a quarter of them fall within
        // half the radius, which holds a quarter of the area.
        float r = shapeRadius * std::sqrt(Random01());
        p.position = origin + dir * r;
        p.velocity = dir * Range(startSpeed);
        p.rotation = Range(startRotation);
        p.angularVelocity = Range(angularVelocity);
        p.lifetime = std::max(0.01f, Range(startLifetime));
        p.startSize = Range(startSize);
        // The product can round up to the palette size, and the remainder then wraps that index to
        // 0.
        p.tint = palette.empty() ? Color::White() : palette[std::size_t(Random01() * float(palette.size())) % palette.size()];
        particles.push_back(p);
    }
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return p.startSize * Mathf::Lerp(1, sizeOverLifeEnd, Mathf::Clamp01(p.Life01()));
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return Color::Lerp(startColor, endColor, Mathf::Clamp01(p.Life01())) * p.tint;
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (playing) {
        float before = time;
        time += dt;
        // Bursts must be in time order, because the loop stops at the first one not yet due.
        while (nextBurst < bursts.size() && bursts[nextBurst].time <= time) {
            if (bursts[nextBurst].time >= before || before == 0) Emit(bursts[nextBurst].count);
            ++nextBurst;
        }
        // Carries fractions between frames: 10 per second at 0.016 s adds 0.16, so the seventh
        // frame emits one and keeps 0.12.
        emitAccumulator += rateOverTime * dt;
        int n = int(emitAccumulator);
        emitAccumulator -= float(n);
        Emit(n);
        if (time >= duration) {
            if (loop) {
                time = 0;
                nextBurst = 0;
            } else {
                playing = false;
            }
        }
    }
    // A power of dt makes drag independent of frame rate: drag 0.5 halves the speed over one
    // second in however many steps.
    float keep = std::pow(Mathf::Clamp01(1 - drag), dt);
    for (auto& p : particles) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
