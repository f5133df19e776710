#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Vector2 Image::PreferredSize() const {
    if (!sprite) return Vector2(0.0f);
    const Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    const float reference = canvas ? canvas->referencePixelsPerUnit : 100.0f;
    const float ppu = sprite->PixelsPerUnit() > 0.0f ? sprite->PixelsPerUnit() : 100.0f;
    const Rect& r = sprite->TextureRect();
    return Vector2(r.width, r.height) * (reference / ppu);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || !sprite) return;
    const Vector2 size = PreferredSize();
    // With anchors together the size delta is the size.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(size);
}

bool GroupsAllowInteraction(const GameObject* go) {
    for (const Transform* t = go->transform(); t != nullptr; t = t->Parent()) {
        for (const auto& c : t->gameObject()->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (group == nullptr || !group->Enabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace engine
