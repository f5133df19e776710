#pragma once
// A small car of the Car_1 model in the layout the car builder makes (root
// tagged "Car" with "Body", groups, parts named by their unit keys with a
// collision child, doors under "D"), in a world with the camera, the car
// pivot, the pool and the input component, optionally the main canvas.
// Parts are boxes, so the tests see the rules, not the looks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/World.h"
#include "game/orders/Order.h"
#include "game/workshop/Car.h"
#include "game/workshop/Unit.h"

namespace bhtest {

class CarFixture : public ::testing::Test {
protected:
    // The game's state is built as the level builds it, then the car's
    // state materials stand in for the content's.
    void SetUp() override;
    void TearDown() override;
    // What a fixture sets before the state is built: its content, its data folder.
    virtual void BeforeState() {}

    // Builds the world; with the canvas the side bars and the hint line are real.
    void Build(bool canvas = false);
    // A new client order of Car_1 with these damaged parts (name, condition).
    std::unique_ptr<game::Order> MakeOrder(const std::vector<std::pair<std::string, int>>& parts) const;
    // Player::mCar is the car, the order is handed to it; start begins the service.
    game::Order* Prepare(const std::vector<std::pair<std::string, int>>& parts, bool start = true);

    game::Unit* U(std::string_view name) const;
    engine::GameObject* Object(std::string_view path) const;
    void Frames(int count) { mWorld->StepFrames(count); }
    // The screen point of a collider child of the object (its own, else the first below).
    engine::Vector2 ScreenOf(const engine::GameObject* object) const;

    std::unique_ptr<engine::World> mWorld;
    game::Car* mCar = nullptr;
    engine::GameObject* mCanvas = nullptr;
};

}  // namespace bhtest
