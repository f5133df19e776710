/*
 * Runs a particle effect on the CPU. Update passes the frame time to Simulate, which ages and
 * moves the live particles, drops the expired ones and then, while playing, emits new ones. Steady
 * emission and bursts from Emit both go through EmitOne, which enforces the particle cap. Enabling
 * and disabling keep the system in the ActiveList that RenderScene reads.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/ActiveList.h"
#include "engine/scene/Transform.h"

namespace engine {

ParticleSystem::ParticleSystem()
    : mMaterial(std::make_shared<Material>(Shader::ForRole(ShaderRole::ParticlesAdditive), "Particles")) {}

ParticleSystem::~ParticleSystem() { ActiveList<ParticleSystem>::Remove(this); }

void ParticleSystem::OnEnable() {
    ActiveList<ParticleSystem>::Add(this);
    if (mPlayOnAwake) Play();
}

void ParticleSystem::OnDisable() { ActiveList<ParticleSystem>::Remove(this); }

void ParticleSystem::Play() {
    if (mPlaying) return;
    mPlaying = true;
    // Drops the fraction left from an earlier run, so at 10 particles a second the first one comes
    // after a full 0.1 s.
    mEmitDebt = 0.0f;
}

void ParticleSystem::Stop() { mPlaying = false; }

void ParticleSystem::Clear() { mParticles.clear(); }

// A negative count becomes 0. Shrinking cuts from the back, where the newest particles are, so the
// oldest survive.
void ParticleSystem::SetMaxParticles(int count) {
    mMaxParticles = std::max(count, 0);
    if (mParticles.size() > static_cast<std::size_t>(mMaxParticles))
        mParticles.resize(static_cast<std::size_t>(mMaxParticles));
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (mParticles.size() >= static_cast<std::size_t>(mMaxParticles)) return;
    // Reserve the whole budget once so that steady emission never allocates.
    if (mParticles.capacity() < static_cast<std::size_t>(mMaxParticles))
        mParticles.reserve(static_cast<std::size_t>(mMaxParticles));
    const Transform* t = transform();
    // A direction inside the cone: tilt off forward, then spin around it.
    const float tilt = mRandom.RangeFloat(0.0f, mConeAngle);
    const float spin = mRandom.RangeFloat(0.0f, 360.0f);
    // Tilt must come first: spinning the untilted forward axis about itself would change nothing,
    // and all directions would then lie in one plane.
    const Vector3 local =
        math::AngleAxis(spin, math::Forward()) * (math::AngleAxis(tilt, math::Right()) * math::Forward());
    Particle p;
    p.position = t->Position();
    p.velocity = t->TransformDirection(local) * mStartSpeed;
    // The floor keeps the division by lifetime in Simulate away from zero.
    p.lifetime = std::max(mStartLifetime, 1e-4f);
    p.size = mStartSize;
    p.color = mStartColor;
    mParticles.push_back(p);
}

void ParticleSystem::Simulate(float deltaSeconds) {
    if (deltaSeconds <= 0.0f) return;
    for (Particle& p : mParticles) {
        p.age += deltaSeconds;
        p.position += p.velocity * deltaSeconds;
        p.color = mStartColor;
        // Computed afresh from the start colour, not from the last frame's alpha: start alpha 0.8
        // at a quarter of the life gives 0.6.
        if (mFadeOut) p.color.a = mStartColor.a * math::Clamp01(1.0f - p.age / p.lifetime);
    }
    // Erasing before emission frees room under the cap for this step's new particles.
    std::erase_if(mParticles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!mPlaying) return;
    // At rate 10 and 0.016 s a step adds 0.16, so the seventh step reaches 1.12, emits one and
    // carries 0.12. Debt is spent even when the cap blocks the particle, so no burst follows once
    // room appears.
    mEmitDebt += mEmissionRate * deltaSeconds;
    while (mEmitDebt >= 1.0f) {
        mEmitDebt -= 1.0f;
        EmitOne();
    }
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

}  // namespace engine
