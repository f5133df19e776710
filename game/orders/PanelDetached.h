#pragma once
// The parts off the car in service, one tile each, coloured by what the
// order needs of them. A selected tile offers the one action its status
// allows (attach, replace or repair); a missing part's tile opens its
// purchase; a coin puts back every part that is not missing. When a part
// cannot go on or come off, the another-part-first dialog names the part in
// the way and can move it.

#include <functional>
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

class Unit;

class DetachedItem : public engine::Behaviour {
    BH_COMPONENT(DetachedItem)

public:
    static constexpr engine::Color mRedDark = engine::Color::FromBytes(170, 60, 60, 255);
    static constexpr engine::Color mRedSelected{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color mYellowDark = engine::Color::FromBytes(220, 160, 0, 130);
    static constexpr engine::Color mYellowSelected{1.0f, 0.922f, 0.016f, 1.0f};
    static constexpr engine::Color mGreenDark = engine::Color::FromBytes(65, 210, 100, 130);
    static constexpr engine::Color mGreenSelected{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color mMissing = engine::Color::FromBytes(60, 100, 200, 130);

    engine::Ref<Unit> mUnit;
    engine::Ref<engine::RectTransform> mRect;
    engine::Ref<engine::Image> mImage;
    engine::Ref<engine::Text> mName;
    engine::Ref<engine::Image> mIcon;
    engine::Ref<engine::Button> mButton;

    void Awake() override;
    void Set(Unit* unit);
    void Set(const UnitData* data);
    void SetColor(bool selected);
    void OnClick();

private:
    void FindParts();
};

class PanelDetached : public Panel {
    BH_COMPONENT(PanelDetached)

public:
    std::vector<engine::Ref<DetachedItem>> mItems;
    engine::Ref<DetachedItem> mSelected;
    engine::Ref<engine::RectTransform> mItemsContent;
    engine::Ref<engine::Button> mReplace;
    engine::Ref<engine::Button> mRepair;
    engine::Ref<engine::Button> mAttach;
    engine::Ref<engine::Button> mAttachAll;
    engine::Ref<engine::Image> mIconReplace;
    engine::Ref<engine::Image> mIconRepair;
    engine::Ref<engine::Image> mIconAttach;
    engine::Ref<engine::Image> mIconAttachAll;

    void Awake() override;
    void Start() override;
    void Show() override;

    void Add(Unit* unit);
    void Remove(const Unit* unit);
    void RemoveAll();
    void RefreshItems();
    void Select(DetachedItem* item);

    void SetReplaceButton(bool state);
    void SetRepairButton(bool state);
    void SetAttachButton(bool state);
    void SetAttachAllButton();

    void OnAttach();
    void OnReplace();
    void OnRepair();
    void onCoins();
    void onYes();
    void CoinsEvent();
    void onInfoOk();
    // Closes the panel (its own cancel button).
    void OnCancel();
};

class PanelAttachDetach : public Panel {
    BH_COMPONENT(PanelAttachDetach)

public:
    using EventAttachDetach = std::function<void()>;

    engine::Ref<Unit> mUnit;
    bool mDetach = false;
    engine::Ref<engine::Text> mInfo;
    engine::Ref<engine::Image> mIcon;
    EventAttachDetach onAccept;
    EventAttachDetach onCancel;
    engine::Ref<Unit> mNeedDetachAttach;

    void Awake() override;
    void Set(Unit* unit, bool detach, EventAttachDetach accept, EventAttachDetach cancel);
    void OnAccept();
    void OnCancel();
};

}  // namespace game
