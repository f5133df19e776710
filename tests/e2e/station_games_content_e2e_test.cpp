// Everything the tyre machine and the three stations apart look up, in the
// real main scene as the game starts it, on every tier, in both buildings
// and for every car model: the machines' pivots, holders, wheels and tyres,
// their layers and the balancer light; each model's roller set with its
// studs; the meters with their bars, sliders and lamps; the spots and the
// cans with their sprays and nozzles; the pictures; the direct-start
// popup's games. Then what the stations' rules need of the shapes: a stud
// holds its roller's centre, only rollers meet the pick ray, every bar top
// can be caught, a nozzle's corner lies in a spot's depth, and a can lies
// under the air-conditioning tutorial's arrow. And every station's view
// keeps within the car view's triangle budget.

#include <gtest/gtest.h>

#include <string>

#include "content/stations/Stations.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Content.h"
#include "game/ui/PanelTop.h"
#include "game/workshop/AirConditioning.h"
#include "game/workshop/ComputerGame.h"
#include "game/workshop/FanBeltGame.h"
#include "game/workshop/PanelMiniGames.h"
#include "game/workshop/Vulcanization.h"
#include "tests/game/workshop/StationsFixture.h"

namespace game::test {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr int kIgnoreRaycast = 2;
// What the car view may draw (the frame-speed budget); no station view may draw more.
constexpr std::size_t kViewBudget = 45000;

int Unlit() { return engine::Layers::NameToLayer("Unlit"); }

// Triangles of every active renderer's mesh in the world.
std::size_t DrawnTriangles(engine::World& world) {
    std::size_t n = 0;
    for (const auto* renderer : world.FindObjectsOfType<engine::MeshRenderer>())
        if (renderer->Enabled() && renderer->GetMesh() != nullptr) n += renderer->GetMesh()->Triangles().size() / 3;
    return n;
}

// --- the tyre machines ------------------------------------------------------------

struct MachineCase {
    const char* name;
    int tier;
    int building;
};

class TyreMachineContent : public StationWorld, public ::testing::WithParamInterface<MachineCase> {};

TEST_P(TyreMachineContent, HasItsPivotsAWheelOfEveryModelOnBothHoldersAndItsLayers) {
    WriteCareer(GetParam().tier, GetParam().building);
    engine::LogCapture log;
    StartGame();
    Vulcanization* m = Player::mVulcanization.Get();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->Name(), "Wulkanizacja" + std::to_string(GetParam().tier));
    EXPECT_EQ(m->transform()->Parent(), Player::mWorkshop->transform());
    ASSERT_GE(Unlit(), 0) << "no \"Unlit\" layer";
    ASSERT_TRUE(m->PivotUp && m->PivotSide && m->WheelUp && m->WheelSide);
    // The same rotation, so the swing to the balancer turns nothing.
    EXPECT_GT(std::fabs(glm::dot(m->PivotUp->Rotation(), m->PivotSide->Rotation())), 0.9999f);
    EXPECT_EQ(m->gameObject()->Layer(), Unlit());
    EXPECT_EQ(m->WheelSide->gameObject()->Layer(), Unlit());
    int drawn = 0;
    for (const Transform* child : m->transform()->Children())
        if (child->Name().find("Wulkanizacja") != std::string::npos) {
            EXPECT_EQ(child->gameObject()->Layer(), Unlit()) << child->Name();
            ++drawn;
        }
    EXPECT_GT(drawn, 0);
    for (const Transform* holder : {m->WheelUp.Get(), m->WheelSide.Get()}) {
        EXPECT_FALSE(holder->gameObject()->ActiveSelf()) << holder->Name() << " waits hidden";
        for (int model = 0; model < static_cast<int>(CarState::Count); ++model) {
            const std::string name = "Kolo" + std::string(ToString(static_cast<CarState>(model)));
            const Transform* wheel = holder->Find(name);
            ASSERT_NE(wheel, nullptr) << holder->Name() << "/" << name;
            EXPECT_NE(wheel->gameObject()->GetComponent<engine::Collider>(), nullptr) << name;
            const Transform* tyre = wheel->Find("Tire");
            ASSERT_NE(tyre, nullptr) << name;
            EXPECT_NE(tyre->gameObject()->GetComponent<engine::MeshRenderer>(), nullptr) << name;
            EXPECT_NE(wheel->Find("Kolo"), nullptr) << name << " has no rim";
            if (holder != m->WheelSide.Get()) continue;
            for (const auto* r : wheel->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
                EXPECT_EQ(r->gameObject()->Layer(), Unlit()) << name;
            }
        }
    }
    // The balancer light: active, off, lighting the layer only.
    GameObject* lamp = GameObject::Find("/VulcanizationLight");
    ASSERT_NE(lamp, nullptr);
    auto* light = lamp->GetComponent<engine::Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->Enabled());
    EXPECT_EQ(light->CullingMask(), engine::LayerMaskOf("Unlit"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("no wheel model"), std::string::npos) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Stations, TyreMachineContent,
                         ::testing::Values(MachineCase{"Tier1OldGarage", 1, 1}, MachineCase{"Tier2OldGarage", 2, 1},
                                           MachineCase{"Tier3OldGarage", 3, 1}, MachineCase{"Tier1Hall", 1, 2},
                                           MachineCase{"Tier2Hall", 2, 2}, MachineCase{"Tier3Hall", 3, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

// --- the three stations apart ------------------------------------------------------

class StationsApart : public StationWorld {
protected:
    void SetUp() override {
        StationWorld::SetUp();
        StartGame();
    }
};

TEST_F(StationsApart, EachModelsRollerSetHasPairedRollersAndStudsOnlyTheRollersPickable) {
    FanBeltGame* g = Player::mFanBelt.Get();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->gameObject()->Name(), content::stations::kFanBelt);
    EXPECT_FALSE(g->gameObject()->ActiveSelf());
    for (int m = 0; m < static_cast<int>(CarState::Count); ++m) {
        const std::string set = "Rolki" + std::string(ToString(static_cast<CarState>(m)));
        const Transform* outer = g->transform()->Find(set);
        ASSERT_NE(outer, nullptr) << set;
        const Transform* inner = outer->Find(set);
        ASSERT_NE(inner, nullptr) << set;
        const Transform* rollers = inner->Find("Rolki");
        const Transform* studs = inner->Find("Os");
        ASSERT_TRUE(rollers && studs) << set;
        ASSERT_GE(rollers->ChildCount(), 2) << set;
        ASSERT_EQ(rollers->ChildCount(), studs->ChildCount()) << set;
        for (int i = 0; i < rollers->ChildCount(); ++i) {
            const Transform* roller = rollers->GetChild(i);
            const Transform* stud = studs->GetChild(i);
            SCOPED_TRACE(set + "/" + roller->Name());
            EXPECT_EQ(roller->Name().back(), stud->Name().back());
            const auto* rc = roller->gameObject()->GetComponent<engine::Collider>();
            const auto* sc = stud->gameObject()->GetComponent<engine::Collider>();
            ASSERT_TRUE(rc && sc);
            EXPECT_NE(roller->gameObject()->GetComponent<engine::MeshRenderer>(), nullptr);
            EXPECT_EQ(stud->gameObject()->Layer(), kIgnoreRaycast);
            EXPECT_NE(roller->gameObject()->Layer(), kIgnoreRaycast);
            // Off its stud at rest; its centre within the stud's bounds once on it, at its own depth.
            EXPECT_FALSE(sc->GetBounds().Contains(rc->GetBounds().center));
            const Vector3 offset = rc->GetBounds().center - roller->Position();
            EXPECT_TRUE(sc->GetBounds().Contains(stud->Position() + offset));
            EXPECT_NEAR(roller->Position().z, stud->Position().z, 1e-4f);
        }
    }
    // The pick ray meets rollers or nothing: every other collider is on the ignored layer.
    for (const auto* c : g->gameObject()->GetComponentsInChildren<engine::Collider>(true)) {
        if (c->transform()->Parent()->Name() == "Rolki") continue;
        EXPECT_EQ(c->gameObject()->Layer(), kIgnoreRaycast) << c->transform()->Name();
    }
}

TEST_F(StationsApart, EveryMeterHasItsBarSliderAndLampAndEveryTargetCanBeCaught) {
    ComputerGame* g = Player::mComputer.Get();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->gameObject()->Name(), content::stations::kComputer);
    for (int p = 0; p < ComputerGame::kMeters; ++p) {
        const auto i = static_cast<std::size_t>(p);
        SCOPED_TRACE("meter " + std::to_string(p + 1));
        ASSERT_TRUE(g->mParameters[i] && g->mSliders[i] && g->mColliders[i] && g->mRenderers[i] && g->mDiode[i]);
        Transform* bar = g->mParameters[i];
        Transform* slider = g->mSliders[i];
        const auto* renderer = bar->gameObject()->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        const Vector3 kept = slider->LocalPosition();
        const Vector3 scale = bar->LocalScale();
        // At the lowest and highest targets, trembling either way, the top lies
        // inside the slider somewhere along its travel.
        for (float height : {1.5f - 0.03f, 1.5f, 3.0f, g->mMaxHeigh, g->mMaxHeigh + 0.03f}) {
            bar->SetLocalScale(Vector3(1.0f, height, 1.0f));
            const engine::Bounds b = renderer->WorldBounds();
            const Vector3 top(b.center.x, b.Max().y, b.center.z);
            Vector3 at = kept;
            at.y = engine::math::Clamp(slider->Parent()->InverseTransformPoint(top).y, g->minSlider, g->maxSlider);
            slider->SetLocalPosition(at);
            EXPECT_TRUE(g->mColliders[i]->GetBounds().Contains(top)) << "height " << height;
        }
        bar->SetLocalScale(scale);
        slider->SetLocalPosition(kept);
    }
}

TEST_F(StationsApart, SixSpotsAndTwoCansWithTheirSpraysAndNozzlesInTheSpotsDepth) {
    AirConditioning* g = Player::mAirConditioning.Get();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->gameObject()->Name(), content::stations::kAirConditioning);
    ASSERT_EQ(g->mDirt.size(), 6u);
    float nearest = 1e9f, farthest = -1e9f;
    for (const auto& dirt : g->mDirt) {
        ASSERT_TRUE(dirt);
        EXPECT_EQ(dirt->transform()->Parent()->Name(), "dirts");
        EXPECT_NE(dirt->gameObject()->GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_NE(dirt->gameObject()->GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_EQ(dirt->gameObject()->Layer(), kIgnoreRaycast);
        nearest = std::min(nearest, dirt->GetBounds().Min().z);
        farthest = std::max(farthest, dirt->GetBounds().Max().z);
    }
    for (const char* name : {"SprayRed", "SprayBlue"}) {
        SCOPED_TRACE(name);
        const Transform* can = g->transform()->Find(name);
        ASSERT_NE(can, nullptr);
        EXPECT_NE(can->gameObject()->GetComponent<engine::Collider>(), nullptr);
        const Transform* smoke = can->Find("Smoke");
        const Transform* tube = can->Find("Rurka");
        ASSERT_TRUE(smoke && tube);
        EXPECT_NE(smoke->gameObject()->GetComponent<engine::ParticleSystem>(), nullptr);
        const auto* tip = tube->gameObject()->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(tip, nullptr);
        // The nozzle's point is where the pointer holds the can: right under it by the lift.
        const Vector3 corner = tip->WorldBounds().Min();
        const Vector3 pointer = can->Position() - AirConditioning::kLift;
        EXPECT_NEAR(corner.x, pointer.x, 1e-3f);
        EXPECT_NEAR(corner.y, pointer.y, 1e-3f);
        EXPECT_GT(corner.z, nearest);
        EXPECT_LT(corner.z, farthest);
    }
    EXPECT_TRUE(Content::mBacteriaRed);
    EXPECT_TRUE(Content::mBacteriaBlue);
    EXPECT_TRUE(engine::Resources::Load<engine::Texture>("Textures/BacteriaRed"));
    EXPECT_TRUE(engine::Resources::Load<engine::Texture>("Textures/BacteriaBlue"));
}

// The direct-start popup starts the three games at their own poses.
TEST_F(StationsApart, TheDirectStartPopupHoldsTheThreeGamesAtTheirPoses) {
    engine::GameObject* popup = bh::testing::FindWidget(mWorld, "/Canvas/PanelMiniGames");
    ASSERT_NE(popup, nullptr);
    const auto* panel = popup->GetComponent<PanelMiniGames>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->mComputerGame.Get(), Player::mComputer->gameObject());
    EXPECT_EQ(panel->mFanBeltGame.Get(), Player::mFanBelt->gameObject());
    EXPECT_EQ(panel->mAirConditioningGame.Get(), Player::mAirConditioning->gameObject());
    const std::pair<const char*, const engine::Behaviour*> pivots[] = {
        {"PivotComputer", Player::mComputer.Get()},
        {"PivotFanBelt", Player::mFanBelt.Get()},
        {"PivotAirConditioning", Player::mAirConditioning.Get()}};
    for (const auto& [name, game] : pivots) {
        const GameObject* pivot = GameObject::Find(std::string("/MiniGames/") + name);
        ASSERT_NE(pivot, nullptr) << name;
        EXPECT_LT(glm::distance(pivot->transform()->Position(), game->transform()->Position()), 1e-5f) << name;
    }
}

// --- open: the arrow, the triangles ----------------------------------------------------

// The air-conditioning tutorial's second step points its arrow from the top
// bar (at (380, -180), unturned): its tip lies on a can.
TEST_F(StationsApart, ACanLiesUnderTheAirConditioningTutorialsArrow) {
    ASSERT_NE(Serve(CarState::Car_3, {{"C3_W_Klimatyzator", 40}}), nullptr);
    Player::mAirConditioning->Show(Part("C3_W_Klimatyzator"));
    mWorld.StepFrames(2);
    ASSERT_TRUE(Interface::mTutorialArrow && Interface::mPanelTop);
    Interface::EnableArrow(Interface::mPanelTop->transform(), Vector2(380.0f, -180.0f), 0.0f);
    mWorld.StepFrames(1);
    const engine::Rect arrow = Interface::mTutorialArrow->WorldRect();
    // The picture's point is at its right end, at mid height (the art's 120 of 128).
    const Vector2 tip(arrow.x + arrow.width * 120.0f / 128.0f, arrow.y + arrow.height * 0.5f);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(engine::Camera::main()->ScreenPointToRay(tip), hit)) << tip.x << "," << tip.y;
    EXPECT_TRUE(hit.transform->Name() == "SprayRed" || hit.transform->Name() == "SprayBlue") << hit.transform->Name();
}

