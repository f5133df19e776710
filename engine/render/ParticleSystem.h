#pragma once
// A small CPU particle effect: while playing it emits at a steady rate from
// its transform, each particle flying along a cone around the transform's
// forward axis and fading out over its life. Particles live in world space,
// so moving the emitter leaves the older ones behind. Each system draws from
// its own seeded generator and leaves the game's Random untouched.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

struct Particle {
    Vector3 position{0.0f};  // world space
    Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color = Color::White();  // as drawn now
};

class ParticleSystem final : public Behaviour {
    BH_COMPONENT(ParticleSystem)

public:
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other) = default;
    ~ParticleSystem() override;

    // Starts emitting (nothing changes when it already does).
    void Play();
    // Stops emitting; the particles already out live their lives.
    void Stop();
    // Removes every live particle; emission goes on if playing.
    void Clear();
    // Emits this many particles at once, playing or not.
    void Emit(int count);
    bool IsPlaying() const { return mPlaying; }
    // Playing, or particles still alive.
    bool IsAlive() const { return mPlaying || !mParticles.empty(); }

    // Particles a second.
    float EmissionRate() const { return mEmissionRate; }
    void SetEmissionRate(float perSecond) { mEmissionRate = perSecond; }
    float StartLifetime() const { return mStartLifetime; }
    void SetStartLifetime(float seconds) { mStartLifetime = seconds; }
    float StartSpeed() const { return mStartSpeed; }
    void SetStartSpeed(float speed) { mStartSpeed = speed; }
    float StartSize() const { return mStartSize; }
    void SetStartSize(float size) { mStartSize = size; }
    Color StartColor() const { return mStartColor; }
    void SetStartColor(Color c) { mStartColor = c; }
    // Half angle of the emission cone in degrees (0: straight ahead).
    float ConeAngle() const { return mConeAngle; }
    void SetConeAngle(float degrees) { mConeAngle = degrees; }
    // Alpha runs from the start colour's down to 0 over a particle's life.
    bool FadeOut() const { return mFadeOut; }
    void SetFadeOut(bool fade) { mFadeOut = fade; }
    int MaxParticles() const { return mMaxParticles; }
    void SetMaxParticles(int count);
    // Starts playing whenever the object becomes active.
    bool PlayOnAwake() const { return mPlayOnAwake; }
    void SetPlayOnAwake(bool play) { mPlayOnAwake = play; }
    void SetRandomSeed(std::uint32_t seed) { mRandom.Seed(seed); }

    // Drawn as camera-facing squares with this material (Particles/Additive
    // unless set).
    const std::shared_ptr<Material>& GetMaterial() const { return mMaterial; }
    void SetMaterial(std::shared_ptr<Material> material) { mMaterial = std::move(material); }

    const std::vector<Particle>& Particles() const { return mParticles; }
    int ParticleCount() const { return static_cast<int>(mParticles.size()); }

    // Ages, moves and emits by the frame's scaled time.
    void Simulate(float deltaSeconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EmitOne();

    float mEmissionRate = 10.0f;
    float mStartLifetime = 1.0f;
    float mStartSpeed = 1.0f;
    float mStartSize = 0.1f;
    Color mStartColor = Color::White();
    float mConeAngle = 25.0f;
    bool mFadeOut = true;
    int mMaxParticles = 1000;
    bool mPlayOnAwake = true;
    bool mPlaying = false;
    float mEmitDebt = 0.0f;  // fractional particles carried to the next frame
    std::shared_ptr<Material> mMaterial;
    std::vector<Particle> mParticles;
    DefaultRandomSource mRandom{1};
};

}  // namespace engine
