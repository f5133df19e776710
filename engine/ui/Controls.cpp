/*
 * Filters a world's selectables in order: state, rectangle size, then a raycast, which gathers the
 * whole draw list again for each control that gets that far.
 */
#include "engine/ui/Controls.h"

#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

std::vector<ScreenControl> VisibleControls(const World& world) {
    std::vector<ScreenControl> controls;
    for (Selectable* control : world.FindObjectsOfType<Selectable>()) {
        if (!control->IsActiveAndEnabled() || !control->IsInteractable()) continue;
        const auto* rect = dynamic_cast<const RectTransform*>(control->transform());
        if (rect == nullptr) continue;
        const Rect on = rect->WorldRect();
        if (on.width <= 0.0f || on.height <= 0.0f) continue;
        const Graphic* top = EventSystem::Raycast(on.center());
        // The hit may be a child's graphic, such as the label on a button, so a descendant's
        // graphic counts as the control.
        if (top == nullptr || !top->transform()->IsChildOf(control->transform())) continue;
        controls.push_back({on, control->gameObject()->Name()});
    }
    return controls;
}

}  // namespace engine
