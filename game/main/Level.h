#pragma once
// The main scene's level component: it builds the static game state when it
// wakes, loads the state files before the first frame, runs the one-second
// game clock and the other per-frame duties, and saves on pause and quit.

#include "engine/core/Files.h"
#include "engine/scene/Component.h"
#include "game/core/ExecutionOrder.h"

namespace game {

class Level final : public engine::Behaviour {
    BH_COMPONENT(Level)

public:
    // Starts before every other component. Only the tutorial, which the
    // level itself creates from its start, may run earlier in a frame.
    static constexpr int kExecutionOrder = kLevelExecutionOrder;

    // Whole seconds counted since the main scene started, and the frame time
    // gathered toward the next one. Not stored.
    static int mTime;
    static float mTimeProgress;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The start of the game when the main scene loads: the frame rate, the
    // time scale and the random seed, then BuildState.
    static void Build();
    // Every stored callback (Compose), then the static state in its fixed
    // order. Tests and benchmarks build the game's state through here, never
    // through a copy of the sequence.
    static void BuildState();
    // Writes every state file in order, all or none; nothing before the
    // guided tutorial is complete, and nothing in a run that could not read
    // one of them. A failure is logged once and returned. The files are
    // encoded on this thread and written on a thread of engine::
    // BackgroundFiles; Save waits for that and for every save before it
    // (the quit's and the pause's save).
    static engine::FileResult Save();
    // The same without the wait, so the frame does not stall on the disk
    // (the end of an order): only a refusal is returned, and a write that
    // fails is logged by the next frame (or the next Save).
    static engine::FileResult SaveInBackground();
    // Logs every save handed over that has ended in a failure since the last
    // call; the result of the last that ended (success when none did).
    static engine::FileResult ReportEndedSaves();
    static void Load();
    // Switches the main camera between perspective and orthographic view
    // (Workshop::SetCamera, which the stations below the level call).
    static void SetCamera(bool ortographic, float size);
    // The clock step for this frame's scaled time; at most one tick.
    static void UpdateTime();
    // The same with a given frame time (clamped as the frame's is); true
    // when a tick ran.
    static bool UpdateTime(float deltaTime);
    // The most frame time one frame may add to the clock.
    static float MaxClockStep();

    static void Reset();

private:
    static void DeveloperKeys();
};

}  // namespace game
