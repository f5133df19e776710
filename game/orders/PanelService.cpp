/*
 * Shows an order's service sheet: a client portrait or car picture, the pay and bonus time, and
 * buttons for the part groups with tiles for the selected group. Set takes the order and fills the
 * header; Show then writes the condition, colours the groups and selects the first unfinished one.
 * Select refills the tiles from the pool, and a tapped tile hides the sheet and has the car select
 * that part. A paid shortcut runs from onCoins through onYes to CoinsEvent and reveals the parts
 * still hidden. The tiles refer to the order's own entries, so the order has to outlive them.
 */
#include "game/orders/PanelService.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/physics/Physics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/catalogues/ServiceData.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/core/Tutorial.h"
#include "game/orders/ListLayout.h"
#include "game/orders/Order.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelBottom.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Car.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Unit.h"

namespace game {

namespace {

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kYellow{1.0f, 0.922f, 0.016f, 1.0f};
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr engine::Color kCoinsOff{1.0f, 1.0f, 1.0f, 0.25f};
// Icon position on a tile that also shows its name. A tile for an undetected part has no name and
// puts its icon at zero instead.
constexpr engine::Vector2 kPartIcon{0.0f, -20.5f};
// Where the pay box and the condition go beside a portrait and beside a car picture.
constexpr float kOthersClient = 90.0f;
constexpr float kConditionClient = -165.0f;
constexpr float kOthersAuction = 130.0f;
constexpr float kConditionAuction = -190.0f;
// Shortcut prices on Windows Phone, where cash stands in for coins.
constexpr int kRevealCoins = 1;
constexpr int kRevealCash = 10;

// Group buttons are named like their group and tried in this order.
constexpr std::array<UnitState, 6> kGroups{UnitState::Chassis, UnitState::Engine, UnitState::Wheel,
                                           UnitState::Light,   UnitState::Window, UnitState::Dashboard};

void SetActive(const engine::Component* part, bool active) {
    if (part != nullptr) part->gameObject()->SetActive(active);
}

// Changes x alone, so the height and depth set in the layout survive the switch between client and
// auction orders.
void MoveX(engine::Transform* t, float x) {
    if (t == nullptr) return;
    engine::Vector3 p = t->LocalPosition();
    p.x = x;
    t->SetLocalPosition(p);
}

}  // namespace

// Tile ------------------------------------------------------------------------

void ServiceItem::Awake() { FindParts(); }

void ServiceItem::FindParts() {
    // Only the first call does the lookups, whether it comes from Awake or from a Set on a tile
    // that has not woken yet.
    if (mButton) return;
    mButton = gameObject()->GetComponent<engine::Button>();
    mRect = dynamic_cast<engine::RectTransform*>(transform());
    mRectBackground = gameObject()->GetComponent<engine::Image>();
    mName = ui::Find<engine::Text>(transform(), "Name");
    mIcon = ui::Find<engine::Image>(transform(), "Icon");
    // The listeners copied with the template would call the template's tile.
    if (mButton) {
        mButton->onClick.RemoveAllListeners();
        mButton->onClick.AddListener(ui::Bind(this, &ServiceItem::onClick));
    }
}

void ServiceItem::Set(OrderUnit* unit) {
    FindParts();
    // Stored before the null test, so a tile given no part also ignores taps: onClick stops at a
    // null entry.
    mUnit = unit;
    if (unit == nullptr || unit->mData == nullptr) return;
    ui::Write(mName, Localization::Get(unit->mData->mUnitName));
    if (mName) mName->gameObject()->SetActive(unit->mDetected);
    if (mIcon) {
        mIcon->sprite =
            unit->mDetected ? Content::GetUnitUI(unit->mData->mIcon) : Content::GetIcon("IconInvisibilityService");
        mIcon->rectTransform()->SetAnchoredPosition(unit->mDetected ? kPartIcon : engine::Vector2(0.0f));
        mIcon->SetNativeSize();
    }
    if (!mRectBackground) return;
    // A pooled tile may still wear the colour of its last part, so it starts from white.
    // Undetected parts stop there, which keeps their status hidden as well.
    mRectBackground->color = engine::Color::White();
    if (!unit->mDetected) return;
    switch (unit->mStatusType) {
        case UnitStatus::Red:
            mRectBackground->color = kRed;
            break;
        case UnitStatus::Yellow:
            mRectBackground->color = kYellow;
            break;
        case UnitStatus::Green:
            mRectBackground->color = kGreen;
            break;
        case UnitStatus::Miss:
            mRectBackground->color = kBlue;
            break;
        default:
            break;
    }
}

// Repaints name and icon only; the entry, the background colour and the detected state stay as
// they are. It serves the moment when a listed entry changes to its premium variant.
void ServiceItem::Set(const UnitData* data) {
    FindParts();
    if (data == nullptr) return;
    ui::Write(mName, Localization::Get(data->mUnitName));
    if (mIcon) {
        mIcon->sprite = Content::GetUnitUI(data->mIcon);
        mIcon->SetNativeSize();
    }
}

void ServiceItem::onClick() {
    const OrderUnit* entry = mUnit.Get();
    // An undetected part ignores the tap without a message, since any answer would say something
    // about it.
    if (entry == nullptr || !entry->mDetected || entry->mData == nullptr) return;
    Car* car = Player::mCar.Get();
    Unit* unit = car != nullptr ? car->GetUnitByName(entry->mData->mName) : nullptr;
    if (unit == nullptr) return;
    // A part that is off the car cannot be selected on it, so the player gets a message and the
    // sheet stays open.
    if (!unit->mAttached) {
        if (Interface::mPanelInfo) {
            Interface::mPanelInfo->Set(TranslateState::InfoServiceUnitDetached);
            Interface::mPanelInfo->Show();
        }
        return;
    }
    // The panels hide only once the unit is known to be attached, so a refused tap leaves the
    // screen as it was.
    if (Interface::mPanelService) Interface::mPanelService->HideSilent();
    if (Interface::mPanelBottom) Interface::mPanelBottom->HideSilent();
    const engine::Collider* collider = unit->mCollision ? unit->mCollision->GetComponent<engine::Collider>() : nullptr;
    const UnitState kind = unit->mData != nullptr ? unit->mData->mType : UnitState::None;
    // Lights and windows are selected with the body shown; the other kinds bring up their group
    // first. SelectUnit comes last in both cases, after the view has been prepared.
    if (kind != UnitState::Light && kind != UnitState::Window)
        car->SelectGroup(collider);
    else
        car->ShowBody();
    car->SelectUnit(collider);
}

// Screen ----------------------------------------------------------------------

void PanelService::Awake() {
    PanelMain::Awake();
    const engine::Transform* root = transform();
    mCar = ui::Find<engine::RectTransform>(root, "Car");
    mClient = ui::Find<engine::RectTransform>(root, "Client");
    mServices = ui::Find<engine::RectTransform>(root, "Services");
    mOthers = ui::Find<engine::RectTransform>(root, "Others");
    mCash = ui::Find<engine::Text>(root, "Others/Cash");
    mCondition = ui::Find<engine::Text>(root, "Condition/Percent");
    mPoints = ui::Find<engine::Text>(root, "Others/Points/Count");
    mBonusTime = ui::Find<engine::Image>(root, "Others/BonusTime");
    mBonusTimeCount = ui::Find<engine::Text>(root, "Others/BonusTime/Count");
    // Each group button sits under Services by its name, with its counter inside. Select looks the
    // button up again by ToString of the group, so these names and the ToString results have to
    // agree.
    auto group = [&](engine::Ref<engine::Button>& button, engine::Ref<engine::Text>& count, const char* name) {
        button = ui::Find<engine::Button>(root, std::string("Services/") + name);
        count = ui::Find<engine::Text>(root, std::string("Services/") + name + "/Count");
    };
    group(mWheel, mWheelCount, "Wheel");
    group(mEngine, mEngineCount, "Engine");
    group(mChassis, mChassisCount, "Chassis");
    group(mWindow, mWindowCount, "Window");
    group(mLight, mLightCount, "Light");
    group(mDashboard, mDashboardCount, "Dashboard");
    mCoins = ui::Find<engine::Button>(root, "Coins");
    mCoinsIcon = ui::Find<engine::Image>(root, "Coins/Icon");
    mInfo = ui::Find<engine::Text>(root, "Info");
    mPremiumKorvan = ui::Find<engine::Image>(root, "PremiumKorvan");
    mItemsContent = ui::Find<engine::RectTransform>(root, "Items/Viewport/Content");
}

void PanelService::Start() {
    PanelMain::Start();
    // The reveal shortcut is paid in cash on this platform, so its button shows the cash icon.
    if (Helper::IsWindowsPhone() && mCoinsIcon) mCoinsIcon->sprite = Content::GetIcon("Icon_Cash");
}

void PanelService::Set(Order* order) {
    // The tiles show the parts of the order this screen showed last; they go
    // with it, or the next Show would refresh them from an order that may be gone.
    ClearItems();
    mOrder = order;
    // The buttons all go off first, and SetService turns on those the new order has a service for.
    // With a null order the method stops right after, leaving no tiles and no group buttons.
    for (UnitState type : kGroups)
        if (engine::Button* button = GroupButton(type)) button->gameObject()->SetActive(false);
    if (order == nullptr) return;
    SetActive(mPremiumKorvan, order->IsPremium());
    SetActive(mClient, false);
    SetActive(mCar, false);
    SetActive(mBonusTime, order->mTime > 0.0f);
    ui::Write(mBonusTimeCount, Helper::ToTime(order->mTime));
    for (const ServiceData* service : order->mServices)
        if (service != nullptr) SetService(*service);

    // The whole condition box has to move, not just the percent text inside it, hence the parent.
    // It stays null when the text was not found, and MoveX accepts that.
    engine::Transform* condition = mCondition ? mCondition->transform()->Parent() : nullptr;
    int pay = order->mCash;
    if (order->mType == OrderState::Client) {
        SetActive(mInfo, true);
        if (mClient) {
            if (auto* portrait = mClient->gameObject()->GetComponent<engine::Image>())
                portrait->sprite = Content::GetIcon("Client_" + std::to_string(order->mClient));
            mClient->gameObject()->SetActive(true);
        }
        MoveX(mOthers, kOthersClient);
        MoveX(condition, kConditionClient);
    } else {
        SetActive(mInfo, false);
        if (mCar) {
            mCar->gameObject()->SetActive(true);
            // The last car's picture goes back to the pool first, or pictures would pile up under
            // mCar. Looking at child 0 is enough because this code adds one picture at a time.
            if (mCar->ChildCount() > 0) PoolManager::DestroyCarUI(mCar->GetChild(0)->gameObject());
            const std::string name = "UI" + std::string(ToString(order->mCar));
            if (engine::GameObject* picture = PoolManager::CreateCarUI(Content::GetItemUI(name), mCar, name)) {
                // A pooled picture can come with the place and scale of its last use, so both are
                // set afresh.
                if (auto* rect = dynamic_cast<engine::RectTransform*>(picture->transform()))
                    rect->SetAnchoredPosition({0.0f, 0.0f});
                picture->transform()->SetLocalScale(engine::Vector3(1.0f));
                if (auto* mask = ui::Find<engine::Image>(picture->transform(), "Mask")) mask->color = order->mColor;
            }
        }
        MoveX(mOthers, kOthersAuction);
        MoveX(condition, kConditionAuction);
        // Any order that is not a client's shows mCash plus mPrice: 300 and 1200 appear as 1500. A
        // client order shows mCash alone.
        pay = Helper::AddSaturated(order->mCash, order->mPrice);
    }
    ui::Write(mPoints, std::to_string(order->mPlayerPoints));
    ui::Write(mCash, Helper::ToCash(pay));
    SetCoinsCost();
}

// Relies on mOrder, which Set assigns before it walks the services; without it the count reads 0.
void PanelService::SetService(const ServiceData& data) {
    if (engine::Button* button = GroupButton(data.mType)) button->gameObject()->SetActive(true);
    ui::Write(GroupCount(data.mType), std::to_string(mOrder != nullptr ? mOrder->GetUnits(data.mType) : 0));
}

void PanelService::Show() {
    PanelMain::Show();
    mPanelSelected = this;
    SelectChildPanelNoHome(this);
    if (Interface::mPanelTop) Interface::mPanelTop->SetButtons(false);
    for (auto& item : mItems)
        if (item && item->mUnit) item->Set(item->mUnit);
    // Written here rather than in Set, because work on the car can change the condition between
    // two openings of the same order.
    if (mOrder != nullptr) ui::Write(mCondition, mOrder->GetConditionPercent());
    // Must come before Select: it puts every group button back to its unselected shade and would
    // wipe the highlight that Select gives.
    SetFinished();
    // When every serviced group is finished this passes None, and Select then only empties the
    // tiles and the info text.
    Select(GetFirstGroup());
    if (Tutorial::mActive) Tutorial::SetNext("Button");
}

void PanelService::Hide() { PanelMain::Hide(); }

void PanelService::HideSilent() {
    // Only a shown screen gives back its lock: the bottom bar's silent hide
    // reaches this screen again as its child page.
    const bool shown = std::find(mShowed.begin(), mShowed.end(), this) != mShowed.end();
    // The shown test above has to run before this call, since hiding is what can take the panel
    // out of mShowed. The top buttons are then given back once, matching the SetButtons(false) in
    // Show.
    PanelMain::HideSilent();
    if (shown && Interface::mPanelTop) Interface::mPanelTop->SetButtons(true);
}

// The replacement picker calls this after a premium change. If the entry's group is not on display
// no tile matches and nothing happens; its tile reads the new part from the entry when that group
// is next selected.
void PanelService::Set(const OrderUnit* unit, const UnitData* data) {
    for (auto& item : mItems)
        if (item && item->mUnit == unit) {
            item->Set(data);
            return;
        }
}

void PanelService::UpdateTime() {
    // The time comes from the order of the car in the workshop, not from mOrder, which may be
    // another order.
    const Car* car = Player::mCar.Get();
    const Order* order = car != nullptr ? car->mOrder.get() : nullptr;
    if (order == nullptr || !mBonusTime) return;
    // At zero the whole box goes off. Later calls take the other branch and merely write to the
    // hidden text; the box comes back through Set, for an order with time left.
    if (mBonusTime->gameObject()->ActiveSelf() && order->mTime <= 0.0f)
        mBonusTime->gameObject()->SetActive(false);
    else
        ui::Write(mBonusTimeCount, Helper::ToTime(order->mTime));
}

// Walks kGroups in its fixed order and takes the first group that has a service and is not
// finished. With services for Engine and Wheel and the engine done, the result is Wheel. None
// means there is no order or nothing left to do.
UnitState PanelService::GetFirstGroup() const {
    if (mOrder == nullptr) return UnitState::None;
    for (UnitState type : kGroups) {
        const bool serviced = std::any_of(mOrder->mServices.begin(), mOrder->mServices.end(),
                                          [type](const ServiceData* s) { return s != nullptr && s->mType == type; });
        if (serviced && !mOrder->CheckGroupFinished(type)) return type;
    }
    return UnitState::None;
}

bool PanelService::CheckFinished(UnitState type) const { return mOrder != nullptr && mOrder->CheckGroupFinished(type); }

void PanelService::SetFinished() {
    // Every background returns to the normal colour before the finished groups turn green, so a
    // group that was finished in the last order does not stay green in this one.
    for (UnitState type : kGroups)
        if (engine::Button* button = GroupButton(type))
            if (auto* back = button->gameObject()->GetComponent<engine::Image>()) back->color = mColorNormal;
    if (mOrder != nullptr)
        for (const ServiceData* service : mOrder->mServices) {
            if (service == nullptr || !CheckFinished(service->mType)) continue;
            if (engine::Button* button = GroupButton(service->mType))
                if (auto* back = button->gameObject()->GetComponent<engine::Image>()) back->color = mColorNormalGreen;
        }
    // SetColor reads the background to tell finished from unfinished, so it runs after both loops.
    // It brings each button's icon and count to the same colour as its background.
    for (UnitState type : {UnitState::Engine, UnitState::Wheel, UnitState::Chassis, UnitState::Window, UnitState::Light,
                           UnitState::Dashboard})
        SetColor(GroupButton(type), false);
}

void PanelService::SetColor(engine::Button* button, bool selected) {
    if (button == nullptr) return;
    auto* back = button->gameObject()->GetComponent<engine::Image>();
    if (back == nullptr) return;
    // The background colour itself records whether a group is finished: the two plain colours mean
    // unfinished, anything else finished. Selection only changes the shade within that pair, so
    // mColorNormalGreen becomes mColorSelectedGreen. Painting a button's background in some other
    // colour would make its group count as finished here.
    const bool white = back->color == mColorSelected || back->color == mColorNormal;
    const engine::Color color =
        white ? (selected ? mColorSelected : mColorNormal) : (selected ? mColorSelectedGreen : mColorNormalGreen);
    back->color = color;
    if (auto* icon = ui::Find<engine::Image>(button->transform(), "Icon")) icon->color = color;
    if (auto* count = ui::Find<engine::Text>(button->transform(), "Count")) count->color = color;
}

void PanelService::ClearItems() {
    for (auto& item : mItems)
        if (item) PoolManager::DestroyServiceItem(item->gameObject());
    mItems.clear();
}

void PanelService::Select(UnitState type) {
    ClearItems();
    ui::Write(mInfo, std::string());
    // None empties the tiles and the text but leaves mSelectedGroup and the highlighted button as
    // they were.
    if (type == UnitState::None) return;
    mSelectedGroup = type;
    AddUnits(type);
    // The old button fades before the new one lights up, so choosing the same group twice ends
    // with it highlighted.
    if (mSelectedButton) SetColor(mSelectedButton, false);
    mSelectedButton = mServices ? ui::Find<engine::Button>(mServices, ToString(type)) : nullptr;
    SetColor(mSelectedButton, true);
    if (mOrder == nullptr) return;
    // The first service of the group supplies the text. A group without one keeps the text emptied
    // above.
    for (const ServiceData* service : mOrder->mServices)
        if (service != nullptr && service->mType == type) {
            ui::Write(mInfo, Localization::Get(service->mTranslate));
            return;
        }
}

void PanelService::AddUnits(UnitState type) {
    ClearItems();
    if (mOrder == nullptr) return;
    // Taken by reference, so each tile is tied to the order's own entry and not to a copy that
    // would be gone after the loop. The entries must stay in place while tiles refer to them.
    for (OrderUnit& unit : mOrder->mUnits) {
        if (unit.mType != type) continue;
        auto* item = ui::ListRow<ServiceItem>(PoolManager::CreateServiceItem(mItemsContent));
        if (item == nullptr) continue;
        item->Set(&unit);
        mItems.emplace_back(item);
    }
    ui::CentreWideList(mItemsContent, ui::Width(mRect), ui::Width(mRect));
}

// Counts the entries that are not detected yet, across all groups and not just the one on display.
int PanelService::GetDetected() const {
    if (mOrder == nullptr) return 0;
    return static_cast<int>(
        std::count_if(mOrder->mUnits.begin(), mOrder->mUnits.end(), [](const OrderUnit& u) { return !u.mDetected; }));
}

void PanelService::SetCoinsCost() {
    // The shortcut is open only while something is left to reveal. With five parts and two of them
    // undetected the button works; once all five are detected the count is 0 and it fades.
    const bool on = GetDetected() > 0;
    if (mCoins) mCoins->SetInteractable(on);
    if (mCoinsIcon) mCoinsIcon->color = on ? engine::Color::White() : kCoinsOff;
}

// Group buttons -------------------------------------------------------------------

void PanelService::OnEngine() {
    Select(UnitState::Engine);
    Audio::PlayOneTime(SoundType::Tap);
}
void PanelService::OnWheel() {
    Select(UnitState::Wheel);
    Audio::PlayOneTime(SoundType::Tap);
}
void PanelService::OnChassis() {
    Select(UnitState::Chassis);
    Audio::PlayOneTime(SoundType::Tap);
}
void PanelService::OnWindow() {
    Select(UnitState::Window);
    Audio::PlayOneTime(SoundType::Tap);
}
void PanelService::OnLight() {
    Select(UnitState::Light);
    Audio::PlayOneTime(SoundType::Tap);
}
void PanelService::OnDashboard() {
    Select(UnitState::Dashboard);
    Audio::PlayOneTime(SoundType::Tap);
}

// Reveal-all shortcut -------------------------------------------------------------

void PanelService::onCoins() {
    PanelQuestion* question = Interface::mPanelQuestion;
    if (Helper::IsWindowsPhone()) {
        // Cash is tested before the question appears, and onYes relies on that when it deducts the
        // sum without a test of its own. Exactly 10 is enough.
        if (Player::mCash < kRevealCash) {
            if (Interface::mPanelInfo) {
                Interface::mPanelInfo->Set(TranslateState::CoinsNotEnoughtWP);
                Interface::mPanelInfo->Show();
            }
            Audio::PlayOneTime(SoundType::Tap);
            return;
        }
        if (question != nullptr) {
            question->Set(TranslateState::CoinsDetectServicesWP, ui::Bind(this, &PanelService::onYes), nullptr,
                          kRevealCash);
            question->Show();
        }
    } else if (question != nullptr) {
        question->Set(TranslateState::CoinsDetectServices, ui::Bind(this, &PanelService::onYes), nullptr, kRevealCoins);
        question->Show();
    }
    Audio::PlayOneTime(SoundType::Tap);
}

void PanelService::onYes() {
    if (Helper::IsWindowsPhone()) {
        Player::SetCash(-kRevealCash);
        // The cash is taken on the spot, so the reveal follows directly. With coins it is handed
        // to BuyByCoins as the callback instead.
        CoinsEvent();
        return;
    }
    Player::BuyByCoins(kRevealCoins, ui::Bind(this, &PanelService::CoinsEvent));
}

void PanelService::CoinsEvent() {
    if (mOrder != nullptr)
        for (OrderUnit& unit : mOrder->mUnits) unit.mDetected = true;
    // Tiles do not follow the detected flag on their own, so the group last selected is built
    // again to show names, icons and status colours. SetCoinsCost then finds nothing hidden and
    // switches the shortcut off.
    Select(mSelectedGroup);
    SetCoinsCost();
}

// Null for a type without a button, such as None, and for a button that Awake did not find, so
// callers test the result.
engine::Button* PanelService::GroupButton(UnitState type) const {
    switch (type) {
        case UnitState::Wheel:
            return mWheel;
        case UnitState::Engine:
            return mEngine;
        case UnitState::Chassis:
            return mChassis;
        case UnitState::Window:
            return mWindow;
        case UnitState::Light:
            return mLight;
        case UnitState::Dashboard:
            return mDashboard;
        default:
            return nullptr;
    }
}

// Has to cover the same types as GroupButton. A further group needs a case in both, a place in
// kGroups and in the list in SetFinished, and its widgets looked up in Awake.
engine::Text* PanelService::GroupCount(UnitState type) const {
    switch (type) {
        case UnitState::Wheel:
            return mWheelCount;
        case UnitState::Engine:
            return mEngineCount;
        case UnitState::Chassis:
            return mChassisCount;
        case UnitState::Window:
            return mWindowCount;
        case UnitState::Light:
            return mLightCount;
        case UnitState::Dashboard:
            return mDashboardCount;
        default:
            return nullptr;
    }
}

}  // namespace game
