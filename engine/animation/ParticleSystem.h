#pragma once
// A simple particle system for confetti, sparkles and coin bursts: a
// continuous rate and timed bursts, random lifetime, speed, direction and
// spin, size and colour over life, and gravity. Particles live in the
// object's space when it is under a canvas (canvas units) and in world
// space otherwise. Randomness comes from a seed, so runs repeat.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Particle {
    Vector2 position;
    Vector2 velocity;
    float rotation = 0;
    float angularVelocity = 0;
    float age = 0;
    float lifetime = 1;
    float startSize = 1;
    Color tint = Color::White();
    float Life01() const { return lifetime > 0 ? age / lifetime : 1; }
};

struct MinMax {
    float min = 0, max = 0;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}
    MinMax(float a, float b) : min(a), max(b) {}
};

class ParticleSystem : public ComponentOf<ParticleSystem> {
public:
    static constexpr const char* kTypeName = "ParticleSystem";
    struct Burst {
        float time = 0;
        int count = 10;
    };

    Sprite sprite{"ui_circle"};
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    float rateOverTime = 0;  // particles per second
    std::vector<Burst> bursts;
    int maxParticles = 500;
    MinMax startLifetime{1};
    MinMax startSpeed{2};
    MinMax startSize{0.2f};
    MinMax startRotation{0};
    MinMax angularVelocity{0};  // degrees per second
    // Emission directions, degrees counter-clockwise from +x.
    float directionAngle = 90;
    float spreadAngle = 360;
    float shapeRadius = 0;  // particles start within this distance
    Vector2 gravity{0, -9.81f};
    float sizeOverLifeEnd = 1;  // size multiplier at the end of life (from 1)
    Color startColor = Color::White();
    Color endColor = Color::White();
    // Per-particle colours picked at random (confetti); empty uses startColor.
    std::vector<Color> palette;
    float drag = 0;  // velocity lost per second (0..1)
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    uint32_t seed = 1;

    void Play();
    void Stop(bool clear = false);
    void Clear() { particles.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing; }
    bool IsAlive() const { return playing || !particles.empty(); }
    const std::vector<Particle>& Particles() const { return particles; }
    // Size and colour of a particle now.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    void Awake() override;
    void Update() override;
    // Advances the simulation by dt seconds (the frame update calls this).
    void Simulate(float dt);

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& o) = default;

private:
    float Random01();
    float Range(MinMax m) { return m.min + (m.max - m.min) * Random01(); }
    std::vector<Particle> particles;
    bool playing = false;
    float time = 0;
    float emitAccumulator = 0;
    std::size_t nextBurst = 0;
    uint32_t state = 1;
};

}  // namespace engine
