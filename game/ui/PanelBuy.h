#pragma once
// The buy dialog of the equipment screens. Filled with a buy callback it
// offers a cash and a coin price; without one it only informs. Paying
// happens here; what a purchase means is the callback's business.

#include <functional>

#include "game/ui/Panel.h"

class BuildingData;
class BuildingElementData;
class LicenceData;
class ToolData;

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class PanelBuy : public Panel {
    BH_COMPONENT(PanelBuy)

public:
    using EventBuy = std::function<void()>;

    engine::Ref<engine::Text> mTitle;
    engine::Ref<engine::Text> mInfo;
    engine::Ref<engine::Button> mCashButton;
    engine::Ref<engine::Image> mCashIcon;
    engine::Ref<engine::Button> mCoinsButton;
    engine::Ref<engine::Text> mCashCount;
    engine::Ref<engine::Text> mCoinsCount;
    EventBuy onBuy;
    int mCash = 0;

    void Awake() override;

    void Set(const BuildingData& data, EventBuy buy);
    void Set(const BuildingData& data);
    void Set(const BuildingElementData& data, EventBuy buy);
    void Set(const BuildingElementData& data);
    void Set(const LicenceData& data, EventBuy buy);
    void Set(const LicenceData& data);
    void Set(const ToolData& data, EventBuy buy);
    void Set(const ToolData& data);

    // What the coins button charges: the cash price / 100, at least 1.
    int CoinPrice() const;

    void OnBuyCash();
    void OnCoins();
    void onYesCoins();
    void CoinsEvent();
    void OnCancel();

private:
    void Offer(int cash, EventBuy buy);
    void SetInfo(int requiredLevel, int bonus);
    void SetRequiredLevel(int requiredLevel);
    void SetButtons(bool active);
    void OnCoinsNo();
};

}  // namespace game
