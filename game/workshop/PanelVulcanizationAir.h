#pragma once
// The tyre machine's pressure gauge: plus and minus buttons, held down,
// move the needle; releasing either in the green band (strictly between
// -45 and -25 degrees) reports success to the tyre machine. It lives only
// during the machine's pressure step and is no ordinary popup: its show
// neither enters the shown-popup list nor blocks the screen, and its hide
// only clears its state (the hide animation ends it).

#include "engine/scene/Object.h"
#include "game/ui/Panel.h"

namespace engine {
class Image;
}

namespace game {

class PanelVulcanizationAir : public Panel {
    BH_COMPONENT(PanelVulcanizationAir)

public:
    engine::Ref<engine::Image> mArrow;
    // The needle's rest angle and its upper bound.
    float mAngleBase = 135.0f;
    float mAngle = 0.0f;
    bool mPlus = false;
    bool mMinus = false;

    // Degrees a second the buttons move the needle (plus takes precedence).
    static constexpr float kPlusSpeed = -50.0f;
    static constexpr float kMinusSpeed = 100.0f;
    static constexpr float kLowest = -135.0f;
    // The green band, both ends excluded.
    static constexpr float kGoodFrom = -45.0f;
    static constexpr float kGoodTo = -25.0f;

    void Awake() override;
    void Update() override;
    void Show() override;
    void Hide() override;

    void ChangeAngle(float angle);
    void CheckAngle();
    void onDownPlus();
    void onUpPlus();
    void onDownMinus();
    void onUpMinus();

private:
    void TurnNeedle();
};

}  // namespace game
