/*
 * Carries a client's offer from its arrival in the list to the workshop. PanelOrders::UpdateTime
 * ages the rows, drops those that ran out and adds new orders; a tap makes OrderItem pass its
 * accept and cancel callbacks to PanelStartOrder, and an accepted offer goes through TakeIn to
 * OrderFlow. Rows only point at orders owned by Order::mList, so taking an order out and clearing
 * its row belong together. mTiminig and mAsking tell the tick which rows are being answered.
 */
#include "game/orders/PanelOrders.h"

#include <string>

#include "engine/core/Callback.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/core/Tutorial.h"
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

constexpr int kTutorialClient = 11;
// The list never grows beyond seven rows by itself.
constexpr std::size_t kMaxRows = 6;

// Lets callers pass a null object, which is skipped.
void Shown(engine::GameObject* go, bool state) {
    if (go != nullptr) go->SetActive(state);
}

}  // namespace

// Row -------------------------------------------------------------------------

void OrderItem::Awake() { FindWidgets(); }

void OrderItem::FindWidgets() {
    // A row taken from its pool under a screen that is switched off has not
    // woken yet when it is filled.
    if (mFound) return;
    // The flag also keeps the listener below single. Both Awake and the Set methods come through
    // here, and a second AddListener would make one tap run OnClick twice.
    mFound = true;
    const engine::Transform* row = transform();
    mCarRect = ui::Find<engine::RectTransform>(row, "Car");
    mBackground = gameObject()->GetComponent<engine::Image>();
    mClient = ui::Find<engine::Image>(row, "Client");
    mCash = ui::Find<engine::Text>(row, "Cash");
    mPoints = ui::Find<engine::Text>(row, "Points/Count");
    mBonusTime = ui::Find<engine::Text>(row, "BonusTime/Count");
    mTime = ui::Find<engine::Text>(row, "Time");
    mPremiumKorvan = ui::FindObject(row, "PremiumKorvan");
    mServices.Find(row);
    // Each copy of the template answers for itself.
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener(ui::Bind(this, &OrderItem::OnClick));
}

// The part common to normal and tutorial rows. Callers have already turned away a null order; the
// old car picture goes back first, before the new one takes its place in mCarRect.
void OrderItem::Fill(Order* order) {
    row::ReturnCarPicture(mCarRect);
    mOrder = order;
    mAsking = false;
    row::SetCarPicture(mCarRect, *order);
    ui::Write(mCash, Helper::ToCash(order->mCash));
    if (mPremiumKorvan) mPremiumKorvan->SetActive(order->IsPremium());
    mServices.Set(*order);
    SetBackground();
}

void OrderItem::Set(Order* order) {
    FindWidgets();
    if (order == nullptr) return;
    Fill(order);
    // Undoes SetTutorial, which hides the time on a row that may later be used again for a normal
    // offer.
    if (mTime) mTime->gameObject()->SetActive(true);
    if (mClient) mClient->sprite = Content::GetIcon("Client_" + std::to_string(order->mClient));
    ui::Write(mTime, Helper::ToMinutesTime(order->mAvailableTime));
    ui::Write(mPoints, std::to_string(order->mPlayerPoints));
    ui::Write(mBonusTime, Helper::ToTime(order->mTime));
    mTiminig = true;
}

// Shows a fixed client picture instead of the order's own, hides the time and starts with the
// countdown off.
void OrderItem::SetTutorial(Order* order) {
    FindWidgets();
    if (order == nullptr) return;
    Fill(order);
    if (mTime) mTime->gameObject()->SetActive(false);
    if (mClient) mClient->sprite = Content::GetIcon("Client_" + std::to_string(kTutorialClient));
    mTiminig = false;
}

// A row with 1 left goes to 0 and returns false, which makes the list drop it. A paused row keeps
// its time and so stays; a row without an order returns false.
bool OrderItem::UpdateTime() {
    if (mOrder == nullptr) return false;
    if (mTiminig) --mOrder->mAvailableTime;
    ui::Write(mTime, Helper::ToMinutesTime(mOrder->mAvailableTime));
    return mOrder->mAvailableTime > 0;
}

void OrderItem::OnClick() {
    if (mOrder == nullptr) return;
    // The offer does not age while the player reads it.
    mTiminig = false;
    // The list looks at this only during the tutorial; otherwise the stopped countdown is enough
    // to keep the row.
    mAsking = true;
    // Cleared before SetBackground, which picks the colour from it.
    mOrder->mNew = false;
    SetBackground();
    if (PanelStartOrder* dialog = Interface::mPanelStartOrder.Get()) {
        dialog->Set(*mOrder, ui::Bind(this, &OrderItem::OrderAccept), ui::Bind(this, &OrderItem::OrderCancel));
        dialog->Show();
    }
    Audio::PlayOneTime(SoundType::Tap);
    if (Tutorial::mActive) Tutorial::SetNext("Button");
}

