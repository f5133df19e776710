/*
 * Gives UI tests a fresh world with one canvas, plus helpers to place boxes and play the mouse.
 * The mouse helpers only queue input, so a test sees its effect after the next Frame. Positions
 * passed to Box are relative to the parent's centre, while the mouse helpers want screen points,
 * which Screen converts from canvas-centred ones.
 */
#pragma once
// A world with one 800x600 canvas at scale 1: a child anchored at the
// centre with anchored position p sits at screen point (400, 300) + p.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        Screen::SetSize(800, 600);
        // The world comes before the canvas, because MakeCanvas creates its object without naming
        // a world.
        world = std::make_unique<World>();
        canvas = MakeCanvas("Canvas", 0);
    }
    void TearDown() override { world.reset(); }

    Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name);
        auto* c = go->AddComponent<Canvas>();
        c->referenceResolution = {800.0f, 600.0f};
        c->sortingOrder = sortingOrder;
        // Sets the root rectangle at once, so tests can raycast or read positions before the first
        // Frame.
        c->UpdateRootRect();
        return c;
    }

    // A box centred at `center` (relative to the parent's centre).
    RectTransform* Box(const std::string& name, Transform* parent, Vector2 center, Vector2 size,
                       bool withImage = true) {
        // A null parent means the main canvas.
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent ? parent : canvas->transform());
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(center);
        if (withImage) go->AddComponent<Image>();
        return rt;
    }

    // Inside the fixture Screen::SetSize still finds the engine class, because name lookup before
    // :: ignores functions.
    static Vector2 Screen(Vector2 p) { return Vector2(400.0f, 300.0f) + p; }

    void Frame(float dt = 1.0f / 60.0f) { world->Step(dt); }
    void MoveMouse(Vector2 screen) { Input::QueueMouseMove(screen); }
    void MouseDown(Vector2 screen) {
        // The move is queued first so that the press happens at the new position, not the previous
        // one.
        Input::QueueMouseMove(screen);
        Input::QueueMouseButton(0, true);
    }
    void MouseUp(Vector2 screen) {
        Input::QueueMouseMove(screen);
        Input::QueueMouseButton(0, false);
    }

    std::unique_ptr<World> world;
    Canvas* canvas = nullptr;
};

}  // namespace uitest
