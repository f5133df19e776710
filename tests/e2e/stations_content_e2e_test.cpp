// Every name, path, tag and component the stations look up, in the real main
// scene as the game starts it: the side panel, the gauge and the direct-start
// popup on the canvas; the bench with its pieces and its table; the
// unscrewing station's pieces, its tiers and tap targets; each cabinet tier's
// drawers, fronts, wrenches and pivots; the size plates, the action icons and
// the sounds. A typo fails here, not in a player's hands.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Animator.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/workshop/Building.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/PanelMiniGames.h"
#include "game/workshop/PanelVulcanizationAir.h"
#include "game/workshop/RepairLoader.h"
#include "game/workshop/ToolScrew.h"
#include "game/workshop/Toolbox.h"
#include "game/workshop/UnitRepair.h"
#include "tests/e2e/GameFixture.h"
#include "tests/support/Lookups.h"

namespace game::test {
namespace {

using bhtest::Has;
using bhtest::Lookup;
using engine::GameObject;

// Both tests start the game from a written save and then inspect live objects without playing. The
// first walks tables of path, label and predicate: canvas rows go through the widget finder, scene
// rows through Under, which can also reach the hidden rig. It then loads assets by name and reads
// the log captured since before the start. The second switches the cabinet from tier to tier,
// fetches its handle anew each time, and aims the main camera from each drawer's pivot to cast
// rays at the wrenches.
bool HasState(const GameObject& go) {
    const auto* a = go.GetComponent<engine::Animator>();
    // The null checks come first, so an object without an animator or controller yields false and
    // the row reports its label instead of crashing. A negative index counts as no such parameter.
    return a != nullptr && a->Controller() != nullptr && a->Controller()->ParameterIndex("state") >= 0;
}
// A button that is held needs both ends of the gesture, so a trigger that handles the press but
// not the release fails here, although the component exists.
bool HasTrigger(const GameObject& go) {
    const auto* trigger = go.GetComponent<engine::EventTrigger>();
    return trigger != nullptr && trigger->HandlesPointerEvent(engine::PointerEventKind::Down) &&
           trigger->HandlesPointerEvent(engine::PointerEventKind::Up);
}

// Under the canvas.
std::vector<Lookup> CanvasLookups() {
    using namespace engine;
    // Paths are relative to /Canvas/, and the middle text is used in the failure message. A path
    // may appear twice when one object needs two things, as PanelLeftRepair does: its own
    // component and the animator's parameter.
    return {
        {"PanelLeftRepair", "PanelLeftRepair", Has<PanelLeftRepair>()},
        {"PanelLeftRepair", "Animator with \"state\"", HasState},
        {"PanelLeftRepair/Repair/Progress", "Text", Has<Text>()},
        {"PanelLeftRepair/ButtonRotate/Icon", "Image", Has<Image>()},
        {"PanelLeftRepair/ButtonCoinsRepair", "Button", Has<Button>()},
        {"PanelLeftRepair/ButtonCoinsRepair/Icon", "Image", Has<Image>()},
        {"PanelVulcanizationAir", "PanelVulcanizationAir", Has<PanelVulcanizationAir>()},
        {"PanelVulcanizationAir", "Animator with \"state\"", HasState},
        {"PanelVulcanizationAir/Bar/Arrow", "Image", Has<Image>()},
        {"PanelVulcanizationAir/ButtonPlus", "press and release", HasTrigger},
        {"PanelVulcanizationAir/ButtonMinus", "press and release", HasTrigger},
        {"PanelMiniGames", "PanelMiniGames", Has<PanelMiniGames>()},
        {"PanelMiniGames/ButtonComputer", "Button", Has<Button>()},
        {"PanelMiniGames/ButtonFanBelt", "Button", Has<Button>()},
        {"PanelMiniGames/ButtonAirConditioning", "Button", Has<Button>()},
    };
}

// Under the scene's roots.
std::vector<Lookup> SceneLookups() {
    using namespace engine;
    // The first segment of each path names a scene root and the rest is looked up below it; Under
    // does the split. The list is not const because the tier rows are appended below.
    std::vector<Lookup> rows = {
        {"Workshop/RepairBench", "UnitRepair", Has<UnitRepair>()},
        {"Workshop/RepairBench/CameraPivot", "Transform", Has<Transform>()},
        {"Workshop/RepairBench/Parts", "Transform", Has<Transform>()},
        {"Workshop/RepairBench/Smoke", "ParticleSystem", Has<ParticleSystem>()},
        {"RepairLoader", "RepairLoader", Has<RepairLoader>()},
        {"ToolScrew", "ToolScrew", Has<ToolScrew>()},
        {"ToolScrew/Pivot", "Transform", Has<Transform>()},
        {"ToolScrew/KluczPlaskiRozmiar", "Collider", Has<Collider>()},
        {"ToolScrew/KluczNasadowyRozmiar", "Collider", Has<Collider>()},
        {"ToolScrew/KluczNumer", "MeshRenderer", Has<MeshRenderer>()},
        {"MiniGames/PivotComputer", "Transform", Has<Transform>()},
        {"MiniGames/PivotFanBelt", "Transform", Has<Transform>()},
        {"MiniGames/PivotAirConditioning", "Transform", Has<Transform>()},
    };
    // Two fitted wrenches times three tiers give six more rows, from ToolScrew/KluczPlaski/Tier1
    // to ToolScrew/KluczNasadowy/Tier3.
    for (const char* fitted : {"ToolScrew/KluczPlaski", "ToolScrew/KluczNasadowy"})
        for (int tier = 1; tier <= 3; ++tier) {
            static std::vector<std::string> paths;  // the rows keep pointers into it
            paths.push_back(std::string(fitted) + "/Tier" + std::to_string(tier));
            rows.push_back({paths.back(), "Collider", Has<Collider>()});
        }
    return rows;
}

// The unscrewing station hides itself: it is reached through the player's handle.
engine::GameObject* Under(const std::string& path) {
    // For "ToolScrew/KluczPlaski/Tier2" the root is "ToolScrew" and the remainder
    // "KluczPlaski/Tier2". Without a slash, find gives npos and substr(0, npos) is the whole path,
    // so a bare root name works too.
    const std::size_t slash = path.find('/');
    // An unset player handle becomes a null root, which the caller reports as a missing path.
    GameObject* root = path.substr(0, slash) == "ToolScrew"
                           ? (Player::mToolScrew ? Player::mToolScrew->gameObject() : nullptr)
                           : GameObject::Find("/" + path.substr(0, slash));
    // The npos case must leave here: npos + 1 wraps to 0, so the substr below would return the
    // whole path and search for the root's name under the root itself.
    if (root == nullptr || slash == std::string::npos) return root;
    engine::Transform* t = root->transform()->Find(path.substr(slash + 1));
    return t != nullptr ? t->gameObject() : nullptr;
}

// Adds nothing to GameTest; it gives these tests a suite name of their own.
class StationsContent : public GameTest {};

TEST_F(StationsContent, EveryLookedUpPathHasItsComponent) {
    WritePlain("Main.dat", "|Tutorial^Main:1|X");
    // Created before StartGame, so that messages logged during the start are among the lines
    // checked at the end.
    engine::LogCapture log;
    StartGame();
    for (const Lookup& row : CanvasLookups()) {
        engine::GameObject* go = bh::testing::FindWidget(mWorld, "/Canvas/" + row.path);
        // A missing object ends the test because the next line dereferences it. A missing
        // component is only an EXPECT, so the remaining rows still get their turn.
        ASSERT_NE(go, nullptr) << "missing " << row.path;
        EXPECT_TRUE(row.has(*go)) << row.path << " lacks " << row.component;
    }
    // The stations switched themselves off: the rig, the smoke, the popups.
    ASSERT_NE(GameObject::Find("/Workshop"), nullptr);
    for (const Lookup& row : SceneLookups()) {
        engine::GameObject* go = Under(row.path);
        ASSERT_NE(go, nullptr) << "missing " << row.path;
        EXPECT_TRUE(row.has(*go)) << row.path << " lacks " << row.component;
    }
    // The bench is reachable through two static handles, and both must lead to the same object.
    EXPECT_EQ(UnitRepair::mBody.Get(), Player::mUnitRepair.Get());
    // The two stations are off in different ways: the rig's whole object is inactive, while the
    // bench is checked for a disabled component.
    EXPECT_FALSE(Player::mToolScrew->gameObject()->ActiveSelf());
    EXPECT_FALSE(Player::mUnitRepair->Enabled());
    // The table loaded before any bench opens.
    EXPECT_GT(RepairLoader::mUnits.size(), 150u);
    EXPECT_TRUE(engine::Resources::Contains("RepairPositions"));
    for (const char* icon : {"RepairTouch", "RepairDrag", "RotateLeft", "RotateRight", "AddAir", "RollWheel",
                             "SetRolls", "SetComputer", "UseSpray", "Icon_CashSmall"})
        EXPECT_TRUE(Content::GetIcon(icon)) << icon;
    for (SoundType sound :
         {SoundType::Repair_1, SoundType::Repair_2, SoundType::Incorrect, SoundType::Vulcanization_Air, SoundType::Tap})
        EXPECT_TRUE(Content::GetAudio(sound)) << SoundTypeName(sound);
    // Five flat sizes, even from 6 to 14, and five socket sizes, odd from 11 to 19: the same ten
    // that the drawers hold in the next test.
    for (const WrenchState size :
         {WrenchState::Normal_6, WrenchState::Normal_8, WrenchState::Normal_10, WrenchState::Normal_12,
          WrenchState::Normal_14, WrenchState::Socket_11, WrenchState::Socket_13, WrenchState::Socket_15,
          WrenchState::Socket_17, WrenchState::Socket_19})
        EXPECT_TRUE(engine::Resources::Load<engine::Texture>(ToolScrew::PlatePath(size))) << ToString(size);
    // Read last, so the lines cover the lookups and loads above as well as the start. The search
    // is case-sensitive, hence both spellings of "not found".
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("has no"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("not found"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("Not found"), std::string::npos) << line.text;
    }
}

TEST_F(StationsContent, EachCabinetTierHasItsDrawersFrontsWrenchesAndPivots) {
    WritePlain("Main.dat", "|Tutorial^Main:1|X");
    StartGame();
    for (int tier = 1; tier <= 3; ++tier) {
        // Each pass changes the tier in the running game rather than starting again, then steps
        // two frames before looking at the result.
        BuildingPlacement::SetTool(ToolType::Toolbox, tier);
        mWorld.StepFrames(2);
        // Fetched anew in each pass, since the cabinet object differs by tier: the name must go
        // from Narzedzia1 to Narzedzia3.
        Toolbox* cabinet = Player::mToolbox.Get();
        ASSERT_NE(cabinet, nullptr) << tier;
        EXPECT_EQ(cabinet->gameObject()->Name(), "Narzedzia" + std::to_string(tier));
        ASSERT_TRUE(cabinet->Pivot) << tier;
        for (std::size_t d = 0; d < 2; ++d) {
            // Three parallel arrays share the drawer index. They are asserted together because the
            // lines below dereference them.
            ASSERT_TRUE(cabinet->Drawers[d] && cabinet->DrawersPivot[d] && cabinet->DrawersCollider[d]) << tier;
            EXPECT_NE(cabinet->DrawersCollider[d]->gameObject()->GetComponent<engine::Collider>(), nullptr);
            // Pulled along +x of their parent, which turns out of the cabinet's front.
            const engine::Vector3 out = cabinet->Drawers[d]->Parent()->TransformDirection(engine::Vector3(1, 0, 0));
            // The dot product of two unit directions is the cosine of their angle, so 0.99
            // tolerates about 8 degrees. A drawer sliding sideways gives about 0 and one sliding
            // backwards about -1.
            EXPECT_GT(glm::dot(out, cabinet->transform()->Forward()), 0.99f) << tier;
        }
        // The order matters to the loops below: these names belong to Drawers[0], the next list to
        // Drawers[1].
        const char* upper[] = {"KluczPlaski_6", "KluczPlaski_8", "KluczPlaski_10", "KluczPlaski_12", "KluczPlaski_14"};
        const char* middle[] = {"KluczNasadowy_11", "KluczNasadowy_13", "KluczNasadowy_15", "KluczNasadowy_17",
                                "KluczNasadowy_19"};
        for (const char* name : upper) {
            const engine::Transform* wrench = cabinet->Drawers[0]->Find(name);
            ASSERT_NE(wrench, nullptr) << tier << " " << name;
            EXPECT_NE(wrench->gameObject()->GetComponent<engine::Collider>(), nullptr) << name;
            EXPECT_EQ(ToolScrew::WrenchOf(wrench->Name()), ToolScrew::WrenchOf(name));
        }
        for (const char* name : middle) EXPECT_NE(cabinet->Drawers[1]->Find(name), nullptr) << tier << " " << name;
        // Each wrench is the first thing a tap meets from its drawer's pivot, the drawer pulled out.
        engine::Camera* camera = engine::Camera::main();
        for (std::size_t d = 0; d < 2; ++d) {
            cabinet->Show();
            cabinet->SetDrawerOn(static_cast<int>(d));
            // Set straight to the pulled-out position instead of waiting for the drawer to slide;
            // no frame is stepped between here and the rays.
            cabinet->Drawers[d]->SetLocalPosition(cabinet->mDrawersNewPosition[d]);
            camera->transform()->SetPositionAndRotation(cabinet->DrawersPivot[d]->Position(),
                                                        cabinet->DrawersPivot[d]->Rotation());
            for (const char* name : d == 0 ? upper : middle) {
                const auto* collider = cabinet->Drawers[d]->Find(name)->gameObject()->GetComponent<engine::Collider>();
                const engine::Vector3 s = camera->WorldToScreenPoint(collider->GetBounds().center);
                // Depth is checked before x and y, because a point behind the camera can still
                // project to plausible screen coordinates.
                ASSERT_GT(s.z, 0.0f);
                // The comparisons are strict: (640, 360) passes, while x = 200 or y = 620 already
                // fails.
                EXPECT_TRUE(s.x > 200.0f && s.x < 1100.0f && s.y > 20.0f && s.y < 620.0f)
                    << tier << " " << name << " off the free part of the screen";
                engine::RaycastHit hit;
                // The conversion to Vector2 drops the depth and keeps the pixel. A miss must stop
                // the test, since hit is read right after.
                ASSERT_TRUE(engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector2(s)), hit)) << name;
                // Compares the collider itself, so a drawer front or a neighbouring wrench lying
                // nearer on the ray fails and is named in the message.
                EXPECT_EQ(hit.collider, collider)
                    << tier << " " << name << " hides behind " << hit.collider->gameObject()->Name();
            }
            cabinet->Hide();
        }
    }
}

}  // namespace
}  // namespace game::test
