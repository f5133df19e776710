// Pools hand out parked objects before they copy a template, by name where
// the kind needs it, and forget objects destroyed outside them.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/core/Content.h"
#include "game/workshop/PoolManager.h"

namespace {

using engine::GameObject;
using game::PoolManager;

// Runs PoolManager's static calls against a new world for each test, with a "Pool" object to park
// in and a "List" object as the parent for taken ones. A test takes an object, returns it, then
// takes again and compares pointers to tell a reused object from a fresh copy. The pool's lists
// and Content's template are static, so both are reset before the world is built and again before
// it goes.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        PoolManager::Reset();
        game::Content::Reset();
        world = std::make_unique<engine::World>();
        world->BuildScene("Main", [&](engine::Scene&) {
            GameObject::Create("Pool");
            list = GameObject::Create("List")->transform();
        });
        world->Step(1.0f / 60.0f);
        row = Template("OrderItem");
        game::Content::mOrderItem = row;
    }
    void TearDown() override {
        PoolManager::Reset();
        game::Content::Reset();
        world.reset();
    }
    static std::shared_ptr<engine::Prefab> Template(std::string name) {
        return std::make_shared<engine::Prefab>([name] {
            auto* go = GameObject::Create(name);
            // A scale of 2 makes the reset visible: a taken row must read scale 1, so one that
            // kept the template's scale would fail.
            go->transform()->SetLocalScale({2, 2, 2});
            return go;
        });
    }

    std::unique_ptr<engine::World> world;
    engine::Transform* list = nullptr;
    std::shared_ptr<engine::Prefab> row;
};

TEST_F(PoolTest, AnEmptyPoolCopiesAndAReturnedObjectComesBackActiveAndPlaced) {
    GameObject* a = PoolManager::CreateOrderItem(list);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "OrderItem");
    a->transform()->SetLocalPosition({5, 5, 5});
    PoolManager::DestroyOrderItem(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->transform()->Parent()->Name(), "Pool");
    GameObject* b = PoolManager::CreateOrderItem(list);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(b->transform()->Parent(), list);
    EXPECT_EQ(b->transform()->LocalScale(), engine::Vector3(1.0f));
    EXPECT_EQ(b->transform()->LocalPosition(), engine::Vector3(0.0f));
}

TEST_F(PoolTest, ReturningTwiceKeepsOneEntryAndRowsComeBackFirstInFirstOut) {
    GameObject* a = PoolManager::CreateOrderItem(list);
    GameObject* b = PoolManager::CreateOrderItem(list);
    PoolManager::DestroyOrderItem(a);
    // The repeated return must leave the list alone: two rows returned in three calls give a size
    // of 2, not 3.
    PoolManager::DestroyOrderItem(a);
    PoolManager::DestroyOrderItem(b);
    EXPECT_EQ(PoolManager::mOrderItem.size(), 2u);
    EXPECT_EQ(PoolManager::CreateOrderItem(list), a);
    EXPECT_EQ(PoolManager::CreateOrderItem(list), b);
}

TEST_F(PoolTest, TheCarPoolTellsCarsAndPicturesApartByName) {
    const auto car = Template("Car_3");
    const auto picture = Template("UICar_3");
    GameObject* workshopCar = PoolManager::CreateCar(car, list, "Car_3");
    GameObject* shown = PoolManager::CreateCarUI(picture, list, "UICar_3");
    PoolManager::DestroyCar(workshopCar);
    PoolManager::DestroyCarUI(shown);
    // The car was returned first, so the name has to decide here, not the order of return.
    EXPECT_EQ(PoolManager::CreateCarUI(picture, list, "UICar_3"), shown);
    // No object of that name: a new copy, though the list holds another.
    GameObject* other = PoolManager::CreateCar(Template("Car_5"), list, "Car_5");
    EXPECT_NE(other, workshopCar);
    EXPECT_EQ(other->Name(), "Car_5");
    // Car_3 is the one entry left: the picture was taken out again, and Car_5 is a new copy still
    // in use.
    EXPECT_EQ(PoolManager::mCar.size(), 1u);
}

TEST_F(PoolTest, AnObjectDestroyedOutsideThePoolDropsOut) {
    GameObject* a = PoolManager::CreateOrderItem(list);
    PoolManager::DestroyOrderItem(a);
    // The object dies while parked. The next take must pass over its entry, remove it and copy the
    // template, which leaves the list empty.
    engine::DestroyImmediate(a);
    GameObject* b = PoolManager::CreateOrderItem(list);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_TRUE(PoolManager::mOrderItem.empty());
}

TEST_F(PoolTest, ATakeWithoutATemplateLogsAndReturnsNothing) {
    game::Content::mOrderItem.reset();
    engine::LogCapture capture;
    EXPECT_EQ(PoolManager::CreateOrderItem(list), nullptr);
    EXPECT_TRUE(capture.Contains("no template"));
}

}  // namespace