// With a car already in, nothing is taken yet: the row stays paused until the question is
// answered, yes leading to onReplace and no to OrderCancel.
void OrderItem::OrderAccept() {
    if (mOrder == nullptr) return;
    if (OrderFlow::HasCar()) {
        if (PanelQuestion* question = Interface::mPanelQuestion.Get()) {
            question->Set(TranslateState::CarReplace, ui::Bind(this, &OrderItem::onReplace),
                          ui::Bind(this, &OrderItem::OrderCancel));
            question->Show();
        }
        return;
    }
    TakeIn();
}

void OrderItem::onReplace() {
    if (mOrder == nullptr) return;
    // Parks the present car before TakeIn brings in the next one.
    OrderFlow::ParkCar();
    TakeIn();
}

void OrderItem::TakeIn() {
    // Order and list are copied to locals because this row gives up its mOrder during Remove.
    Order* order = mOrder;
    PanelOrders* list = Interface::mPanelOrders.Get();
    OrderFlow::Show();
    // Ownership must leave Order::mList before Remove runs. Remove and Drop also call Order::Take
    // and destroy what they get, which would otherwise be the order just accepted.
    std::unique_ptr<Order> owned = Order::Take(order);
    // The row goes back to its pool here: nothing below may touch it.
    if (list != nullptr) list->Remove(order);
    OrderFlow::SetOrder(std::move(owned));
    OrderFlow::OfferParking();
    if (list != nullptr) list->Back();
}

// Lets the offer age again. A tutorial order still does not, because PanelOrders::UpdateTime
// passes over it while the tutorial runs.
void OrderItem::OrderCancel() {
    mTiminig = true;
    mAsking = false;
}

void OrderItem::SetBackground() {
    if (mBackground && mOrder != nullptr)
        mBackground->color = mOrder->mNew ? Content::mColorNew : engine::Color::White();
}

// List ------------------------------------------------------------------------

void PanelOrders::Awake() {
    PanelMain::Awake();
    mItemsContent = ui::Find<engine::RectTransform>(transform(), "Items/Viewport/Content");
}

void PanelOrders::UpdateTime() {
    // Runs from the end because Drop erases at i: dropping row 2 of 0..3 moves row 3 into its
    // place, and that one has been visited already.
    for (std::size_t i = mItems.size(); i-- > 0;) {
        OrderItem* item = mItems[i].Get();
        // While the tutorial runs its order has no time: its row stays, so the
        // arrow keeps pointing at it and a tap on it is never lost to a row
        // dropped and added again; the row the player is answering stays, or
        // the accept would find nothing to accept.
        if (item != nullptr && Tutorial::mActive && (item->mAsking || (item->mOrder && item->mOrder->mTutorial)))
            continue;
        if (item == nullptr || !item->UpdateTime()) Drop(i);
    }

    // Returns before the timer is touched, so with seven rows the wait for the next order stands
    // still and goes on once a row leaves.
    if (mItems.size() > kMaxRows) return;
    // An empty list skips the wait altogether. Otherwise a timer at 1 drops to 0 here and an order
    // comes on this same tick.
    if (!mItems.empty()) {
        --Order::mGenerateTimeClient;
        if (Order::mGenerateTimeClient > 0) return;
    }
    Order::GenerateTime(OrderState::Client);
    if (Tutorial::mActive) {
        // During the tutorial an order is added only to an empty list, so the tutorial's order
        // gets no company.
        if (mItems.empty()) Add(Order::GenerateTutorial());
    } else {
        Add(Order::Generate(OrderState::Client));
    }
}

void PanelOrders::Add(Order* order) {
    if (order == nullptr) return;
    engine::GameObject* go = PoolManager::CreateOrderItem(mItemsContent);
    OrderItem* item = go != nullptr ? go->GetComponent<OrderItem>() : nullptr;
    if (item == nullptr) return;
    // The running tutorial decides how the row looks, not the order's own mTutorial.
    if (Tutorial::mActive)
        item->SetTutorial(order);
    else
        item->Set(order);
    mItems.emplace_back(item);
    row::Place(mItems, item);
}

void PanelOrders::Remove(const Order* order) {
    // Kept alive until its row has let go of it.
    const std::unique_ptr<Order> dropped = Order::Take(order);
    if (order == nullptr) return;
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        // The order is only compared by address, so this also works for TakeIn, which already owns
        // it. The loop ends at the first match, as Drop shifts the rows behind it.
        if (mItems[i] && mItems[i]->mOrder == order) {
            Drop(i);
            return;
        }
    }
}

