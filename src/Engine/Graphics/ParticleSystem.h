#pragma once

#include "Engine/Graphics/Renderer.h"

namespace Engine {

/// Emits sprites along its +y and moves them through the world. Without a texture they are soft, unlit dots.
class ParticleSystem final : public Renderer {
public:
    ParticleSystem() { castShadows = false; }

    static void Describe(Type<ParticleSystem>& type);

    /// Emits at once, as far as `maxParticles` allows, whether or not it is playing.
    void Emit(int count);
    /// Starts `rateOverTime` from the beginning, with the `burst`.
    void Play();
    /// Lets the particles that are out live on.
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Mesh* SharedMesh() override;
    Matrix4 ToWorld() const override { return Matrix4(1); }

    /// Particles a second while playing.
    float rateOverTime = 10;
    int burst = 0;
    /// How long it plays; 0 is for ever.
    float duration = 0;
    bool playOnEnable = true;
    /// Starts as though it had played for a lifetime already.
    bool prewarm = false;
    int maxParticles = 500;

    // Each particle picks from these ranges.
    Vector2 lifetime{1, 1.5f};
    Vector2 speed{0.5f, 1};
    Vector2 size{0.06f, 0.12f};
    /// Degrees a second.
    Vector2 spin{0, 0};

    /// The box in which they start.
    Vector3 area{0, 0, 0};
    /// The widest angle from +y; 180 is all around.
    float spread = 25;
    /// Downwards, in units a second squared; negative rises.
    float gravity = 0;
    /// The rate at which they slow down, per second.
    float drag = 0;
    /// Whether those that are out move along with the object, as a halo does, or stay behind, like smoke.
    bool carried = false;

    /// Each particle takes one of these, if any, times the renderer's colour.
    std::vector<Color> colors;
    /// The colour that multiplies it by the end of its life.
    Color endColor = Color::White();
    /// The factor of the size at the end.
    float endSize = 1;
    /// The parts of the life over which it appears and disappears.
    float fadeIn = 0.1f;
    float fadeOut = 0.5f;
    /// Without a material: whether the dots add light, like sparks, or cover, like smoke.
    bool additive = true;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Vector4 color{1};
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 1;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    const Material& DefaultMaterial() const override;

    void Carry();
    void Simulate(float seconds);
    void Rebuild();
    float Pick(const Vector2& range);

    std::vector<Particle> particles;
    /// Where the object was when they were last moved along.
    Vector3 origin{0, 0, 0};
    bool playing = false;
    float played = 0;
    /// The part of a particle that is due but not yet out.
    float due = 0;
    /// Its own, so that decoration never changes the numbers that the game draws.
    std::uint32_t seed = 1;
    Mesh mesh;
    Geometry spare;
    bool isStale = false;
};

}
