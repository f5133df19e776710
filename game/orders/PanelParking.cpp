#include "game/orders/PanelParking.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Helper.h"
#include "game/orders/Order.h"
#include "game/orders/OrderFlow.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/PoolManager.h"

namespace game {

namespace {

// Where the boxes stand: an auction car has no client, cash or bonus time,
// so its points and condition move up.
struct KindLayout {
    engine::Vector2 points;
    engine::Vector2 condition;
    engine::Vector2 bonusTime;
};
constexpr KindLayout kAuctionLayout{{38.0f, -32.0f}, {-80.0f, -32.0f}, {136.0f, -28.0f}};
constexpr KindLayout kClientLayout{{136.0f, -77.0f}, {-80.0f, -77.0f}, {136.0f, -28.0f}};

void Place(engine::RectTransform* rect, engine::Vector2 position) {
    if (rect != nullptr) rect->SetAnchoredPosition(position);
}

void Shown(engine::Component* widget, bool state) {
    if (widget != nullptr) widget->gameObject()->SetActive(state);
}

}  // namespace

// Row -------------------------------------------------------------------------

void ParkingItem::Awake() { FindWidgets(); }

void ParkingItem::FindWidgets() {
    // A row taken from its pool under a screen that is switched off has not
    // woken yet when it is filled.
    if (mFound) return;
    mFound = true;
    const engine::Transform* row = transform();
    mCarRect = ui::Find<engine::RectTransform>(row, "Car");
    mPointsRect = ui::Find<engine::RectTransform>(row, "Points");
    mBonusTimeRect = ui::Find<engine::RectTransform>(row, "BonusTime");
    mConditionRect = ui::Find<engine::RectTransform>(row, "Condition");
    mClient = ui::Find<engine::Image>(row, "Client");
    mCash = ui::Find<engine::Text>(row, "Cash");
    mPoints = ui::Find<engine::Text>(row, "Points/Count");
    mBonusTime = ui::Find<engine::Text>(row, "BonusTime/Count");
    mCondition = ui::Find<engine::Text>(row, "Condition/Percent");
    mServices.Find(row);
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener(ui::Bind(this, &ParkingItem::OnClick));
}

void ParkingItem::Set(std::unique_ptr<Order> order) {
    FindWidgets();
    if (!order) return;
    mOrder = std::move(order);
    Order& parked = *mOrder.get();
    // Read while the order still counts as the workshop's: a car parked from
    // the workshop shows the share of parts already good.
    const std::string condition = parked.GetConditionPercent();
    // The car object goes back to the pool and serves the next order of its
    // model; the parts that are off stay with this order as codes.
    parked.KeepDetachedAsCodes();
    parked.mStatus = OrderStatusState::Parking;

    row::ReturnCarPicture(mCarRect);
    row::SetCarPicture(mCarRect, parked);
    if (mClient) mClient->sprite = Content::GetIcon("Client_" + std::to_string(parked.mClient));
    ui::Write(mBonusTime, Helper::ToTime(parked.mTime));
    if (mConditionRect) mConditionRect->gameObject()->SetActive(true);
    ui::Write(mCondition, condition);
    ui::Write(mPoints, std::to_string(parked.mPlayerPoints));

    const bool auction = parked.mType == OrderState::Auction;
    const KindLayout& layout = auction ? kAuctionLayout : kClientLayout;
    Place(mPointsRect, layout.points);
    Place(mConditionRect, layout.condition);
    Place(mBonusTimeRect, layout.bonusTime);
    if (mBonusTimeRect) mBonusTimeRect->gameObject()->SetActive(!auction);
    Shown(mClient, !auction);
    Shown(mCash, !auction);
    if (!auction) ui::Write(mCash, Helper::ToCash(parked.mCash));

    mServices.Set(parked);
}

void ParkingItem::OnClick() {
    if (!mOrder) return;
    Audio::PlayOneTime(SoundType::Tap);
    PanelQuestion* question = Interface::mPanelQuestion.Get();
    if (question == nullptr) return;
    question->Set(OrderFlow::HasCar() ? TranslateState::CarReplace : TranslateState::CarFromParking,
                  ui::Bind(this, &ParkingItem::OrderAccept), ui::Bind(this, &ParkingItem::OrderCancel));
    question->Show();
}

void ParkingItem::OrderAccept() {
    Order* order = mOrder.get();
    if (order == nullptr) return;
    PanelParking* parking = Interface::mPanelParking.Get();
    // The car standing there takes a new row at the end first, so the parking
    // is never empty in between.
    if (OrderFlow::HasCar()) OrderFlow::ParkCar();
    std::unique_ptr<Order> owned = parking != nullptr ? parking->Remove(order) : mOrder.release();
    OrderFlow::SetOrder(std::move(owned));
    OrderFlow::OfferParking();
    if (parking != nullptr) parking->Back();
    OrderFlow::Show();
}

// Screen ------------------------------------------------------------------------

void PanelParking::Awake() {
    PanelMain::Awake();
    mInfo = ui::Find<engine::Text>(transform(), "Info");
    mItemsContent = ui::Find<engine::RectTransform>(transform(), "Items/Viewport/Content");
}

void PanelParking::Start() {
    PanelMain::Start();
    ui::Write(mInfo, Localization::Get(TranslateState::EmptyParking));
}

void PanelParking::Add(std::unique_ptr<Order> order) {
    if (!order) return;
    engine::GameObject* go = PoolManager::CreateParkingItem(mItemsContent);
    ParkingItem* item = go != nullptr ? go->GetComponent<ParkingItem>() : nullptr;
    if (item == nullptr) {
        engine::Log::Info("Parking: no row to park the car in");
        return;
    }
    item->Set(std::move(order));
    mItems.emplace_back(item);
}

std::unique_ptr<Order> PanelParking::Remove(const Order* order) {
    std::unique_ptr<Order> owned = Order::Take(order);
    for (auto it = mItems.begin(); it != mItems.end(); ++it) {
        ParkingItem* item = it->Get();
        if (item == nullptr || item->mOrder.get() != order) continue;
        if (!owned) owned = item->mOrder.release();
        row::ReturnCarPicture(item->mCarRect);
        mItems.erase(it);
        PoolManager::DestroyParkingItem(item->gameObject());
        break;
    }
    return owned;
}

void PanelParking::Show() {
    PanelMain::Show();
    row::Opened(this);
    std::erase_if(mItems, [](const engine::Ref<ParkingItem>& item) { return !item; });
    if (mInfo) mInfo->gameObject()->SetActive(mItems.empty());
}

void PanelParking::Hide() {
    PanelMain::Hide();
    if (Interface::mPanelTop) Interface::mPanelTop->SetButtons(true);
}

void PanelParking::Back() { Home(); }

}  // namespace game
