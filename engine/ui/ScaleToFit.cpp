/*
 * Lays a rect out at its design size, then sets the scale that Fit derives from the parent's
 * current size. Apply compares before it writes, so a settled layout is left untouched frame after
 * frame.
 */
#include "engine/ui/ScaleToFit.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float ScaleToFit::Fit() const {
    const auto* parent = dynamic_cast<const RectTransform*>(transform()->Parent());
    if (parent == nullptr || designSize.x <= 0.0f || designSize.y <= 0.0f) return 1.0f;
    const Rect room = parent->GetRect();
    if (room.width <= 0.0f || room.height <= 0.0f) return 1.0f;
    // A 1920x1080 design in a 1280x1080 parent gives min(1, 0.667, 1) = 0.667.
    return std::min({1.0f, room.width / designSize.x, room.height / designSize.y});
}

void ScaleToFit::Apply() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    if (rect == nullptr) return;
    if (rect->AnchorMin() != rect->AnchorMax() || rect->SizeDelta() != designSize) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta(designSize);
    }
    const float scale = Fit();
    const Vector3 now = rect->LocalScale();
    if (now.x != scale || now.y != scale) rect->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace engine
