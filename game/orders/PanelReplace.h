#pragma once
// The two pop-ups that finish the work on parts that cannot be repaired:
// the replacement picker lists the car model's parts of the part's group
// (the right one costs nothing and makes the part good), and the
// missing-part dialog sells a missing part new at its price or used at a
// lower price drawn once per order part, for cash or coins.

#include <vector>

#include "engine/core/Math.h"
#include "game/ui/Panel.h"

class UnitData;

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class DetachedItem;

class UnitItem : public engine::Behaviour {
    BH_COMPONENT(UnitItem)

public:
    const UnitData* mUnitData = nullptr;
    engine::Ref<engine::Text> mName;
    engine::Ref<engine::Image> mIcon;
    engine::Ref<engine::Button> mButton;

    void Awake() override;
    void Set(const UnitData* data);
    void OnClick();
    static void ShowDetached();

private:
    void FindParts();
};

class PanelReplace : public Panel {
    BH_COMPONENT(PanelReplace)

public:
    // The brand whose variants a premium-change order asks for.
    static constexpr const char* kPremiumBrand = "KORVAN";

    std::vector<engine::Ref<UnitItem>> mItems;
    engine::Ref<engine::RectTransform> mItemsContent;
    engine::Ref<engine::RectTransform> mItemsScroll;

    void Awake() override;
    // The rows are placed again once the picker is up: filled while hidden,
    // their layout waited for it.
    void Show() override;
    void Hide() override;
    void Set(const DetachedItem* selected);
    void Add(const UnitData* candidate, const UnitData* premium, const DetachedItem* selected);
    void OnCancel();
};

class ChooseItem : public engine::Behaviour {
    BH_COMPONENT(ChooseItem)

public:
    static constexpr engine::Color mYellowDark = engine::Color::FromBytes(220, 160, 0, 130);
    static constexpr engine::Color mYellowSelected{1.0f, 0.922f, 0.016f, 1.0f};
    static constexpr engine::Color mGreenDark = engine::Color::FromBytes(65, 210, 100, 130);
    static constexpr engine::Color mGreenSelected{0.0f, 1.0f, 0.0f, 1.0f};

    engine::Ref<engine::RectTransform> mRect;
    const UnitData* mUnit = nullptr;
    int mCashValue = 0;
    int mCoinsValue = 0;
    bool mOld = false;
    engine::Ref<engine::Image> mImage;
    engine::Ref<engine::Text> mName;
    engine::Ref<engine::Text> mPrice;
    engine::Ref<engine::Image> mIcon;
    engine::Ref<engine::Text> mCoins;

    void Awake() override;
    void Set(const UnitData* data, bool old);
    void SetColor(bool selected);
    void OnClick();
};

class PanelMissingChoose : public Panel {
    BH_COMPONENT(PanelMissingChoose)

public:
    engine::Ref<ChooseItem> mItemGreen;
    engine::Ref<ChooseItem> mItemYellow;
    engine::Ref<engine::Button> mCashButton;
    engine::Ref<engine::Button> mCoinsButton;
    engine::Ref<ChooseItem> mSelected;

    void Awake() override;
    void Show() override;
    void Hide() override;
    void Set(const UnitData* data);
    void Select(ChooseItem* item);
    void SetCashButton(const ChooseItem* item);
    void SetCoinsButton(bool state);
    void Buy();
    void onCash();
    void onCoins();
    void onYes();
    void CoinsEvent();
    void onCancel();
};

}  // namespace game
