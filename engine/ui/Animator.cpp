/*
 * Plays keyframed states on game objects and switches between them by boolean parameters or by
 * reaching a state's end. TickAll advances the enabled animators; each Tick picks a transition,
 * moves time on, writes the tracks to the object and may send an end message. The controller holds
 * the shared description, while each animator keeps its own state, time and parameter values.
 * Positions are animated as an offset that is remembered so it can be taken out again. The
 * builders at the end make ready-to-use controllers.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// enabled holds plain pointers, so an animator must leave it before it dies. ticking holds Refs,
// which can be checked after an animator has been destroyed during a pass.
struct AnimatorState {
    std::vector<Animator*> enabled;
    std::vector<Ref<Animator>> ticking;  // reused each tick
};
AnimatorState& S() {
    static AnimatorState s;
    return s;
}
const std::string kNoState;
}  // namespace

// Interpolates linearly between keys, which must be sorted by time, and holds the first and last
// values outside them. Keys (0, 0) and (2, 10) give 2.5 at time 0.5. Two keys at the same time
// make a jump: that exact time yields the earlier key's value. A track without keys gives 0.
float AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        if (time <= b.time) {
            const float span = b.time - a.time;
            return span <= 0.0f ? b.value : a.value + (b.value - a.value) * ((time - a.time) / span);
        }
    }
    return keys.back().value;
}

// The pointer leads into the states vector and is valid only until that vector changes.
const AnimationState* AnimatorController::FindState(std::string_view stateName) const {
    const int i = StateIndex(stateName);
    return i < 0 ? nullptr : &states[static_cast<std::size_t>(i)];
}

int AnimatorController::StateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The index also addresses an animator's mValues, which ResetToEntry fills in the same order. With
// duplicate names the first one wins.
int AnimatorController::ParameterIndex(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::HasProperty(AnimatedProperty property) const {
    for (const auto& s : states)
        for (const auto& t : s.tracks)
            if (t.property == property) return true;
    return false;
}

// A copy shares the controller but not the playback: it begins before the entry state with default
// parameters, whatever the other animator was playing.
Animator::Animator(const Animator& other)
    : Component(other), updateMode(other.updateMode), speed(other.speed), mController(other.mController) {
    ResetToEntry();
}

// The reset must follow the exchange, because it sizes mValues for the new controller and the
// parameter accessors index it without a range check.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    RemoveOffset();
    mController = std::move(controller);
    ResetToEntry();
}

bool Animator::IsInitialized() const {
    return mController != nullptr && !mController->states.empty() && gameObject()->ActiveInHierarchy();
}

// Only stores the value; the state changes when a later Tick finds a matching transition. An
// unknown name is logged here, whereas GetBool quietly returns false for it.
void Animator::SetBool(std::string_view parameter, bool value) {
    const int i = mController ? mController->ParameterIndex(parameter) : -1;
    if (i < 0) {
        Log::Warning("Animator on '" + Name() + "' has no parameter '" + std::string(parameter) + "'");
        return;
    }
    mValues[static_cast<std::size_t>(i)] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view parameter) const {
    const int i = mController ? mController->ParameterIndex(parameter) : -1;
    return i >= 0 && mValues[static_cast<std::size_t>(i)] != 0;
}

// Jumps to a state without asking the transitions, restarting it if it is already playing. Its
// first pose is applied at once, so the old one does not linger until the next Tick. Transitions
// out of the new state still apply from then on.
void Animator::Play(std::string_view stateName) {
    const int i = mController ? mController->StateIndex(stateName) : -1;
    if (i < 0) {
        Log::Warning("Animator on '" + Name() + "' has no state '" + std::string(stateName) + "'");
        return;
    }
    Enter(i);
    ApplyTracks();
}

const std::string& Animator::CurrentStateName() const {
    if (!mController || mState < 0) return kNoState;
    return mController->states[static_cast<std::size_t>(mState)].name;
}

bool Animator::IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }

// A looping state's time is wrapped in Tick, but a finished state's time keeps growing: 3 seconds
// into a duration of 2 gives 1.5. A state without duration counts as complete.
float Animator::NormalizedTime() const {
    if (!mController || mState < 0) return 0.0f;
    const float d = mController->states[static_cast<std::size_t>(mState)].duration;
    return d > 0.0f ? mTime / d : 1.0f;
}

// Leaves no state current; the next Tick enters the entry state. Values given by SetBool return to
// their defaults. Of what the tracks wrote only the offset is undone, so alpha and scale keep
// their last values until a track writes them again.
void Animator::ResetToEntry() {
    RemoveOffset();
    ++mGeneration;
    mState = -1;
    mTime = 0.0f;
    mEndSent = false;
    mValues.clear();
    if (!mController) return;
    for (const auto& p : mController->parameters) mValues.push_back(p.defaultValue ? 1 : 0);
}

void Animator::Enter(int state) {
    mState = state;
    mTime = 0.0f;
    mEndSent = false;
}

// Subtracts only this animator's own share, so moves made by others survive: from 100, an offset
// of 30 gives 130; if something then moves it to 150, removal leaves 120.
void Animator::RemoveOffset() {
    if (mAppliedOffset == Vector2(0.0f)) return;
    if (auto* rt = dynamic_cast<RectTransform*>(transform()))
        rt->SetAnchoredPosition(rt->AnchoredPosition() - mAppliedOffset);
    mAppliedOffset = Vector2(0.0f);
}

void Animator::ApplyTracks() {
    if (!mController || mState < 0) return;
    const AnimationState& state = mController->states[static_cast<std::size_t>(mState)];
    // A finished state's time runs on past the duration, so it is held at the end to keep the
    // final pose.
    const float t = state.loop ? mTime : std::min(mTime, state.duration);
    // Starts at zero, so a state without offset tracks brings the object back to its base
    // position. Alpha and scale have no such default and stay as they were.
    Vector2 offset(0.0f);
    Transform* tr = transform();
    for (const AnimationTrack& track : state.tracks) {
        const float v = track.Evaluate(t);
        switch (track.property) {
            case AnimatedProperty::Alpha: {
                auto* group = gameObject()->GetComponent<CanvasGroup>();
                // The group is created on first use, so an object with an alpha track need not be
                // set up with one.
                if (group == nullptr) group = gameObject()->AddComponent<CanvasGroup>();
                if (group != nullptr) group->alpha = v;
                break;
            }
            case AnimatedProperty::Scale: {
                const Vector3 s = tr->LocalScale();
                if (s.x != v || s.y != v) tr->SetLocalScale(Vector3(v, v, s.z));
                break;
            }
            case AnimatedProperty::ScaleX: {
                const Vector3 s = tr->LocalScale();
                if (s.x != v) tr->SetLocalScale(Vector3(v, s.y, s.z));
                break;
            }
            case AnimatedProperty::ScaleY: {
                const Vector3 s = tr->LocalScale();
                if (s.y != v) tr->SetLocalScale(Vector3(s.x, v, s.z));
                break;
            }
            case AnimatedProperty::OffsetX:
                offset.x = v;
                break;
            case AnimatedProperty::OffsetY:
                offset.y = v;
                break;
        }
    }
    if (offset != mAppliedOffset) {
        if (auto* rt = dynamic_cast<RectTransform*>(tr)) {
            // Swaps the old offset for the new one: at 130 with 30 applied, a new offset of 10
            // gives 110. mAppliedOffset changes only together with the position, or a later
            // removal would shift the object.
            rt->SetAnchoredPosition(rt->AnchoredPosition() - mAppliedOffset + offset);
            mAppliedOffset = offset;
        }
    }
}

void Animator::Tick(float dt) {
    if (!mController || mController->states.empty()) return;
    const AnimatorController& c = *mController;
    if (mState < 0) {
        // Without a named entry state, or with a name that is not found, the first state is used.
        const int entry = c.entryState.empty() ? 0 : c.StateIndex(c.entryState);
        Enter(entry < 0 ? 0 : entry);
    }
    {
        const AnimationState& current = c.states[static_cast<std::size_t>(mState)];
        // Judged before this tick's time is added, so a state that reaches its end shows its final
        // pose for that tick and can be left on the next one. A state of zero duration is at its
        // end immediately.
        const bool atEnd = !current.loop && mTime >= current.duration;
        for (const AnimatorTransition& tr : c.transitions) {
            // An empty from matches every state except the target itself; otherwise such a
            // transition would restart its target on each tick while its condition held.
            if (tr.from.empty() ? tr.to == current.name : tr.from != current.name) continue;
            if (tr.atEnd && !atEnd) continue;
            if (!tr.parameter.empty()) {
                const int p = c.ParameterIndex(tr.parameter);
                // A transition naming an unknown parameter never fires.
                if (p < 0 || (mValues[static_cast<std::size_t>(p)] != 0) != tr.value) continue;
            }
            const int to = c.StateIndex(tr.to);
            if (to < 0) continue;
            Enter(to);
            // The first match in list order wins, and at most one transition is taken per tick.
            break;
        }
    }
    const AnimationState& state = c.states[static_cast<std::size_t>(mState)];
    // A state entered just above already receives this tick's time.
    mTime += dt * speed;
    // The overshoot is kept so that loops stay even: 1.9 plus 0.3 in a loop of 2 continues at 0.2.
    if (state.loop && state.duration > 0.0f) mTime = std::fmod(mTime, state.duration);
    ApplyTracks();
    if (!state.loop && mTime >= state.duration && !mEndSent) {
        // Set before the message goes out: if the receiver plays a state, Enter clears the flag,
        // and setting it afterwards would swallow that state's own end event.
        mEndSent = true;
        if (!state.endEvent.empty()) {
            // The receiver may deactivate or destroy the object.
            const std::string event = state.endEvent;
            // Comes last because no member may be touched once the receiver has run; the name is
            // copied since the controller that owns it may be released too.
            gameObject()->SendMessage(event);
        }
    }
}

void Animator::Awake() {
    if (World* world = gameObject()->GetWorld()) EventSystem::Install(*world);
    // Parameter values set before Awake are kept instead of being reset to their defaults.
    if (mValues.empty() && mController) ResetToEntry();
}

void Animator::OnEnable() {
    // The flag keeps an animator from being listed twice, which would advance it twice per pass.
    if (!mListed) {
        S().enabled.push_back(this);
        mListed = true;
    }
}

void Animator::Unlist() {
    if (!mListed) return;
    std::erase(S().enabled, this);
    mListed = false;
}

// An animator enabled again starts over from its entry state with default parameters.
void Animator::OnDisable() {
    Unlist();
    ResetToEntry();
}

void Animator::OnDestroy() { Unlist(); }

void Animator::TickAll() {
    auto& s = S();
    s.ticking.clear();
    // The pass runs over a snapshot, because end messages may enable, disable or destroy animators
    // and so change the enabled list. One enabled during the pass waits for the next pass; one
    // disabled or destroyed is skipped below.
    for (Animator* a : s.enabled) s.ticking.emplace_back(a);
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    for (const Ref<Animator>& ref : s.ticking) {
        Animator* a = ref.Get();
        if (a == nullptr || !a->IsActiveAndEnabled()) continue;
        a->Tick(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
    }
    s.ticking.clear();
}

void Animator::Reset() {
    S().enabled.clear();
    S().ticking.clear();
}

namespace animators {
namespace {
AnimationTrack Track(AnimatedProperty p, std::initializer_list<Keyframe> keys) { return {p, keys}; }
}  // namespace

// Fades and scales a window in and out, driven by the parameter "state". With showSeconds 0.2 and
// ticks of 0.1, setting it true gives alpha 0.5 and scale 0.95 on the first tick, full size on the
// second and the state "shown" on the third. Once "hide" has run its time, HideSilent is sent to
// the object.
std::shared_ptr<AnimatorController> Popup(float showSeconds, float hideSeconds) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Popup";
    c->parameters = {{"state", false}};
    c->entryState = "hidden";
    c->states = {
        {"hidden", 0.0f, false, {Track(AnimatedProperty::Alpha, {{0, 0}})}, ""},
        {"show",
         showSeconds,
         false,
         {Track(AnimatedProperty::Alpha, {{0, 0}, {showSeconds, 1}}),
          Track(AnimatedProperty::Scale, {{0, 0.9f}, {showSeconds, 1}})},
         ""},
        {"shown",
         0.0f,
         false,
         {Track(AnimatedProperty::Alpha, {{0, 1}}), Track(AnimatedProperty::Scale, {{0, 1}})},
         ""},
        {"hide",
         hideSeconds,
         false,
         {Track(AnimatedProperty::Alpha, {{0, 1}, {hideSeconds, 0}}),
          Track(AnimatedProperty::Scale, {{0, 1}, {hideSeconds, 0.9f}})},
         "HideSilent"},
    };
    // The parameter-driven rows stand before the end-driven ones, so turning "state" off just as
    // "show" finishes leads to "hide" and not to "shown".
    c->transitions = {
        {"hidden", "show", "state", true, false}, {"hide", "show", "state", true, false},
        {"show", "hide", "state", false, false},  {"shown", "hide", "state", false, false},
        {"show", "shown", "", true, true},        {"hide", "hidden", "", true, true},
    };
    return c;
}

// Slides by an offset from the object's own position, so offsetX is a distance, not a coordinate:
// with -300, halfway through slideIn the bar stands 150 units left of its place.
std::shared_ptr<AnimatorController> SideBar(float offsetX, float seconds) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "SideBar";
    c->parameters = {{"state", false}};
    c->entryState = "hidden";
    c->states = {
        {"hidden", 0.0f, false, {Track(AnimatedProperty::OffsetX, {{0, offsetX}})}, ""},
        {"slideIn", seconds, false, {Track(AnimatedProperty::OffsetX, {{0, offsetX}, {seconds, 0}})}, ""},
        {"shown", 0.0f, false, {Track(AnimatedProperty::OffsetX, {{0, 0}})}, ""},
        {"slideOut", seconds, false, {Track(AnimatedProperty::OffsetX, {{0, 0}, {seconds, offsetX}})}, ""},
    };
    c->transitions = {
        {"hidden", "slideIn", "state", true, false},    {"slideOut", "slideIn", "state", true, false},
        {"slideIn", "slideOut", "state", false, false}, {"shown", "slideOut", "state", false, false},
        {"slideIn", "shown", "", true, true},           {"slideOut", "hidden", "", true, true},
    };
    return c;
}

// Has neither parameters nor transitions: the object stays at alpha 0 in "Idle" until Play is
// called with one of the two names, and each state then holds its last pose.
std::shared_ptr<AnimatorController> ShowHidePair(std::string showState, std::string hideState, float seconds) {
    auto c = std::make_shared<AnimatorController>();
    // Both names are moved from further down, so the joined name has to be built first.
    c->name = showState + "/" + hideState;
    c->entryState = "Idle";
    c->states = {
        {"Idle", 0.0f, false, {Track(AnimatedProperty::Alpha, {{0, 0}})}, ""},
        {std::move(showState),
         seconds,
         false,
         {Track(AnimatedProperty::Alpha, {{0, 0}, {seconds, 1}}),
          Track(AnimatedProperty::Scale, {{0, 0.5f}, {seconds, 1}})},
         ""},
        {std::move(hideState),
         seconds,
         false,
         {Track(AnimatedProperty::Alpha, {{0, 1}, {seconds, 0}}),
          Track(AnimatedProperty::Scale, {{0, 1}, {seconds, 0.5f}})},
         ""},
    };
    return c;
}

// Swells to peakScale at half time and returns to 1: with a peak of 1.2 over 0.4 seconds, the
// scale is 1.1 at 0.1. Nothing leads back to "Idle"; calling Play again restarts the pulse.
std::shared_ptr<AnimatorController> Pulse(std::string stateName, float peakScale, float seconds) {
    auto c = std::make_shared<AnimatorController>();
    c->name = stateName;
    c->entryState = "Idle";
    c->states = {
        {"Idle", 0.0f, false, {}, ""},
        {std::move(stateName),
         seconds,
         false,
         {Track(AnimatedProperty::Scale, {{0, 1}, {seconds * 0.5f, peakScale}, {seconds, 1}})},
         ""},
    };
    return c;
}

}  // namespace animators
}  // namespace engine
