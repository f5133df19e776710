// The menu screens with a car in the workshop (the small Car_1 of the car
// tests, with the main canvas): each quality button switches the car's
// materials at once, and the tyre test on a car without its wheel "K2"
// does nothing but say so.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Player.h"
#include "game/screens/PanelTest.h"
#include "tests/game/workshop/CarFixture.h"
#include "tests/support/UiTap.h"

namespace bhtest {
namespace {

class MenusCar : public CarFixture {
protected:
    void Tap(const std::string& path) {
        const bh::testing::TapResult tap = bh::testing::TapWidget(*mWorld, "Canvas/" + path);
        EXPECT_TRUE(tap) << path << " not hit (\"" << tap.hitName << "\")";
        Frames(60);
    }
    static std::string ShaderOf(const engine::GameObject* go) {
        auto* renderer = go != nullptr ? go->GetComponent<engine::MeshRenderer>() : nullptr;
        auto material = renderer != nullptr ? renderer->material() : nullptr;
        return material && material->GetShader() ? material->GetShader()->Name() : "<none>";
    }
};

TEST_F(MenusCar, EachQualityButtonSwitchesTheCarsShadersAtOnce) {
    Build(true);
    Prepare({}, false);
    Tap("PanelTop/ButtonOptions");
    Tap("PanelOptions/PanelOptionsMain/Settings");
    struct Row {
        const char* button;
        const char* body;    // the painted shell
        const char* chrome;  // a sound wheel's chrome
    };
    for (const Row& row :
         {Row{"ButtonLow", "Diffuse", "Diffuse"}, Row{"ButtonMedium", "Reflective/Specular", "Reflective/Diffuse"},
          Row{"ButtonHigh", "Reflective/Specular", "Reflective/Specular"}, Row{"ButtonLow", "Diffuse", "Diffuse"}}) {
        Tap(std::string("PanelOptions/PanelGameSettings/Graphic/") + row.button);
        EXPECT_EQ(ShaderOf(Object("Body/N/N_Karoseria")), row.body) << row.button;
        EXPECT_EQ(ShaderOf(U("C1_K1_Kolo")->gameObject()), row.chrome) << row.button;
    }
}

TEST_F(MenusCar, TheTyreTestOnACarWithoutItsWheelK2DoesNothingButSaySo) {
    Build(true);
    Prepare({}, false);
    auto* panel = mCanvas->transform()->Find("PanelTest")->gameObject()->GetComponent<game::PanelTest>();
    panel->Show();
    Frames(30);
    engine::LogCapture log;
    const int level = game::Player::mLevel;
    Tap("PanelTest/ButtonTestVulcanization");
    Frames(30);
    EXPECT_TRUE(log.Contains("wheel K2")) << "the missing wheel is logged";
    EXPECT_FALSE(panel->gameObject()->ActiveSelf()) << "the panel hides all the same";
    EXPECT_EQ(game::Player::mLevel, level);
}

}  // namespace
}  // namespace bhtest
