#pragma once
// One car job: a client order paid for the work, or an auction car bought,
// repaired and sold. Both carry the damaged parts the generator chose.
//
// Ownership: an order has exactly one owner at a time. While offered it sits
// in Order::mList; accepting it moves it to the workshop car, parking it to
// a parking row. Rows and dialogs only point at an order, and the list that
// drops it clears them. The damaged parts live in a deque, so the workshop
// car's parts may point at their entries (Unit.mOrderUnit) for as long as
// the order exists, wherever it is moved.
//
// An order and its parts are engine objects only for their identity: every
// screen or part that keeps one across frames holds an engine::Ref, which
// reads as null once the order is paid, deleted or dropped.

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/catalogues/CarData.h"
#include "game/catalogues/ServiceData.h"

namespace game {

class DataGroup;
class Unit;

// Stored as integers in "Orders.dat"; the values must not change.
enum class OrderState : int { None = 0, Client = 1, Auction = 2 };
enum class OrderStatusState : int { None = 0, Workshop = 1, Parking = 2 };
// Condition class of a damaged part.
enum class UnitStatus : int { None = 0, Red = 1, Yellow = 2, Green = 3, Miss = 4, Premium = 5 };

class OrderUnit : public engine::Object {
public:
    explicit OrderUnit(const UnitData* data) : mData(data) {}
    // The workshop car's parts hold the address of their entry.
    OrderUnit(const OrderUnit&) = delete;
    OrderUnit& operator=(const OrderUnit&) = delete;

    const UnitData* mData;
    // Condition percent 0..100.
    int mStatus = 100;
    // The service group of the service that damaged it, not the part's own kind.
    UnitState mType = UnitState::None;
    UnitStatus mStatusType = UnitStatus::Green;
    // The class as generated; it never changes.
    UnitStatus mStatusBaseType = UnitStatus::Green;
    bool mDetected = false;
    // The replacement must be the premium variant.
    bool mChangeToPremium = false;
    // The used replacement's price of a missing part, drawn when first offered; not stored.
    int mMissingPrice = 0;
};

class Order : public engine::Object {
public:
    Order() = default;
    // Reads one saved order (a group "Order" of "Orders.dat").
    explicit Order(const DataGroup& group);
    Order(const Order&) = delete;
    Order& operator=(const Order&) = delete;

    OrderState mType = OrderState::None;
    OrderStatusState mStatus = OrderStatusState::None;
    CarState mCar = CarState::Car_1;
    const CarData* mCarData = nullptr;
    engine::Color mColor = engine::Color::White();
    // Portrait "Client_<n>", 0..20; auction cars have no client and carry 0.
    int mClient = 0;
    // At most one per service group, in the order they were drawn.
    std::vector<const ServiceData*> mServices;
    std::deque<OrderUnit> mUnits;
    // The parts of the workshop car that are off for this order.
    std::vector<engine::Ref<Unit>> mUnitsDetached;
    // The same as part codes, while the order is away from the workshop car
    // (read from the orders file, or kept when the car was parked).
    std::vector<std::string> mUnitsDetachedCode;
    bool mNew = true;
    int mAvailableTime = 0;
    int mPlayerLevel = 0;
    int mPlayerPoints = 0;
    // Bonus time left; counts down only while the service runs.
    float mTime = 0.0f;
    int mCash = 0;
    int mPrice = 0;
    int mCosts = 0;
    // The guided tutorial's fixed first order (GenerateTutorial); never
    // stored, since nothing is saved before the tutorial ends.
    bool mTutorial = false;

    // Countdowns to the next client order and the next auction car.
    static inline int mGenerateTimeClient = 0;
    static inline int mGenerateTimeAuction = 0;
    // The ranges the game draws its countdowns from (seconds, both ends
    // drawn); a countdown read from a file is held to 0 .. the top.
    static constexpr int kGenerateTimeMin = 20;
    static constexpr int kGenerateTimeMax = 29;
    static constexpr int kAvailableTimeMin = 600;
    static constexpr int kAvailableTimeMax = 899;
    // The offers of both kinds; the workshop order and the parked ones are not here.
    static inline std::vector<std::unique_ptr<Order>> mList;
    // The bonus clock runs (a service is in progress); never stored.
    static inline bool mService = false;

    // Condition thresholds: 0 missing, 1..33 red, 34..66 yellow, 67..100 green.
    static constexpr int mMissing = 0;
    static constexpr int mRed = 34;
    static constexpr int mYellow = 67;

    // Generator scratch, reused by every order.
    static inline std::array<int, static_cast<std::size_t>(CarState::Count)> mRandCars{};
    static inline std::vector<int> mRandCarsChoose;
    // The client-portrait bag.
    static inline std::vector<int> mRandClients;
    static inline std::vector<const ServiceData*> mRandServices;
    static inline std::vector<const ServiceData*> mRandServicesGroup;
    static inline std::vector<const UnitData*> mRandUnits;
    static inline std::vector<std::string_view> mRandUnitsGroup;

