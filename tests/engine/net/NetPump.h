#pragma once
// Steps a world until a download has finished, with a wall-clock budget (the
// transfer runs in real time whatever the frames say).

#include <chrono>
#include <thread>

#include "engine/net/WebRequest.h"
#include "engine/scene/World.h"

namespace bhtest {

template <class Done>
bool StepUntilReal(engine::World& world, Done done, int budgetMs = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(budgetMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        world.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace bhtest
