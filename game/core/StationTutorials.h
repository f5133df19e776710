#pragma once
// The six first-use tutorials of the workshop's stations. Each is its own
// class with its own class-level state, on its own object named like the
// class; the station opening calls Start, and its reports come in through
// SetNext while mActive is set. What a step sets off on screen (the box,
// the arrow, the station's switch) is the script's, in game/screens:
// whoever composes the game sets each class's per-frame step (onStep).
// Nothing of a running station tutorial is stored; only its completion
// flag in the player state is.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/core/Player.h"

namespace game {

// The component on a station tutorial's object: it steps the script once a
// frame and keeps its object across scene loads.
template <class Self>
class StationTutorialRunner final : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> CloneComponent() const override {
        return std::make_unique<StationTutorialRunner>(*this);
    }
    std::string_view TypeName() const override { return Self::kName; }

    void Awake() override { engine::DontDestroyOnLoad(gameObject()); }
    void Update() override {
        // An object of an earlier start still being destroyed steps nothing.
        if (Self::mTutorial.Get() == this) engine::Run(Self::onStep);
    }
};

// The class-level state of one station tutorial (each class its own).
template <class Self>
class StationTutorial {
public:
    // The running component; none before Start and after completion.
    static inline engine::Ref<StationTutorialRunner<Self>> mTutorial;
    static inline bool mActive = false;
    // The current step; -1 until the first has begun.
    static inline int mState = -1;
    // The awaited event, and the received one until the next frame takes it.
    static inline std::string mContinue;
    static inline std::string mNext;
    // Frame time gathered while waiting to begin.
    static inline float mTimeStart = 0.0f;
    // The script's per-frame step.
    static inline std::function<void()> onStep;

    // From the station's opening, each time it opens: nothing once the
    // player has completed it. One left alive (its station closed before
    // the first step, or a top-tier tyre job that never reported its end)
    // is destroyed and the tutorial begins afresh.
    static void Start() {
        if (Self::Completed()) return;
        Drop();
        engine::GameObject* go = engine::GameObject::Create(Self::kName);
        mTutorial = go->AddComponent<StationTutorialRunner<Self>>();
        mActive = true;
    }

    // Keeps the event when the current step awaits it; drops any other.
    static void SetNext(std::string_view data) {
        if (data == mContinue) mNext = data;
    }

    // Ends the tutorial without completing it: its object goes, nothing is locked.
    static void Drop() {
        if (auto* running = mTutorial.Get()) engine::Destroy(running->gameObject());
        mTutorial = nullptr;
        mActive = false;
        mState = -1;
        mContinue.clear();
        mNext.clear();
        mTimeStart = 0.0f;
    }

    static void Reset() {
        mTutorial = nullptr;
        mActive = false;
        mState = -1;
        mContinue.clear();
        mNext.clear();
        mTimeStart = 0.0f;
        onStep = nullptr;
    }
};

// A station tutorial's class: its object's name and the player's flag that
// says it is complete.
#define BH_STATION_TUTORIAL(Class, flag)                  \
    class Class final : public StationTutorial<Class> {   \
    public:                                               \
        static constexpr const char* kName = #Class;      \
        static bool& Completed() { return Player::flag; } \
    };

BH_STATION_TUTORIAL(TutorialToolbox, mTutorialToolbox)

class TutorialVulcanization final : public StationTutorial<TutorialVulcanization> {
public:
    static constexpr const char* kName = "TutorialVulcanization";
    static bool& Completed() { return Player::mTutorialVulcanization; }

    // The steps from the air to the balancing, and the one that awaits the end.
    static constexpr int kAirStep = 5;
    static constexpr int kEndStep = 7;
    static constexpr std::string_view kComplete = "VulcanizationComplete";
    // At the top tier the machine finishes the wheel right after the air,
    // with no balancing: its end, reported from the air step on, completes
    // the tutorial (else the balancing text would wait over a closed machine).
    static void SetNext(std::string_view data) {
        if (data == kComplete && mState >= kAirStep && mState <= kEndStep) {
            mState = kEndStep;
            mContinue = std::string(kComplete);
        }
        StationTutorial::SetNext(data);
    }
};

BH_STATION_TUTORIAL(TutorialRepair, mTutorialRepair)

BH_STATION_TUTORIAL(TutorialComputer, mTutorialComputer)

BH_STATION_TUTORIAL(TutorialFanBelt, mTutorialFanBelt)

BH_STATION_TUTORIAL(TutorialAirConditioning, mTutorialAirConditioning)

// Every station tutorial's statics back to a fresh process's.
inline void ResetStationTutorials() {
    TutorialToolbox::Reset();
    TutorialVulcanization::Reset();
    TutorialRepair::Reset();
    TutorialComputer::Reset();
    TutorialFanBelt::Reset();
    TutorialAirConditioning::Reset();
}

}  // namespace game
