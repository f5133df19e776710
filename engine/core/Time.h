#pragma once
// Frame time as the game sees it. The world's Step() advances it; everything
// else only reads it. Scaled time follows the time scale, unscaled does not.

namespace engine {

class Time {
public:
    // Frame delta after the clamp, times the time scale (the fixed step while
    // FixedUpdate runs).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Seconds of scaled time since the world started.
    static double TimeSinceStart();
    static double UnscaledTimeSinceStart();
    static long long FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values read as 0

    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);

    // No frame may count for more than this (a stall or a breakpoint must not
    // fast-forward the game).
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // Called by the world.
    static void BeginFrame(float rawDelta);
    static void SetInFixedStep(bool inFixed);
    static void Reset();
};

}  // namespace engine
