#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Platform.h"
#include "engine/core/SmallSort.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
struct CanvasState {
    std::vector<Canvas*> enabled;
    std::vector<Canvas*> sorted;
    std::uint64_t nextOrder = 1;
};
CanvasState& S() {
    static CanvasState s;
    return s;
}
}  // namespace

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = transform()->Parent(); t != nullptr; t = t->Parent())
        if (t->gameObject()->GetComponent<Canvas>() != nullptr) return false;
    return true;
}

float Canvas::ScaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor;
    const float w = static_cast<float>(std::max(1, Screen::Width()));
    const float h = static_cast<float>(std::max(1, Screen::Height()));
    const float rw = std::max(1.0f, referenceResolution.x);
    const float rh = std::max(1.0f, referenceResolution.y);
    switch (matchMode) {
        case ScreenMatchMode::Expand:
            return std::min(w / rw, h / rh);
        case ScreenMatchMode::Shrink:
            return std::max(w / rw, h / rh);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space keeps the scale halfway between the two ratios
    // in the sense that matters (a 2x and a 0.5x average to 1x).
    const float logW = std::log2(w / rw);
    const float logH = std::log2(h / rh);
    return std::exp2(logW + (logH - logW) * math::Clamp01(matchWidthOrHeight));
}

void Canvas::UpdateRootRect() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || !IsRootCanvas()) return;
    const float scale = ScaleFactor();
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // The rect's own space is canvas units; its parent space is screen pixels.
    rt->SetRootRect(screen / scale, screen * 0.5f, scale);
}

void Canvas::Awake() {
    if (rectTransform() == nullptr) Log::Warning("Canvas '" + Name() + "' needs a rect transform");
    if (World* world = gameObject()->GetWorld()) EventSystem::Install(*world);
    UpdateRootRect();
}

void Canvas::OnEnable() {
    auto& s = S();
    mEnableOrder = s.nextOrder++;
    s.enabled.push_back(this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    auto& s = S();
    s.enabled.erase(std::remove(s.enabled.begin(), s.enabled.end(), this), s.enabled.end());
}

void Canvas::OnDestroy() { OnDisable(); }

const std::vector<Canvas*>& Canvas::SortedRootCanvases() {
    auto& s = S();
    // Sort orders can change at any time; re-sorting a handful of canvases
    // each call is cheaper than tracking every write.
    s.sorted.clear();
    for (Canvas* c : s.enabled)
        if (c->IsRootCanvas()) s.sorted.push_back(c);
    StableSortSmall(s.sorted, [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder
                                                  : a->mEnableOrder < b->mEnableOrder;
    });
    return s.sorted;
}

void Canvas::Reset() {
    auto& s = S();
    s.enabled.clear();
    s.sorted.clear();
    s.nextOrder = 1;
}

}  // namespace engine
