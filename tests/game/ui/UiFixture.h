#pragma once
// A world with the main canvas built and awake, a player tap through the
// input path, and the tap sounds recorded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "content/canvas/MainCanvas.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Audio.h"
#include "game/core/Player.h"
#include "game/texts/Localization.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"

namespace bhtest {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the scene; extra runs inside the build, after the canvas.
    void Build(const std::function<void(engine::GameObject* canvas)>& extra = {});

    engine::GameObject* Object(std::string_view path) const;
    template <class T>
    T* Get(std::string_view path) const {
        engine::GameObject* go = Object(path);
        return go != nullptr ? go->GetComponent<T>() : nullptr;
    }
    std::string TextOf(std::string_view path) const;
    bool Active(std::string_view path) const;

    // Press, hold a frame, release at the centre of the object.
    void Tap(std::string_view path);
    void Frames(int count = 1) { mWorld->StepFrames(count); }
    // Long enough for every show or hide animation to end.
    void Settle() { mWorld->StepFrames(60); }

    static bool State(const engine::Component* panel);
    float BlockAlpha() const;
    bool BlockActive() const;
    bool BlockPanelActive() const;
    // Tap sounds played so far.
    int Taps() const;

    std::unique_ptr<engine::World> mWorld;
    engine::GameObject* mCanvas = nullptr;
};

}  // namespace bhtest
