/*
 * Null-tolerant wrappers round text and animator calls, so that callers need not test each widget
 * themselves.
 */
#include "game/ui/UiUtil.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"

namespace game::ui {

void Write(engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

bool CanAnimate(const engine::Animator* animator) { return animator != nullptr && animator->IsInitialized(); }

void SetState(engine::Animator* animator, bool state) {
    if (animator != nullptr && animator->Controller() != nullptr) animator->SetBool(kState, state);
}

bool GetState(const engine::Animator* animator) {
    return animator != nullptr && animator->Controller() != nullptr && animator->GetBool(kState);
}

bool HideWillEnd(const engine::Animator* animator) {
    if (!CanAnimate(animator)) return false;
    const engine::AnimatorController& c = *animator->Controller();
    const std::string& state = animator->CurrentStateName();
    // With no states there is no front() to fall back on below, so an empty list must leave here.
    if (state.empty() || c.states.empty()) return false;
    // A controller that names no entry state is taken to rest in its first one.
    return state != (c.entryState.empty() ? c.states.front().name : c.entryState);
}

}  // namespace game::ui
