/*
 * Holds one shared clock that BeginFrame moves on and the getters read. SetInFixedStep makes
 * DeltaTime answer with the fixed step while leaving the frame's own delta stored, so the flag has
 * to be cleared again before frame code reads it.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
struct TimeState {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    long long frames = 0;
    float scale = 1.0f;
    float fixed = 0.02f;
    float maxDelta = 1.0f / 3.0f;
    bool inFixed = false;
};
TimeState& S() {
    static TimeState state;
    return state;
}
}  // namespace

float Time::DeltaTime() { return S().inFixed ? S().fixed : S().delta; }
float Time::UnscaledDeltaTime() { return S().unscaledDelta; }
double Time::TimeSinceStart() { return S().time; }
double Time::UnscaledTimeSinceStart() { return S().unscaledTime; }
long long Time::FrameCount() { return S().frames; }
float Time::TimeScale() { return S().scale; }
// NaN and infinity fall back to normal speed; 0 is kept and stops scaled time.
void Time::SetTimeScale(float scale) { S().scale = std::isfinite(scale) ? std::max(0.0f, scale) : 1.0f; }
float Time::FixedDeltaTime() { return S().fixed; }
void Time::SetFixedDeltaTime(float step) { S().fixed = std::max(0.0001f, step); }
float Time::MaximumDeltaTime() { return S().maxDelta; }
void Time::SetMaximumDeltaTime(float seconds) { S().maxDelta = std::max(0.001f, seconds); }

void Time::BeginFrame(float rawDelta) {
    auto& s = S();
    if (!std::isfinite(rawDelta) || rawDelta < 0.0f) rawDelta = 0.0f;
    // The clamp comes before the scale: with the default maximum a 2 s stall counts as 1/3 s
    // unscaled, and as 1/6 s scaled at 0.5.
    s.unscaledDelta = std::min(rawDelta, s.maxDelta);
    s.delta = s.unscaledDelta * s.scale;
    s.time += s.delta;
    s.unscaledTime += s.unscaledDelta;
    ++s.frames;
}

void Time::SetInFixedStep(bool inFixed) { S().inFixed = inFixed; }
void Time::Reset() { S() = TimeState{}; }

}  // namespace engine