    // Generators: each makes a new order, appends it to mList and returns it.
    static Order* Generate(OrderState type);
    static Order* GenerateTutorial();
    // A developer order of the given model, licensed or not; no badge.
    static Order* GenerateTest(CarState car, OrderState type);

    // The bonus countdown of the workshop car's order, every frame.
    void UpdateBonusTime();
    // Every damaged part is good and every part of the workshop car is on it.
    // Only while a car is in the workshop.
    bool CheckFinished() const;
    bool CheckGroupFinished(UnitState type) const;
    int GetUnits(UnitState type) const;
    // The car's condition as a whole percent and "%".
    std::string GetConditionPercent() const;
    void AddDetached(const engine::Ref<Unit>& unit);
    // Leaves the list of parts that are off (a part put back on).
    void RemoveDetached(const engine::Ref<Unit>& unit);
    bool IsPremium() const;
    // The bonus time the generator gives these parts: the most an order of
    // them can have (an auction car has none).
    float GetBonusTimeOfParts() const;
    OrderUnit* GetOrderUnit(const UnitData* data);
    int GetDiagnosed() const;
    int GetTotal() const;
    // The parts that are off, as part codes: the list of parts and then the
    // codes not yet turned into parts.
    std::vector<std::string> GetDetachedCodes() const;
    // Turns the parts that are off into codes: the order is leaving the
    // workshop car, whose object the next order of the model reuses.
    void KeepDetachedAsCodes();
    // Whether this is the order of the car in the workshop.
    bool IsWorkshopOrder() const;

    void SaveData() const;
    void LoadData(const DataGroup& group);

    static bool IsPremium(const std::vector<const ServiceData*>& services);
    static const ServiceData* GetPremium(const std::vector<const ServiceData*>& services);
    static void GenerateTime(OrderState type);
    // Refills the portrait bag when it is empty, then takes out every offer's portrait.
    static void SetClients();
    // "Orders.dat".
    static void Save();
    static void Load();
    // Developer log: name and the number of parts whose level is at most level.
    static void Check(std::string_view name, const std::deque<OrderUnit>& list, int level);

    // Takes the order out of mList; null when it is not there.
    static std::unique_ptr<Order> Take(const Order* order);
    static bool IsListed(const Order* order);

    static void Reset();

private:
    void Fill(OrderState type, CarState car, bool marks);
    static CarState GetCar(OrderState type);
    void GetServices();
    void GetServices(const std::deque<ServiceData>& group);
    void SetServiceUnits(std::vector<const UnitData*>& units, int count, const ServiceData& data);
    void SetService(const UnitData& unit, const ServiceData& data);
    OrderUnit& SetServiceRed(const UnitData& unit, const ServiceData& data);
    OrderUnit& SetServiceYellow(const UnitData& unit, const ServiceData& data);
    OrderUnit& SetServiceMissing(const UnitData& unit, const ServiceData& data);
    OrderUnit& AddUnit(const UnitData& unit, const ServiceData& data, UnitStatus status, int condition);
    static int GetClient();
    void SetAuctionPrice();
    void SetLevelAndDetachedTime();
    void GetServicesTutorial();
    static std::string_view DetachedCode(const engine::Ref<Unit>& unit);
    void SaveData(OrderStatusState status) const;

    // Damaged parts made by the generator or read from the file.
    int mDamaged = 0;
};

// An order owned inside a scene component (the workshop car, a parking row).
// A component copied by Instantiate (a car or a row made from its template)
// starts without one.
class OwnedOrder {
public:
    OwnedOrder() = default;
    OwnedOrder(const OwnedOrder& /*other*/) {}
    OwnedOrder& operator=(const OwnedOrder&) = delete;
    OwnedOrder& operator=(std::unique_ptr<Order> order) {
        mOrder = std::move(order);
        return *this;
    }

    Order* get() const { return mOrder.get(); }
    Order* operator->() const { return mOrder.get(); }
    Order& operator*() const { return *mOrder; }
    explicit operator bool() const { return mOrder != nullptr; }
    bool operator==(const Order* order) const { return mOrder.get() == order; }
    // Hands the order on; nothing is left here.
    std::unique_ptr<Order> release() { return std::move(mOrder); }

private:
    std::unique_ptr<Order> mOrder;
};

// Orders by offer time left, shortest first.
struct OrderSort {
    int Compare(const Order& x, const Order& y) const {
        return x.mAvailableTime < y.mAvailableTime ? -1 : (x.mAvailableTime > y.mAvailableTime ? 1 : 0);
    }
    bool operator()(const Order* x, const Order* y) const { return Compare(*x, *y) < 0; }
};

}  // namespace game
