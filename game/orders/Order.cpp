/*
 * Makes the client orders and auction cars offered to the player, tracks the work on them, and
 * writes and reads them as data groups. Generate draws a car and hands it to Fill, which picks
 * services and breaks parts through SetServiceUnits and SetService; each broken part adds to the
 * points and cash, and price, level and bonus time follow from the finished part list. The static
 * mList owns the offered orders until Take moves one out. The mRand members are static working
 * lists shared by all orders; of these mRandClients, the bag of unused faces, carries over from
 * one order to the next.
 */
#include "game/orders/Order.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/catalogues/Equipment.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/orders/PanelService.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelTop.h"
#include "game/workshop/Car.h"
#include "game/workshop/Unit.h"

namespace game {

namespace {

using engine::Random;

// The colour table's eleventh entry, which the tutorial order wears. The
// pool is read by position; when loaded orders have taken colours out of
// it, the table's own entry stands in.
constexpr std::size_t kTutorialColorIndex = 10;
constexpr engine::Color kTutorialColor = engine::Color::FromBytes(140, 100, 10);
constexpr int kTutorialClient = 11;
// The fourth wheel of the model in table order ("C1_K4_Kolo").
constexpr int kTutorialWheel = 4;

bool IsAuction(OrderState type) { return type == OrderState::Auction; }

// The top panel may not exist yet, so the new-order flags in Player are set apart from this and
// hold without it.
void RefreshBadges() {
    if (Interface::mPanelTop) Interface::mPanelTop->SetNew();
}

// Two empty references do not count as the same part: the first test fails before the comparison.
bool SameUnit(const engine::Ref<Unit>& a, const engine::Ref<Unit>& b) {
    // Compared by the part's identity: the part's class is the car's own.
    return a.RawControl() != nullptr && a.RawControl() == b.RawControl();
}

// A random index below `size`. The upper bound is exclusive, so `size` must be above 0: an empty
// list has no index to give.
int Draw(std::size_t size) { return Random::Range(0, static_cast<int>(size)); }

}  // namespace

// Generation ------------------------------------------------------------------

Order* Order::Generate(OrderState type) {
    // The order joins the list only after Fill, so GetCar and GetClient see just the orders that
    // were there before it.
    auto order = std::make_unique<Order>();
    order->Fill(type, GetCar(type), true);
    mList.push_back(std::move(order));
    RefreshBadges();
    // The list keeps ownership. The returned pointer stays good while the list grows, since only
    // the unique_ptr moves, and ends when the order is destroyed.
    return mList.back().get();
}

// Builds an order for a given model through the same Fill, but leaves the player's new-offer flags
// and the badges alone.
Order* Order::GenerateTest(CarState car, OrderState type) {
    auto order = std::make_unique<Order>();
    order->Fill(type, car, false);
    mList.push_back(std::move(order));
    return mList.back().get();
}

// The order of the steps matters: the type and model decide which services and parts can be drawn,
// the auction price subtracts the parts drawn as missing, and the level and bonus time are read
// from the finished part list.
void Order::Fill(OrderState type, CarState car, bool marks) {
    mType = type;
    mCar = car;
    mCarData = CarData::Get(car);
    mColor = CarColors::Get();
    GetServices();
    if (IsAuction(type)) {
        if (marks) Player::mNewAuctions = true;
        SetAuctionPrice();
    } else {
        if (marks) Player::mNewOrders = true;
        mClient = GetClient();
    }
    // The + 1 makes the longest time possible too, because the upper bound of an integer range is
    // exclusive.
    mAvailableTime = Random::Range(kAvailableTimeMin, kAvailableTimeMax + 1);
    SetLevelAndDetachedTime();
}

// Prefers a licensed model that has no listed offer of this kind, drawn at random. mRandCars holds
// the number of offers per model, or -1 for a model without a bought licence.
CarState Order::GetCar(OrderState type) {
    mRandCars.fill(0);
    for (const auto& order : mList) {
        const auto car = static_cast<std::size_t>(order->mCar);
        if (order->mType == type && car < mRandCars.size()) ++mRandCars[car];
    }
    // This pass must follow the counting: a -1 set earlier could be counted up to 0 and pass for a
    // free model.
    for (const LicenceData& row : LicenceData::mList) {
        const Licence* licence = Career::GetLicence(row.mType);
        const auto car = static_cast<std::size_t>(row.mCar);
        if ((licence == nullptr || !licence->mBought) && car < mRandCars.size()) mRandCars[car] = -1;
    }

    mRandCarsChoose.clear();
    for (std::size_t car = 0; car < mRandCars.size(); ++car)
        if (mRandCars[car] == 0) mRandCarsChoose.push_back(static_cast<int>(car));
    if (!mRandCarsChoose.empty())
        return static_cast<CarState>(mRandCarsChoose[static_cast<std::size_t>(Draw(mRandCarsChoose.size()))]);

    // Every licensed model already has an offer of this kind: the one with
    // the fewest, the lowest model on a tie. The first licence is always
    // owned, so the first model stands when nothing else does.
    int best = 0;
    // With counts {2, -1, 1, 1} the result is index 2: the unlicensed model is skipped, and the
    // later 1 does not beat the equal earlier one.
    for (std::size_t car = 0; car < mRandCars.size(); ++car) {
        const int count = mRandCars[car];
        if (count >= 0 &&
            (mRandCars[static_cast<std::size_t>(best)] < 0 || count < mRandCars[static_cast<std::size_t>(best)]))
            best = static_cast<int>(car);
    }
    return static_cast<CarState>(best);
}

// Chooses what the car needs in two stages: each of the six service groups puts forward at most
// one candidate, then candidates are drawn and parts are broken for them until the wanted number
// is reached or none are left.
void Order::GetServices() {
    mServices.clear();
    mRandServices.clear();
    for (const auto* group : {&ServiceData::mEngine, &ServiceData::mWheel, &ServiceData::mChassis,
                              &ServiceData::mWindow, &ServiceData::mLight, &ServiceData::mDashboard})
        GetServices(*group);

    // One rarity draw for the whole order decides whether rare parts may break.
    const float rarity = Random::Range(0.0f, 1.0f);
    // Six candidates give a wanted number from 2 to 7. It may exceed what is available, in which
    // case the loop ends with the candidates and the order has fewer services.
    int count = Random::Range(2, static_cast<int>(mRandServices.size()) + 2);
    while (count > 0 && !mRandServices.empty()) {
        const auto pick = static_cast<std::size_t>(Draw(mRandServices.size()));
        const ServiceData* service = mRandServices[pick];
        // Taken out before its parts are looked up, so the candidates shrink on every round, also
        // when the service is dropped below, and the loop must end.
        mRandServices.erase(mRandServices.begin() + static_cast<std::ptrdiff_t>(pick));

        mRandUnits.clear();
        if (mCarData != nullptr) {
            for (const UnitData& unit : mCarData->mUnits) {
                // Premium parts stay out of the pool; SetServiceUnits may swap one in through its
                // base part.
                if (unit.mLevel > Player::mLevel || unit.mPremium == PremiumState::Part) continue;
                if (unit.mServices.find(service->mTag) == std::string::npos) continue;
                // A part marked this way joins only when the order's rarity draw is 0.4 or less,
                // about two orders in five.
                if (unit.mNotVeryOften && rarity > 0.4f) continue;
                mRandUnits.push_back(&unit);
            }
        }
        // A service with nothing to break is dropped and does not count.
        if (mRandUnits.empty()) continue;

        // The upper bound is exclusive and capped at 5: eight possible parts give 1 to 4 picks,
        // three give 1 or 2. SetServiceUnits may still shrink the pool, so this is a maximum.
        const int picks = Random::Range(1, std::min(static_cast<int>(mRandUnits.size()), 5));
        SetServiceUnits(mRandUnits, picks, *service);
        mServices.push_back(service);
        --count;
    }
}

// Puts forward one service of the group that the player's level allows for this model, or none.
// The candidate is a pointer into the catalogue, not a copy.
void Order::GetServices(const std::deque<ServiceData>& group) {
    const auto car = static_cast<std::size_t>(mCar);
    mRandServicesGroup.clear();
    for (const ServiceData& service : group) {
        // The level table is indexed by model. A model beyond its end reads as 0, and 0 means the
        // service is not offered for it.
        const int level = car < service.mLevel.size() ? service.mLevel[car] : 0;
        if (level > 0 && level <= Player::mLevel) mRandServicesGroup.push_back(&service);
    }
    // Auction cars never ask for premium parts.
    if (IsAuction(mType)) std::erase_if(mRandServicesGroup, [](const ServiceData* s) { return s->mChangeToPremium; });

    // A premium service gets a one in three chance of its own, then still takes part in the even
    // draw below. One premium among four services is chosen with 1/3 + 2/3 * 1/4 = 1/2.
    if (IsPremium(mRandServicesGroup) && Random::Range(0, 3) == 0) {
        mRandServices.push_back(GetPremium(mRandServicesGroup));
        return;
    }
    if (mRandServicesGroup.empty()) return;
    mRandServices.push_back(mRandServicesGroup[static_cast<std::size_t>(Draw(mRandServicesGroup.size()))]);
}

// Breaks up to `count` picks from `units`, which is the caller's own pool and is used up on the
// way. A repair group is one pick however many parts it has, so the order can gain more parts than
// `count`.
void Order::SetServiceUnits(std::vector<const UnitData*>& units, int count, const ServiceData& data) {
    // Parts of one repair group break together: with several groups in the
    // pool, one is chosen and the others' parts leave it.
    mRandUnitsGroup.clear();
    for (const UnitData* unit : units) {
        if (!unit->mRepairGroup) continue;
        const std::string_view group = *unit->mRepairGroup;
        if (std::find(mRandUnitsGroup.begin(), mRandUnitsGroup.end(), group) == mRandUnitsGroup.end())
            mRandUnitsGroup.push_back(group);
    }
    if (mRandUnitsGroup.size() >= 2) {
        const std::string_view chosen = mRandUnitsGroup[static_cast<std::size_t>(Draw(mRandUnitsGroup.size()))];
        // Runs from the back so that erasing an entry does not shift those still to be checked.
        // Parts without a repair group stay.
        for (std::size_t i = units.size(); i-- > 0;)
            if (units[i]->mRepairGroup && *units[i]->mRepairGroup != chosen)
                units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // The pool holds base parts only, so a premium part is removed by way of its base; otherwise
    // the base could be drawn again for the same service.
    auto removeFromPool = [&units](const UnitData* unit) {
        const UnitData* pooled = unit->mPremium == PremiumState::Part && unit->mPremiumBase ? unit->mPremiumBase : unit;
        const auto it = std::find(units.begin(), units.end(), pooled);
        if (it != units.end()) units.erase(it);
    };

    for (int pick = 0; pick < count && !units.empty(); ++pick) {
        const UnitData* unit = units[static_cast<std::size_t>(Draw(units.size()))];
        // Half of the base parts drawn for a normal service become one of their premium versions.
        // An upgrade service keeps the base part, as that is the one to be replaced. The random
        // number is drawn before the test for an empty premium list, so moving that test changes
        // the sequence a fixed seed gives.
        if (!data.mChangeToPremium && unit->mPremium == PremiumState::Base && Random::Range(0, 10) >= 5 &&
            !unit->mPremiums.empty())
            unit = unit->mPremiums[static_cast<std::size_t>(Draw(unit->mPremiums.size()))];

        if (unit->mRepairGroup) {
            // The whole group, whatever the level, tags or premium role of its
            // members: it counts as one pick.
            const std::optional<std::string>& group = unit->mRepairGroup;
            // Goes over the model's whole part list, not the pool, so members that were filtered
            // out earlier break as well. mCarData is set here, because the pool was filled from
            // it.
            for (const UnitData& member : mCarData->mUnits) {
                if (member.mRepairGroup != group) continue;
                SetService(member, data);
                removeFromPool(&member);
            }
        } else {
            SetService(*unit, data);
            removeFromPool(unit);
        }
    }
}

// Decides how one part is broken and counts it in mDamaged. Upgrades and windows are red and
// dashboard parts yellow for both kinds of order; chance decides only for the rest.
void Order::SetService(const UnitData& unit, const ServiceData& data) {
    ++mDamaged;
    if (data.mChangeToPremium) {
        SetServiceRed(unit, data);
    } else if (unit.mType == UnitState::Dashboard) {
        SetServiceYellow(unit, data);
    } else if (unit.mType == UnitState::Window) {
        SetServiceRed(unit, data);
    } else if (!IsAuction(mType)) {
        // One part in three is yellow and two are red; a client's car does not arrive with parts
        // missing.
        if (Random::Range(0, 3) == 1)
            SetServiceYellow(unit, data);
        else
            SetServiceRed(unit, data);
    } else {
        // Of the five equally likely values, 1 gives yellow, 3 and 4 give missing, and 0 and 2
        // give red.
        const int draw = Random::Range(0, 5);
        if (draw == 1)
            SetServiceYellow(unit, data);
        else if (draw >= 3)
            SetServiceMissing(unit, data);
        else
            SetServiceRed(unit, data);
    }
}

// The status is kept twice: mStatusType is what the finish checks compare with green, while
// mStatusBaseType records how the part started and is what the bonus time and the diagnosis counts
// use.
OrderUnit& Order::AddUnit(const UnitData& unit, const ServiceData& data, UnitStatus status, int condition) {
    OrderUnit& entry = mUnits.emplace_back(&unit);
    // The type comes from the service, not from the part, so CheckGroupFinished and GetUnits group
    // parts by the service that asked for them.
    entry.mType = data.mType;
    entry.mStatusType = status;
    entry.mStatusBaseType = status;
    entry.mStatus = condition;
    return entry;
}

OrderUnit& Order::SetServiceRed(const UnitData& unit, const ServiceData& data) {
    // Condition bands do not overlap: red runs from 1 to mRed - 1 and yellow from mRed to mYellow
    // - 1.
    OrderUnit& entry = AddUnit(unit, data, UnitStatus::Red, Random::Range(1, mRed));
    entry.mChangeToPremium = data.mChangeToPremium;
    // A part worth 5 points gives 5 on an auction car and 10 on a client's; SetServiceYellow gives
    // the client's 15.
    mPlayerPoints += IsAuction(mType) ? unit.mPoints : 2 * unit.mPoints;
    // An upgrade is reckoned on three times the base part's price.
    mCash += Helper::GetReplaceCash(data.mChangeToPremium ? 3 * unit.mPrice : unit.mPrice);
    return entry;
}

OrderUnit& Order::SetServiceYellow(const UnitData& unit, const ServiceData& data) {
    OrderUnit& entry = AddUnit(unit, data, UnitStatus::Yellow, Random::Range(mRed, mYellow));
    mPlayerPoints += IsAuction(mType) ? unit.mPoints : 3 * unit.mPoints;
    mCash += Helper::GetRepairCash(unit.mPrice);
    return entry;
}

OrderUnit& Order::SetServiceMissing(const UnitData& unit, const ServiceData& data) {
    OrderUnit& entry = AddUnit(unit, data, UnitStatus::Miss, mMissing);
    mPlayerPoints += IsAuction(mType) ? unit.mPoints : 2 * unit.mPoints;
    // Counts the price of the absent part itself on top of the replacement amount that a red part
    // gets.
    mCash += unit.mPrice + Helper::GetReplaceCash(unit.mPrice);
    return entry;
}

// Refills the bag of faces only once it is empty, so a face comes round again only after the
// others were used. Faces of listed orders are then taken out, in a fresh bag as in a half-used
// one.
void Order::SetClients() {
    if (mRandClients.empty())
        for (int client = 0; client < Content::mClients; ++client) mRandClients.push_back(client);
    // Auction offers carry portrait 0, so it stays out while one is offered.
    for (const auto& order : mList) std::erase(mRandClients, order->mClient);
}

int Order::GetClient() {
    SetClients();
    // Only possible when portrait 0 was the last one left and an auction car
    // is offered: the bag starts over rather than failing.
    if (mRandClients.empty())
        for (int client = 0; client < Content::mClients; ++client) mRandClients.push_back(client);
    // Drawing removes the face from the bag, which keeps the next order from getting it even if
    // this one has left the list.
    const auto pick = static_cast<std::size_t>(Draw(mRandClients.size()));
    const int client = mRandClients[pick];
    mRandClients.erase(mRandClients.begin() + static_cast<std::ptrdiff_t>(pick));
    return client;
}

// Takes the parts drawn as missing off the car's price before scaling. A car worth 1000 without a
// part priced 200 counts as 800 and costs roughly 640 to 880.
void Order::SetAuctionPrice() {
    int missing = 0;
    for (const OrderUnit& unit : mUnits)
        if (unit.mStatus == mMissing) missing += unit.mData->mPrice;
    const float factor = Random::Range(0.8f, 1.1f);
    const int carPrice = mCarData != nullptr ? mCarData->mPrice : 0;
    // The value is taken in single precision, then cut down to tens.
    const float value = factor * static_cast<float>(carPrice - missing);
    mPrice = Helper::RoundMultipleIntNoZero(static_cast<int>(value), 10);
}

void Order::SetLevelAndDetachedTime() {
    // The order needs the level of its most demanding part; a level already higher is kept.
    for (const OrderUnit& unit : mUnits) mPlayerLevel = std::max(mPlayerLevel, unit.mData->mLevel);
    mTime += GetBonusTimeOfParts();
}

// The bonus seconds the part list is worth; auction cars have none. It reads the starting status,
// so repairs do not change the result, and LoadData can use it as the ceiling for a saved time.
float Order::GetBonusTimeOfParts() const {
    float time = 0.0f;
    if (IsAuction(mType)) return time;
    for (const OrderUnit& unit : mUnits) {
        if (unit.mData == nullptr) continue;
        // A red part with three entries in mDetached gives 20 + 15 = 35 seconds; a yellow one with
        // none gives 20 + 20 = 40.
        time += 20.0f + 5.0f * static_cast<float>(unit.mData->mDetached.size());
        if (unit.mStatusBaseType == UnitStatus::Yellow) time += 20.0f;
    }
    return time;
}

// Builds the one fixed order without Fill: model, colour, face, level and times are set by hand,
// with no bonus time. Type and model must be set before GetServicesTutorial, which needs the
// model's parts and doubles the points for a client order.
Order* Order::GenerateTutorial() {
    auto order = std::make_unique<Order>();
    order->mCar = CarState::Car_1;
    order->mCarData = CarData::Get(CarState::Car_1);
    order->mColor =
        CarColors::mColors.size() > kTutorialColorIndex ? CarColors::mColors[kTutorialColorIndex] : kTutorialColor;
    order->mClient = kTutorialClient;
    order->mType = OrderState::Client;
    order->GetServicesTutorial();
    order->mTime = 0.0f;
    order->mAvailableTime = 0;
    order->mPlayerLevel = 1;
    order->mTutorial = true;
    mList.push_back(std::move(order));
    Player::mNewOrders = true;
    RefreshBadges();
    return mList.back().get();
}

// Asks for the first wheel service and breaks one set wheel. The service stays listed even when
// the model has fewer than four matching parts.
void Order::GetServicesTutorial() {
    mServices.clear();
    if (ServiceData::mWheel.empty() || mCarData == nullptr) return;
    const ServiceData& service = ServiceData::mWheel.front();
    mServices.push_back(&service);
    int wheels = 0;
    for (const UnitData& unit : mCarData->mUnits) {
        // The counter goes up only for names that match, since the first test ends the check for
        // others; the first three matches are passed over.
        if (unit.mName.find("Kolo") == std::string::npos || ++wheels < kTutorialWheel) continue;
        // The tutorial's part is not counted as generated damage.
        SetServiceRed(unit, service);
        return;
    }
}

void Order::GenerateTime(OrderState type) {
    (type == OrderState::Client ? mGenerateTimeClient : mGenerateTimeAuction) =
        Random::Range(kGenerateTimeMin, kGenerateTimeMax + 1);
}

// The order in the workshop ---------------------------------------------------

void Order::UpdateBonusTime() {
    // Runs down only while mService is set and time is left. The last step may go slightly below
    // zero, which the panel is still given; the next call then stops here.
    if (!(mTime > 0.0f) || !mService) return;
    mTime -= engine::Time::DeltaTime();
    if (Interface::mPanelTop) Interface::mPanelTop->UpdateTime(mTime);
    if (Interface::mPanelService) Interface::mPanelService->UpdateTime();
}

// Finished means that every listed part is green and every part of the player's car is back on.
// Without a car only the first condition counts.
bool Order::CheckFinished() const {
    for (const OrderUnit& unit : mUnits)
        if (unit.mStatusType != UnitStatus::Green) return false;
    if (const Car* car = Player::mCar.Get())
        for (const Unit* unit : car->mUnits)
            if (unit != nullptr && !unit->mAttached) return false;
    return true;
}

bool Order::IsWorkshopOrder() const {
    // The car marks the order it takes, the parking the one it takes; so the
    // mark holds for the car's order also in the moment the car hands it to
    // the parking, whose row reads its condition then.
    return Player::mCar.Get() != nullptr && mStatus == OrderStatusState::Workshop;
}

// The code is a view into the part's catalogue entry, so no text is copied. It is empty when there
// is no part or no data, and GetDetachedCodes skips such results.
std::string_view Order::DetachedCode(const engine::Ref<Unit>& unit) {
    if (!unit || unit->mData == nullptr) return {};
    return unit->mData->mCode;
}

// One saved order -------------------------------------------------------------

Order::Order(const DataGroup& group) { LoadData(group); }

void Order::SaveData() const { SaveData(mStatus); }

// Writes the order with a status given by the caller, so it can be stored under another one
// without changing mStatus.
void Order::SaveData(OrderStatusState status) const {
    Data::AddGroup("Order");
    Data::AddData("Type", static_cast<int>(mType), static_cast<int>(status));
    Data::AddData("Car", static_cast<int>(mCar));
    // Channels are stored as whole bytes; the pool's colours are multiples of 1/255.
    Data::AddData("Color", static_cast<int>(mColor.r * 255.0f), static_cast<int>(mColor.g * 255.0f),
                  static_cast<int>(mColor.b * 255.0f));
    Data::AddData("Client", mClient);
    Data::AddData("Level", mPlayerLevel);
    Data::AddData("Player", mPlayerPoints);
    Data::AddData("Cash", mCash);
    Data::AddData("Price", mPrice);
    Data::AddData("Costs", mCosts);
    Data::AddData("New", mNew);
    Data::AddData("Time", mTime);
    Data::AddData("Available", mAvailableTime);
    Data::AddData("Services");
    for (const ServiceData* service : mServices) Data::AddValue(std::string_view(service->mCode));
    for (const OrderUnit& unit : mUnits) {
        // LoadData reads these six values by position: code, condition, current status, starting
        // status, detected, type. Their order here and there must stay the same.
        Data::AddData("Unit", std::string_view(unit.mData->mCode), unit.mStatus, static_cast<int>(unit.mStatusType));
        Data::AddValue(static_cast<int>(unit.mStatusBaseType));
        Data::AddValue(unit.mDetected);
        Data::AddValue(static_cast<int>(unit.mType));
    }
    Data::AddData("UnitsDetached");
    for (const std::string& code : GetDetachedCodes()) Data::AddValue(std::string_view(code));
}

// Items are matched by name, so unknown ones are ignored and absent ones leave their fields as
// they were. Only the parts depend on an earlier item, the model; links between other items are
// made after the loop.
void Order::LoadData(const DataGroup& group) {
    for (const DataItem& item : group.mItems) {
        const std::string& name = item.GetName();
        if (name == "Type") {
            mType = static_cast<OrderState>(item.GetInt(0));
            mStatus = static_cast<OrderStatusState>(item.GetInt(1));
        } else if (name == "Car" && mCarData == nullptr) {
            // The model stays the first one read: the parts read after it are its own.
            mCar = static_cast<CarState>(item.GetInt(0));
            mCarData = CarData::Get(mCar);
        } else if (name == "Client") {
            mClient = item.GetInt(0);
            // No new client order draws this face while this order exists.
            std::erase(mRandClients, mClient);
        } else if (name == "Color") {
            // Each channel is a byte: a damaged file's number beyond one
            // would not survive the save's conversion back.
            const auto channel = [&item](int i) {
                return static_cast<float>(std::clamp(item.GetInt(i), 0, 255)) / 255.0f;
            };
            mColor = engine::Color(channel(0), channel(1), channel(2), 1.0f);
            // The colour leaves the pool while this order wears it. Only an exact match is
            // removed; any other colour leaves the pool as it is.
            const auto it = std::find(CarColors::mColors.begin(), CarColors::mColors.end(), mColor);
            if (it != CarColors::mColors.end()) CarColors::mColors.erase(it);
        } else if (name == "Level") {
            mPlayerLevel = item.GetInt(0);
        } else if (name == "Player") {
            mPlayerPoints = item.GetInt(0);
        } else if (name == "Cash") {
            mCash = item.GetInt(0);
        } else if (name == "Price") {
            mPrice = item.GetInt(0);
        } else if (name == "Costs") {
            mCosts = item.GetInt(0);
        } else if (name == "New") {
            mNew = item.GetBool(0);
        } else if (name == "Time") {
            mTime = item.GetFloat(0);
        } else if (name == "Available") {
            mAvailableTime = item.GetInt(0);
        } else if (name == "Services") {
            for (int i = 0; i < item.GetCount(); ++i) {
                // A code the catalogue does not know names no service: skipped.
                if (const ServiceData* service = ServiceData::Get(item.GetString(i))) mServices.push_back(service);
            }
        } else if (name == "Unit") {
            // The model must come first, as the save writes it.
            const UnitData* data = mCarData != nullptr ? mCarData->GetUnitCode(item.GetString(0)) : nullptr;
            // A part that the model does not have is dropped and does not count as damage either.
            if (data == nullptr) continue;
            OrderUnit& unit = mUnits.emplace_back(data);
            unit.mStatus = item.GetInt(1);
            unit.mStatusType = static_cast<UnitStatus>(item.GetInt(2));
            unit.mStatusBaseType = static_cast<UnitStatus>(item.GetInt(3));
            unit.mDetected = item.GetBool(4);
            unit.mType = static_cast<UnitState>(item.GetInt(5));
            // The number of damaged parts is not saved but counted again here, one for each part
            // accepted.
            ++mDamaged;
        } else if (name == "UnitsDetached") {
            // A part is off once: a repeated code (the save writes each once) is dropped.
            for (int i = 0; i < item.GetCount(); ++i) {
                std::string code = item.GetString(i);
                if (std::find(mUnitsDetachedCode.begin(), mUnitsDetachedCode.end(), code) == mUnitsDetachedCode.end())
                    mUnitsDetachedCode.push_back(std::move(code));
            }
        }
    }
    // A damaged file's countdowns are held to what the game itself sets:
    // beyond it one would wrap as it counts down, or never run out.
    mAvailableTime = std::clamp(mAvailableTime, 0, kAvailableTimeMax);
    // Must come after the loop, as the limit is worked out from the loaded parts. A saved 500 with
    // parts worth 75 becomes 75; a time of zero or below, or one that is not a number, becomes 0,
    // and so does any time on an auction car.
    mTime = mTime > 0.0f ? std::min(mTime, GetBonusTimeOfParts()) : 0.0f;
    // The upgrade mark is not saved with the part. It is restored by matching the type that
    // AddUnit copied from the service, once both lists are complete.
    for (const ServiceData* service : mServices) {
        if (!service->mChangeToPremium) continue;
        for (OrderUnit& unit : mUnits)
            if (unit.mType == service->mType) unit.mChangeToPremium = true;
    }
}

// Queries ---------------------------------------------------------------------

bool Order::CheckGroupFinished(UnitState type) const {
    // Also true when the order has no part of this type, so callers that need to tell the two
    // apart must ask GetUnits.
    return std::none_of(mUnits.begin(), mUnits.end(),
                        [type](const OrderUnit& u) { return u.mType == type && u.mStatusType != UnitStatus::Green; });
}

int Order::GetUnits(UnitState type) const {
    return static_cast<int>(
        std::count_if(mUnits.begin(), mUnits.end(), [type](const OrderUnit& u) { return u.mType == type; }));
}

// In the workshop the damage is the parts not yet green, so the figure rises with the work;
// elsewhere it is the number counted when the order was made or loaded. Four damaged parts out of
// 40 show as 36 of 40.
std::string Order::GetConditionPercent() const {
    const int total = mCarData != nullptr ? static_cast<int>(mCarData->mUnits.size()) : 0;
    int damaged = mDamaged;
    if (IsWorkshopOrder())
        damaged = static_cast<int>(std::count_if(
            mUnits.begin(), mUnits.end(), [](const OrderUnit& u) { return u.mStatusType != UnitStatus::Green; }));
    // A damaged file may name more broken parts than the model has.
    damaged = std::clamp(damaged, 0, total);
    return std::to_string(Helper::ToPercent(total - damaged, total)) + "%";
}

// Adding a part twice has no effect, and an empty reference is ignored, so callers need not check
// first.
void Order::AddDetached(const engine::Ref<Unit>& unit) {
    if (unit.RawControl() == nullptr) return;
    for (const auto& listed : mUnitsDetached)
        if (SameUnit(listed, unit)) return;
    mUnitsDetached.push_back(unit);
}

void Order::RemoveDetached(const engine::Ref<Unit>& unit) {
    std::erase_if(mUnitsDetached, [&](const engine::Ref<Unit>& listed) { return SameUnit(listed, unit); });
}

// Joins the two records of removed parts: references to live parts and codes kept from a save or
// from KeepDetachedAsCodes. A kept code is added only when no live part has already given it.
std::vector<std::string> Order::GetDetachedCodes() const {
    std::vector<std::string> codes;
    for (const auto& unit : mUnitsDetached) {
        const std::string_view code = DetachedCode(unit);
        if (!code.empty()) codes.emplace_back(code);
    }
    for (const std::string& code : mUnitsDetachedCode)
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
    return codes;
}

void Order::KeepDetachedAsCodes() {
    // The codes must be collected before the references are cleared, or the parts listed only
    // there would be forgotten.
    mUnitsDetachedCode = GetDetachedCodes();
    mUnitsDetached.clear();
}

bool Order::IsPremium() const { return IsPremium(mServices); }

bool Order::IsPremium(const std::vector<const ServiceData*>& services) { return GetPremium(services) != nullptr; }

// Returns the first upgrade in list order. GetServices relies on this to pick its premium
// candidate, and IsPremium is the same search reduced to yes or no.
const ServiceData* Order::GetPremium(const std::vector<const ServiceData*>& services) {
    for (const ServiceData* service : services)
        if (service->mChangeToPremium) return service;
    return nullptr;
}

OrderUnit* Order::GetOrderUnit(const UnitData* data) {
    if (data == nullptr) return nullptr;
    // Matches by name rather than by address, so `data` may be a different entry with the same
    // name; the first match wins.
    for (OrderUnit& unit : mUnits)
        if (unit.mData->mName == data->mName) return &unit;
    return nullptr;
}

// Counts only parts that were present at the start, as GetTotal does, so the two can be compared.
// Of five parts with two missing and one of the others detected, this gives 1 and GetTotal 3.
int Order::GetDiagnosed() const {
    return static_cast<int>(std::count_if(mUnits.begin(), mUnits.end(), [](const OrderUnit& u) {
        return u.mDetected && u.mStatusBaseType != UnitStatus::Miss;
    }));
}

int Order::GetTotal() const {
    return static_cast<int>(std::count_if(mUnits.begin(), mUnits.end(),
                                          [](const OrderUnit& u) { return u.mStatusBaseType != UnitStatus::Miss; }));
}

// Logs how many entries of `list` the given level is enough for.
void Order::Check(std::string_view name, const std::deque<OrderUnit>& list, int level) {
    const auto count =
        std::count_if(list.begin(), list.end(), [level](const OrderUnit& u) { return u.mData->mLevel <= level; });
    engine::Log::Info(std::string(name) + std::to_string(count));
}

// The list --------------------------------------------------------------------

std::unique_ptr<Order> Order::Take(const Order* order) {
    const auto it = std::find_if(mList.begin(), mList.end(), [order](const auto& o) { return o.get() == order; });
    if (it == mList.end()) return nullptr;
    // Moved out before the erase, which would otherwise destroy the order along with its entry.
    // From here on GetCar and SetClients no longer count it.
    std::unique_ptr<Order> taken = std::move(*it);
    mList.erase(it);
    return taken;
}

// The address is only compared, never followed, so null simply gives false.
bool Order::IsListed(const Order* order) {
    return std::any_of(mList.begin(), mList.end(), [order](const auto& o) { return o.get() == order; });
}

// Destroys the listed orders, so pointers returned by Generate end here. The working lists are
// emptied too, since they hold pointers and text views into the catalogues that would dangle if
// those were rebuilt. Orders moved out by Take are not touched.
void Order::Reset() {
    mList.clear();
    mGenerateTimeClient = 0;
    mGenerateTimeAuction = 0;
    mService = false;
    mRandCars.fill(0);
    mRandCarsChoose.clear();
    mRandClients.clear();
    mRandServices.clear();
    mRandServicesGroup.clear();
    mRandUnits.clear();
    mRandUnitsGroup.clear();
}

}  // namespace game
