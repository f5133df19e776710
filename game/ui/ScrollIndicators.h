#pragma once
// Two arrows beside a horizontal list that fade in while more content lies
// beyond that edge and fade out at the end. Showing and hiding use
// different thresholds so an arrow does not flicker near an end.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class ScrollRect;
}  // namespace engine

namespace game {

class ScrollIndicators : public engine::Behaviour {
    BH_COMPONENT(ScrollIndicators)

public:
    engine::Ref<engine::ScrollRect> mScroll;  // assigned by the scene
    engine::Ref<engine::Image> mLeft;
    engine::Ref<engine::Image> mRight;

    engine::Color mTransparent{1.0f, 1.0f, 1.0f, 0.0f};
    engine::Color mVisible{1.0f, 1.0f, 1.0f, 0.3f};
    bool mLeftVisible = false;
    bool mRightVisible = false;
    float mLeftTimer = 0.0f;
    float mRightTimer = 0.0f;
    float mFadeTime = 1.0f;

    void Start() override;
    void Update() override;

private:
    bool ContentFits() const;
};

}  // namespace game
