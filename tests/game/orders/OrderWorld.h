#pragma once
// The workshop test world (camera, workshop, pool, input, main canvas, a
// small car model for every model) with the order catalogues built and the
// order screens' templates loaded: the order list, the parking and the
// auctions work as in the game, driven by taps through the input path and
// by the game clock's own tick.

#include <functional>
#include <memory>
#include <string>

#include "content/canvas/OrderScreens.h"
#include "engine/core/Random.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/catalogues/Equipment.h"
#include "game/catalogues/ServiceData.h"
#include "game/core/Achievement.h"
#include "game/main/Level.h"
#include "game/orders/Order.h"
#include "game/orders/OrderFlow.h"
#include "game/orders/PanelAuctions.h"
#include "game/orders/PanelOrders.h"
#include "game/orders/PanelParking.h"
#include "game/ui/Dialogs.h"
#include "game/workshop/SideBars.h"
#include "tests/game/orders/ScriptedRandom.h"
#include "tests/game/workshop/WorkshopFixture.h"
#include "tests/support/UiTap.h"

namespace bhtest {

class OrderWorld : public WorkshopFixture {
protected:
    // The rows' templates must be there when the content registry loads its sets.
    void BeforeState() override {
        for (const char* name : {"Car_3", "Car_4", "Car_5", "Car_6", "Car_7"})
            engine::Resources::Register(std::string("Prefabs/Cars/") + name,
                                        std::make_shared<engine::Prefab>([name] { return BuildFixtureCar(name); }));
        content::RegisterOrderContent();
    }
    void SetUp() override {
        WorkshopFixture::SetUp();
        game::Achievement::Load();
        engine::Random::SetSource(std::make_unique<engine::DefaultRandomSource>(99));
    }

    static game::PanelOrders* Orders() { return game::Interface::mPanelOrders.Get(); }
    static game::PanelParking* Parking() { return game::Interface::mPanelParking.Get(); }
    static game::PanelAuctions* Auctions() { return game::Interface::mPanelAuctions.Get(); }
    static game::PanelAuction* Auction() { return game::Interface::mPanelAuction.Get(); }

    // One second of the game clock, as the level's clock runs it.
    static void Tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i)
            while (!game::Level::UpdateTime(1.0f)) {
            }
    }
    void Frames(int count = 1) { mWorld->StepFrames(count); }
    void Settle() { mWorld->StepFrames(60); }

    // Press, hold a frame, release on the object.
    void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        const bh::testing::TapResult tap = bh::testing::TapWidget(*mWorld, go);
        EXPECT_TRUE(tap) << go->Name() << " was not hit (the press landed on \"" << tap.hitName << "\")";
    }
    void Tap(std::string_view pathUnderCanvas) { Tap(Under(pathUnderCanvas)); }
    static engine::GameObject* Under(std::string_view path) {
        engine::GameObject* canvas = engine::GameObject::Find("/Canvas");
        engine::Transform* t = canvas != nullptr ? canvas->transform()->Find(path) : nullptr;
        return t != nullptr ? t->gameObject() : nullptr;
    }
    static bool Shown(const engine::Component* panel) {
        return panel != nullptr && panel->gameObject()->ActiveInHierarchy();
    }

    // An offer of the model with the time left, listed with its row.
    game::Order* Offer(int seconds, CarState car = CarState::Car_1, game::OrderState type = game::OrderState::Client) {
        game::Order* order = game::Order::GenerateTest(car, type);
        order->mAvailableTime = seconds;
        if (type == game::OrderState::Auction)
            Auctions()->Add(order);
        else
            Orders()->Add(order);
        return order;
    }
    // The row's object of the n-th row added.
    static engine::GameObject* OrderRow(std::size_t n) { return Orders()->mItems.at(n)->gameObject(); }
    static engine::GameObject* AuctionRow(std::size_t n) { return Auctions()->mItems.at(n)->gameObject(); }

    // Opens the order list from the top bar and lets it come in.
    void OpenOrders() {
        Tap("PanelTop/ButtonOrders");
        Settle();
    }
    void OpenAuctions() {
        Tap("PanelTop/ButtonAuctions");
        Settle();
    }
    void OpenParking() {
        Tap("PanelTop/ButtonParking");
        Settle();
    }
    void Answer(const char* dialog, bool yes) {
        Tap(std::string(dialog) + (yes ? "/ButtonOk" : "/ButtonCancel"));
        Settle();
    }
};

}  // namespace bhtest
