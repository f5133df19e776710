#pragma once
// Animation as data. A controller holds states (a duration and property
// tracks over it), bool parameters and transitions. An animator on an object
// plays one controller: each tick (a late world system) it takes the first
// transition whose condition holds, advances the state's time and writes the
// tracks; when a state reaches its end it sends the state's end event, if
// any, to the object's components (OnMessage). Deactivating the object
// resets the animator to the entry state with default parameters.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace engine {

// What a track writes. Alpha goes to the object's canvas group (added when
// missing); scale to the local scale; the anchored offset is added to the
// anchored position the code set (so code may still move the object).
enum class AnimatedProperty { Alpha, Scale, ScaleX, ScaleY, OffsetX, OffsetY };

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

// Linear between keys, held before the first and after the last.
struct AnimationTrack {
    AnimatedProperty property = AnimatedProperty::Alpha;
    std::vector<Keyframe> keys;
    float Evaluate(float time) const;
};

struct AnimationState {
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::string endEvent;  // message sent when the state reaches its end
};

struct AnimatorTransition {
    std::string from;  // empty: from any state (but never into itself)
    std::string to;
    std::string parameter;  // empty: no condition
    bool value = true;
    bool atEnd = false;  // only once the state has played to its end
};

struct AnimatorParameter {
    std::string name;
    bool defaultValue = false;
};

class AnimatorController final : public Asset {
public:
    std::string name;
    std::vector<AnimationState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;  // earlier ones win
    std::string entryState;                       // the first state when empty

    const AnimationState* FindState(std::string_view stateName) const;
    int StateIndex(std::string_view stateName) const;
    int ParameterIndex(std::string_view parameterName) const;
    bool HasProperty(AnimatedProperty property) const;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator final : public Component {
    BH_COMPONENT(Animator)

public:
    Animator() = default;
    // A copy plays the same controller from its entry state.
    Animator(const Animator& other);

    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1.0f;

    const std::shared_ptr<AnimatorController>& Controller() const { return mController; }
    void SetController(std::shared_ptr<AnimatorController> controller);
    // A controller is set and the object is active.
    bool IsInitialized() const;

    // Parameters keep their values while the object is inactive until the
    // next deactivation resets them; an unknown name is logged and ignored.
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    // Jumps to the state's start now; an unknown name is logged and ignored.
    void Play(std::string_view stateName);

    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view stateName) const;
    // Seconds into the current state and that over its duration (1 at the end).
    float StateTime() const { return mTime; }
    float NormalizedTime() const;

    // Advances by dt seconds (the world system calls it with the frame's time).
    void Tick(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Ticks every enabled animator (the late system).
    static void TickAll();
    static void Reset();

private:
    void ResetToEntry();
    void Enter(int state);
    void ApplyTracks();
    void RemoveOffset();
    void Unlist();

    std::shared_ptr<AnimatorController> mController;
    std::vector<char> mValues;  // one per controller parameter
    int mState = -1;
    float mTime = 0.0f;
    bool mEndSent = false;
    Vector2 mAppliedOffset{0.0f};
    std::uint32_t mGeneration = 0;  // bumped by every reset, so a tick can see one
    bool mListed = false;
};

// Controllers the content uses.
namespace animators {
// Popups and main screens: states "hidden", "show", "shown", "hide"; bool
// "state"; true shows (alpha 0 to 1 and a small scale-up), false hides, and
// the end of "hide" sends "HideSilent".
std::shared_ptr<AnimatorController> Popup(float showSeconds = 0.2f, float hideSeconds = 0.15f);
// Side bars: "hidden", "slideIn", "shown", "slideOut"; bool "state"; slides
// along x from offset `offsetX` to 0 and back.
std::shared_ptr<AnimatorController> SideBar(float offsetX, float seconds = 0.25f);
// Two named states for Play (such as "BonusTimerShow" and "BonusTimerHide"):
// the first fades and scales in, the second out; the entry is the hidden end
// of the second.
std::shared_ptr<AnimatorController> ShowHidePair(std::string showState, std::string hideState, float seconds = 0.25f);
// One named pulse of the scale (such as "CashSize"), 1 -> peak -> 1.
std::shared_ptr<AnimatorController> Pulse(std::string stateName, float peakScale = 1.2f, float seconds = 0.3f);
}  // namespace animators

}  // namespace engine
