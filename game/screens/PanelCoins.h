#pragma once
// The coin screens: the options' coins screen and the instant coin screen
// that opens when a coin price cannot be paid. Their coin items ask the
// advert component for a rewarded video; the reward itself (50 coins) is
// the advert component's.

#include "game/ui/Panel.h"

namespace engine {
class Button;
}

namespace game {

class CoinItem : public engine::Behaviour {
    BH_COMPONENT(CoinItem)

public:
    engine::Ref<engine::Button> mButton;

    void Awake() override;
    void onClick();
    // Nothing to refresh: an item's look is the scene's.
    void Set() {}
};

class PanelCoins : public PanelMain {
    BH_COMPONENT(PanelCoins)

public:
    void Awake() override;
    void Start() override;
    void Back() override;
    void SetCoins();
};

class PanelCoinsInstant : public PanelMain {
    BH_COMPONENT(PanelCoinsInstant)

public:
    void Awake() override;
    void Start() override;
    void Show() override;
    void Back() override;
    void SetCoins();
};

}  // namespace game
