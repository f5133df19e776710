#pragma once
// Small shared helpers of the interface code: child lookups that log what
// is missing, and the animator flag "state" that every screen shows through.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game::ui {

inline constexpr std::string_view kState = "state";
// The animation event that ends a hide.
inline constexpr std::string_view kHideSilent = "HideSilent";

// The component T on the child at the relative path under root (inactive
// children included); logged and null when either is missing.
template <class T>
T* Find(const engine::Transform* root, std::string_view path) {
    if (root == nullptr) return nullptr;
    engine::Transform* child = path.empty() ? const_cast<engine::Transform*>(root) : root->Find(path);
    T* found = child != nullptr ? child->gameObject()->GetComponent<T>() : nullptr;
    if (found == nullptr)
        engine::Log::Error("Interface: \"" + root->gameObject()->Name() + "/" + std::string(path) + "\" has no " +
                           (child == nullptr ? std::string("object") : std::string("expected component")));
    return found;
}

inline engine::GameObject* FindObject(const engine::Transform* root, std::string_view path) {
    auto* t = Find<engine::Transform>(root, path);
    return t != nullptr ? t->gameObject() : nullptr;
}

// A callback to a component's operation that does nothing once the
// component is gone.
template <class T>
std::function<void()> Bind(T* target, void (T::*method)()) {
    return [ref = engine::Ref<T>(target), method] {
        if (T* t = ref.Get()) (t->*method)();
    };
}

// Writes a text when the widget is there.
void Write(engine::Text* text, const std::string& value);

// Whether the animator can play: present, with a controller, on an active object.
bool CanAnimate(const engine::Animator* animator);
void SetState(engine::Animator* animator, bool state);
bool GetState(const engine::Animator* animator);
// Whether a hide started now plays to its end and sends HideSilent: not
// without a working animator, nor while it still rests in its entry state
// (a screen shown and hidden again before its show began).
bool HideWillEnd(const engine::Animator* animator);

}  // namespace game::ui