// Opened in turn on a car, no station draws more than the car view may.
TEST_F(StationsApart, EveryStationsViewStaysWithinTheCarViewsBudget) {
    ASSERT_NE(Serve(CarState::Car_6,
                    {{"C6_K1_Kolo", 40}, {"C6_S_Pasek", 40}, {"C6_W_Komputer", 40}, {"C6_W_Klimatyzator", 40}}),
              nullptr);
    Vulcanization* machine = Player::mVulcanization.Get();
    machine->Show(Part("C6_K1_Kolo"));
    mWorld.StepFrames(2);
    EXPECT_LT(DrawnTriangles(mWorld), kViewBudget) << "tyre machine";
    machine->Hide();
    Player::mFanBelt->Show(Part("C6_S_Pasek"));
    mWorld.StepFrames(2);
    EXPECT_LT(DrawnTriangles(mWorld), kViewBudget) << "fan belt";
    Player::mFanBelt->Hide();
    Player::mComputer->Show(Part("C6_W_Komputer"));
    mWorld.StepFrames(2);
    EXPECT_LT(DrawnTriangles(mWorld), kViewBudget) << "computer";
    Player::mComputer->Hide();
    Player::mAirConditioning->Show(Part("C6_W_Klimatyzator"));
    mWorld.StepFrames(2);
    EXPECT_LT(DrawnTriangles(mWorld), kViewBudget) << "air conditioning";
}

}  // namespace
}  // namespace game::test
