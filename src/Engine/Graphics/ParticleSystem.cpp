/*
 * Simulates particles and draws each as a sprite. A late update first carries the living ones
 * along with the object, then ages, moves and removes them, and last emits what has come due.
 * Positions are in world space, so ToWorld is the identity. The mesh is rebuilt only when it is
 * asked for after a change.
 */
#include "Engine/Graphics/ParticleSystem.h"

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Gamma.h"

namespace Engine {

namespace {

constexpr int MostParticles = 20000;
constexpr int PrewarmSteps = 30;

Material DotMaterial(Material::Blend blend) {
    Material material;
    material.unlit = true;
    material.blend = blend;
    return material;
}

}

void ParticleSystem::OnCreate() {
    seed = static_cast<std::uint32_t>(GetInstanceId()) * 0x9e3779b9u;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    playing = false;
    particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    Carry();
    Simulate(GetTime().DeltaTime());
}

void ParticleSystem::Play() {
    playing = true;
    played = due = 0;
    // The steps together span the upper lifetime and count towards `duration`. `playing` must
    // already be true, or they would emit nothing. The burst comes after them and so starts at age
    // 0.
    for (int step = 0; prewarm && step < PrewarmSteps; ++step)
        Simulate(std::max(lifetime.y, 0.0f) / PrewarmSteps);
    Emit(burst);
}

float ParticleSystem::Pick(const Vector2& range) {
    // A linear congruential step that wraps at 32 bits. The upper 24 bits, which a float holds
    // exactly, become a fraction below 1.
    seed = seed * 1664525u + 1013904223u;
    return Lerp(range.x, range.y, static_cast<float>(seed >> 8) / (1 << 24));
}

void ParticleSystem::Carry() {
    if (!carried || origin == GetTransform().Position())
        return;
    const Vector3 way = GetTransform().Position() - origin;
    origin = GetTransform().Position();
    for (Particle& particle : particles)
        particle.position += way;
    isStale = true;
}

void ParticleSystem::Emit(int count) {
    // Must come before the new particles: they start at the current position and would otherwise
    // be shifted by the same movement again.
    Carry();
    // Negative after `maxParticles` has been lowered; the loop then does nothing.
    const int room = std::clamp(maxParticles, 0, MostParticles) - ParticleCount();
    for (int i = 0; i < std::min(count, room); ++i) {
        const Vector2 half(-0.5f, 0.5f);
        // Picking the cosine evenly, not the angle, spreads the directions evenly over the cone.
        // With a spread of 180, `rise` runs from -1 to 1.
        const float rise = Pick({std::cos(glm::radians(spread)), 1}), around = glm::radians(Pick({0, 360}));
        const float out = std::sqrt(std::max(1 - rise * rise, 0.0f));

        Particle particle;
        particle.position = GetTransform().TransformPoint(area * Vector3{Pick(half), Pick(half), Pick(half)});
        particle.velocity =
            GetTransform().Rotation() * Vector3(out * std::cos(around), rise, out * std::sin(around)) * Pick(speed);
        // Rounding can lift the pick to the size itself, which the remainder brings back to 0.
        if (!colors.empty())
            particle.color =
                ToLinear(colors[static_cast<std::size_t>(Pick(Vector2(0, colors.size()))) % colors.size()]);
        particle.size = Pick(size);
        particle.spin = glm::radians(Pick(spin));
        particle.angle = particle.spin == 0 ? 0 : around;
        // Rebuild divides by the lifetime, so it must not be zero.
        particle.lifetime = std::max(Pick(lifetime), 1e-3f);
        particles.push_back(particle);
        isStale = true;
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0)
        return;
    // Exponential, so that two steps of half a second brake as much as one of a whole second.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Up * gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        isStale = true;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!playing)
        return;
    // At a rate of 10, a step of 0.25 s makes 2.5 due: two go out and 0.5 waits. Whole particles
    // that find no room are dropped, not saved up.
    if (rateOverTime > 0)
        due = std::min(due + rateOverTime * seconds, static_cast<float>(MostParticles));
    Emit(TruncateToInt(due));
    due -= std::trunc(due);
    played += seconds;
    playing = duration <= 0 || played < duration;
}

Mesh* ParticleSystem::SharedMesh() {
    if (particles.empty())
        return nullptr;
    if (std::exchange(isStale, false))
        Rebuild();
    return &mesh;
}

void ParticleSystem::Rebuild() {
    spare.Clear();
    spare.facing = Geometry::Facing::Sprites;
    const Vector4 lastColor = ToLinear(endColor);
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        Vector4 tint = particle.color * Lerp(Vector4(1), lastColor, life);
        // With `fadeOut` at 0.5, a particle at 0.75 of its life has (1 - 0.75) / 0.5, half its
        // opacity. A fade of 0 is skipped, which also avoids dividing by it.
        tint.a *= (fadeIn > 0 ? Clamp01(life / fadeIn) : 1) * (fadeOut > 0 ? Clamp01((1 - life) / fadeOut) : 1);
        const Vector2 right =
            Vector2(std::cos(particle.angle), std::sin(particle.angle)) * particle.size * Lerp(1.0f, endSize, life);

        const auto corner = [&](float u, float v) {
            // The second vector is `right` after a quarter turn, so the sprite stays square at any
            // angle.
            const Vector2 offset = right * (u - 0.5f) + Vector2(-right.y, right.x) * (v - 0.5f);
            return spare.AddVertex({particle.position, Up, {u, v}, offset, tint});
        };
        const std::uint32_t corners[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
        spare.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
    mesh.Exchange(spare);
}

const Material& ParticleSystem::DefaultMaterial() const {
    static const Material sparks = DotMaterial(Material::Blend::Additive), smoke = DotMaterial(Material::Blend::Alpha);
    return additive ? sparks : smoke;
}

}
