#pragma once
// Keeps a rect laid out for one design size whole inside its parent: the
// rect takes the design size, anchored at the parent's centre, and shrinks (never grows) by one
// scale on both axes when the parent is smaller. A screen drawn for a 16:9
// window thus stays between the bars of a 21:9 one instead of running
// under them. Scaled rects draw and hit-test at their scaled corners.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class ScaleToFit final : public Behaviour {
    BH_COMPONENT(ScaleToFit)

public:
    Vector2 designSize{0.0f, 0.0f};

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
    // The scale the parent's size gives now.
    float Fit() const;
    void Apply();
};

}  // namespace engine
