#pragma once
// The main canvas with the catalogues, icons and templates the menu screens
// read, awake and stepped; taps go through the real pointer path.

#include "content/canvas/MenuScreens.h"
#include "engine/core/Platform.h"
#include "game/core/Career.h"
#include "game/screens/PanelShop.h"
#include "game/screens/PanelWorkshop.h"
#include "tests/game/orders/ProgressFixture.h"

namespace bhtest {

class MenusTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        content::RegisterMenuTemplates();
        engine::Platform::SetKind(engine::PlatformKind::Desktop);
    }
    void TearDown() override {
        engine::Platform::SetKind(engine::PlatformKind::Desktop);
        ProgressTest::TearDown();
    }
    // Builds the canvas and lets every screen start.
    void Start() {
        Build();
        Frames(2);
    }
    bool Home() const { return Active("PanelBottom/ButtonHome"); }
    void OpenWorkshop() {
        Tap("PanelTop/ButtonWorkshop");
        Settle();
    }
    void Entry(const char* name) {
        Tap(std::string("PanelWorkshop/PanelWorkshopMain/") + name);
        Settle();
    }
    void Back() {
        Tap("PanelBottom/ButtonBack");
        Settle();
    }
};

}  // namespace bhtest
