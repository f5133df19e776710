#pragma once
// The bars beside the 3D car view: the left bar of a selected part, the
// right bar of a running service, and the single-button right bar whose one
// action whoever shows it installs.

#include <functional>

#include "game/ui/Panel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class PanelLeft : public PanelSide {
    BH_COMPONENT(PanelLeft)

public:
    engine::Ref<engine::Text> mPercent;

    void Awake() override;
    void SetPercent(int count);
    void onDetach();
};

class PanelRight : public PanelSide {
    BH_COMPONENT(PanelRight)

public:
    using EventBack = std::function<void()>;

    engine::Ref<engine::Button> mBack;
    engine::Ref<engine::Button> mDetached;
    engine::Ref<engine::Image> mIconDetached;

    void Awake() override;
    void Show() override;
    void SetButtonDetached();
    // The Back button runs only the last callback installed here.
    void onBack(EventBack func);
    void onDetached();
    void onDelete();
    void onDeleteYes();
};

class PanelRightSingle : public PanelSide {
    BH_COMPONENT(PanelRightSingle)

public:
    using EventClick = std::function<void()>;

    engine::Ref<engine::Button> mButton;

    void Awake() override;
    // The button's only action from now on.
    void onClick(EventClick func);
    void ToParking();
    void onYes();
    void onNo() {}
    void HideTutorial() { Hide(); }
};

}  // namespace game