void PanelOrders::Drop(std::size_t index) {
    // A copy, because the erase below destroys the list's own reference.
    const engine::Ref<OrderItem> item = mItems[index];
    mItems.erase(mItems.begin() + static_cast<std::ptrdiff_t>(index));
    if (!item) return;
    // Lives to the end of the method, so the order is destroyed only after the row has cleared
    // mOrder.
    const std::unique_ptr<Order> dropped = Order::Take(item->mOrder);
    row::ReturnCarPicture(item->mCarRect);
    // OnClick, OrderAccept and onReplace return on a null order, so a tap or answer reaching the
    // row while it lies in the pool does nothing.
    item->mOrder = nullptr;
    item->mAsking = false;
    PoolManager::DestroyOrderItem(item->gameObject());
}

void PanelOrders::Show() {
    PanelMain::Show();
    row::Opened(this);
    if (Tutorial::mActive) Tutorial::SetNext("Button");
    row::FitContent(mItemsContent);
}

void PanelOrders::Hide() {
    PanelMain::Hide();
    row::Seen(mItems, Player::mNewOrders);
    row::Closed();
    if (Tutorial::mActive) Tutorial::SetNext("HidePanelOrder");
}

void PanelOrders::Back() { Home(); }

// Offer dialog ------------------------------------------------------------------

void PanelStartOrder::Awake() {
    Panel::Awake();
    const engine::Transform* dialog = transform();
    mClient = ui::Find<engine::Image>(dialog, "Client");
    mServices = ui::Find<engine::RectTransform>(dialog, "Services");
    mEngine = ui::Find<engine::Text>(dialog, "Services/ServiceEngineInfo");
    mWheel = ui::Find<engine::Text>(dialog, "Services/ServiceWheelInfo");
    mChassis = ui::Find<engine::Text>(dialog, "Services/ServiceChassisInfo");
    mWindow = ui::Find<engine::Text>(dialog, "Services/ServiceWindowInfo");
    mLight = ui::Find<engine::Text>(dialog, "Services/ServiceLightInfo");
    mDashboard = ui::Find<engine::Text>(dialog, "Services/ServiceDashboardInfo");
    // Read once, before Show first stretches the dialog, so it stays the height without lines.
    if (mRect) mHeight = mRect->SizeDelta().y;
}

// Returns null for a group that has no line in the dialog; Set then leaves that service out.
engine::Text* PanelStartOrder::Line(UnitState group) const {
    switch (group) {
        case UnitState::Chassis:
            return mChassis;
        case UnitState::Engine:
            return mEngine;
        case UnitState::Wheel:
            return mWheel;
        case UnitState::Light:
            return mLight;
        case UnitState::Window:
            return mWindow;
        case UnitState::Dashboard:
            return mDashboard;
        default:
            return nullptr;
    }
}

void PanelStartOrder::Set(const Order& order, EventQuestion yes, EventQuestion no) {
    if (mClient) mClient->sprite = Content::GetIcon("Client_" + std::to_string(order.mClient));
    // The dialog is reused, so all lines of the previous offer are hidden before this order's are
    // shown.
    for (engine::Text* line :
         {mEngine.Get(), mWheel.Get(), mChassis.Get(), mWindow.Get(), mLight.Get(), mDashboard.Get()})
        if (line != nullptr) Shown(line->gameObject(), false);
    for (const ServiceData* service : order.mServices) {
        engine::Text* line = Line(service->mType);
        if (line == nullptr) continue;
        // Services of the same group share one line, and the last one's text stays.
        line->SetText(Localization::Get(service->mTranslate));
        Shown(line->gameObject(), true);
    }
    onYes = std::move(yes);
    onNo = std::move(no);
}

void PanelStartOrder::Show() {
    Panel::Show();
    if (!mRect || !mServices) return;
    // The block grows with the lines shown; the dialog fits around it.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(mServices);
    // Adds to the stored height, not the present one. With 300 stored, lines of 120 give 420, and
    // a next offer with 80 gives 380 instead of 500.
    mRect->SetSizeDelta({mRect->SizeDelta().x, mHeight + mServices->GetRect().height});
}

void PanelStartOrder::OnYes() {
    // Hidden before the callback runs, since accepting may open the replace question or close the
    // whole list.
    Hide();
    engine::Run(onYes);
    Audio::PlayOneTime(SoundType::Tap);
}

void PanelStartOrder::OnNo() {
    Hide();
    engine::Run(onNo);
    Audio::PlayOneTime(SoundType::Tap);
}

}  // namespace game
