// The platform pieces as the main scene builds them: every name, field and
// binding the code relies on, the side bars' behaviour through real taps,
// and the orientation steps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/canvas/MainCanvas.h"
#include "content/platform/PlatformArea.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Orientation.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/Audio.h"
#include "game/platform/VexlundAutorotation.h"
#include "game/screens/PanelOptions.h"
#include "game/screens/PromotionPanels.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "tests/game/platform/PlatformFixture.h"
#include "tests/support/GameStart.h"
#include "tests/support/UiTap.h"

namespace game::test {
namespace {

using bh::testing::FindWidget;
using bh::testing::TapWidget;

// Loads the real main scene for each test, so the paths and bindings below are checked against the
// shipped scene content and not a hand-built copy. Tests that need full control of the objects
// derive from PlatformTest and build a small scene instead.
class MainScenePlatform : public PlatformTest {
protected:
    void SetUp() override {
        // This override replaces the base set-up, so it has to call it. The scenes are registered
        // and the past-tutorial progress is written before the load, so that the scene starts with
        // both in place.
        PlatformTest::SetUp();
        content::RegisterScenes();
        // A player past the guided tutorial, as every test here plays.
        bh::testing::WritePastTutorial();
        world.LoadScene(content::kMainScene);
        world.StepFrames(2);
    }
    // Records a failure naming the path and returns null when nothing is there. It uses EXPECT
    // because gtest's fatal ASSERT macros work only in functions returning void. Callers that
    // chain straight onto the result depend on the path existing.
    engine::GameObject* At(std::string_view path) {
        engine::GameObject* go = FindWidget(world, path);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    // The button's click reaches the operation: its listener count and target.
    engine::Button* ButtonAt(std::string_view path) {
        engine::GameObject* go = At(path);
        // The null test lets a wrong path end as two readable failures, one from At and one from
        // here, instead of a crash inside this helper.
        auto* button = go != nullptr ? go->GetComponent<engine::Button>() : nullptr;
        EXPECT_NE(button, nullptr) << path;
        return button;
    }
    // gtest creates a new fixture object for each test, so no test sees objects another one
    // changed. As a member of the derived class, the world is destroyed after TearDown but before
    // the base fixture's own members.
    engine::World world;
};

TEST_F(MainScenePlatform, EveryRootAndFieldTheCodeUsesIsThere) {
    for (const char* root : {"NativeBridge", "Adverts", "VexlundAutorotation", "AdvertStandIn", "VexlundAds"})
        EXPECT_NE(world.FindByName(root), nullptr) << root;
    EXPECT_NE(At("NativeBridge")->GetComponent<NativeBridge>(), nullptr);
    EXPECT_EQ(At("NativeBridge")->GetScene(), world.SurvivorScene()) << "the activity's answers find it after loads";
    EXPECT_NE(At("Adverts")->GetComponent<Adverts>(), nullptr);
    EXPECT_NE(At("VexlundAutorotation")->GetComponent<VexlundAutorotation>(), nullptr);

    auto* standIn = At("AdvertStandIn")->GetComponent<AdvertStandIn>();
    ASSERT_NE(standIn, nullptr);
    // The component's reference is compared with the object found by path, which catches a field
    // bound to the wrong object as well as an unbound one.
    EXPECT_EQ(standIn->Layer.Get(), At("AdvertStandIn/Layer"));
    EXPECT_EQ(standIn->Ring.Get(), At("AdvertStandIn/Layer/RingBack/Ring")->GetComponent<engine::Image>());
    EXPECT_EQ(standIn->Ring->type, engine::ImageType::Filled);
    EXPECT_NE(ButtonAt("AdvertStandIn/Layer/ButtonClose"), nullptr);
    EXPECT_GT(At("AdvertStandIn")->GetComponent<engine::Canvas>()->sortingOrder,
              At("VexlundAds")->GetComponent<engine::Canvas>()->sortingOrder)
        << "the video covers the banner too";

    auto* ads = At("VexlundAds")->GetComponent<VexlundAds>();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(VexlundAds::Instance(), ads);
    EXPECT_EQ(ads->ObjAd.Get(), At("VexlundAds/ObjAd"));
    EXPECT_NE(ads->ObjAd.Get(), ads->gameObject()) << "switching the banner off must not stop the downloads";
    EXPECT_EQ(ads->Image.Get(), At("VexlundAds/ObjAd/Image")->GetComponent<engine::Image>());
    EXPECT_FALSE(ads->USE_VEXLUND) << "off unless the setting is on";
    EXPECT_FALSE(ads->ObjAd->ActiveSelf());

    EXPECT_EQ(Interface::mPanelLeftGift.Get(), At("Canvas/PanelLeftGift")->GetComponent<PanelLeftGift>());
    auto* zarnholt = At("Canvas/PanelZarnholt")->GetComponent<PanelZarnholt>();
    ASSERT_NE(zarnholt, nullptr);
    // Fatal, because the next two lines index the vector. The order is pinned too: the general
    // raycast block comes first, the panel one second.
    ASSERT_EQ(zarnholt->blockPanels.size(), 2u);
    EXPECT_EQ(zarnholt->blockPanels[0].Get(), Interface::mRaycastBlock->gameObject());
    EXPECT_EQ(zarnholt->blockPanels[1].Get(), Interface::mRaycastBlockPanel->gameObject());
    for (const char* bar : {"Canvas/PanelLeftGift", "Canvas/PanelZarnholt"}) {
        // The lookup has to find inactive objects as well, since both bars are already off after
        // the two set-up frames.
        EXPECT_FALSE(At(bar)->ActiveSelf()) << bar << " switches itself off";
        EXPECT_NE(At(bar)->GetComponent<engine::Animator>(), nullptr) << bar;
        EXPECT_NE(ButtonAt(std::string(bar) + "/Button"), nullptr) << bar;
    }
    EXPECT_NE(At("Canvas/PanelOptions/PanelMoreGames")->GetComponent<PanelMoreGames>(), nullptr);
    for (const char* row :
         {"ButtonKelmarin", "ButtonDrovask", "ButtonPellithorn", "ButtonVanteroq", "ButtonMiravost", "ButtonQuellbrin"})
        EXPECT_NE(ButtonAt(std::string("Canvas/PanelOptions/PanelMoreGames/") + row), nullptr) << row;
}

TEST_F(MainScenePlatform, TheBannersButtonsFollowAndCloseIt) {
    auto* ads = At("VexlundAds")->GetComponent<VexlundAds>();
    // Written straight into the component, so the test needs no download to supply a link.
    ads->linkANDROID = "market://details?id=com.maker.next";
    std::vector<std::string> opened;
    // Records addresses instead of opening them. The lambda holds a reference to the local vector,
    // so it must not be called after the test body has ended; the same goes for the other tests
    // that set this handler.
    engine::Application::SetOpenURLHandler([&](std::string_view url) { opened.emplace_back(url); });
    ads->ShowAd();
    ASSERT_TRUE(TapWidget(world, "VexlundAds/ObjAd/Image"));
    // Comparing the whole vector checks the count as well: one tap opens one address.
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.maker.next"});
    ASSERT_TRUE(TapWidget(world, "VexlundAds/ObjAd/ButtonClose"));
    EXPECT_FALSE(ads->ObjAd->ActiveSelf());
    engine::Application::Reset();
}

TEST_F(MainScenePlatform, TheMoreGamesTilesOpenTheirRows) {
    engine::Settings::Set("promo.kelmarin_page", "https://store.example/kelmarin");
    engine::Settings::Set("promo.quellbrin_package", "com.maker.quellbrin");
    // The package row is expected to give the Android form of the link, so the platform is fixed
    // before any tile is tapped.
    engine::Platform::SetKind(engine::PlatformKind::Android);
    std::vector<std::string> opened;
    engine::Application::SetOpenURLHandler([&](std::string_view url) { opened.emplace_back(url); });
    // A child screen of the options: the options open first.
    At("Canvas/PanelOptions")->GetComponent<game::PanelOptions>()->Show();
    PanelMain::SelectChildPanel(At("Canvas/PanelOptions/PanelMoreGames")->GetComponent<PanelMoreGames>());
    world.StepFrames(2);
    ASSERT_TRUE(TapWidget(world, "Canvas/PanelOptions/PanelMoreGames/ButtonKelmarin"));
    ASSERT_TRUE(TapWidget(world, "Canvas/PanelOptions/PanelMoreGames/ButtonQuellbrin"));
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://store.example/kelmarin", "market://details?id=com.maker.quellbrin"}));
    engine::Application::Reset();
}

// One row per bar: name becomes the suffix of the test's name, and bar is the object's name under
// Canvas.
struct ZarnholtCase {
    const char* name;
    const char* bar;
};

// MainScenePlatform is already a gtest fixture, so only WithParamInterface is added to provide
// GetParam. Deriving from TestWithParam would bring in a second Test base.
class ZarnholtBars : public MainScenePlatform, public ::testing::WithParamInterface<ZarnholtCase> {};

TEST_P(ZarnholtBars, TheButtonHidesTheBarTapsAndOpensTheStorePage) {
    engine::Settings::Set("promo.zarnholt_page", "https://store.example/zarnholt");
    std::vector<std::string> opened;
    engine::Application::SetOpenURLHandler([&](std::string_view url) { opened.emplace_back(url); });
    const std::string bar = std::string("Canvas/") + GetParam().bar;
    // Both bars are reached through their shared PanelSide type, which lets one test body serve
    // the two rows.
    At(bar)->GetComponent<PanelSide>()->Show();
    // Leaves time for the bar to come in before its button is tapped.
    world.StepFrames(30);
    const auto* mixer = engine::AudioSystem::AsNull();
    // Counted just before the tap, so sounds played while loading or showing the bar do not
    // matter. The tap must then add exactly one entry. A missing null mixer gives 0 here and is
    // reported by the ASSERT further down.
    const std::size_t before = mixer != nullptr ? mixer->History().size() : 0;
    ASSERT_TRUE(TapWidget(world, bar + "/Button"));
    EXPECT_FALSE(At(bar)->ActiveSelf());
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/zarnholt"});
    ASSERT_NE(mixer, nullptr);
    ASSERT_EQ(mixer->History().size(), before + 1);
    EXPECT_EQ(mixer->History().back().clip, "Tap");
    engine::Application::Reset();
}

INSTANTIATE_TEST_SUITE_P(Bars, ZarnholtBars,
                         ::testing::Values(ZarnholtCase{"gift", "PanelLeftGift"},
                                           ZarnholtCase{"zarnholt", "PanelZarnholt"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Here promo.zarnholt_page is left unset, the one difference in set-up that matters from the test
// above: the same tap still hides the bar but opens nothing.
TEST_F(MainScenePlatform, WithoutAStorePageTheButtonOnlyHides) {
    std::vector<std::string> opened;
    engine::Application::SetOpenURLHandler([&](std::string_view url) { opened.emplace_back(url); });
    Interface::mPanelLeftGift->Show();
    world.StepFrames(30);
    ASSERT_TRUE(TapWidget(world, "Canvas/PanelLeftGift/Button"));
    EXPECT_FALSE(Interface::mPanelLeftGift->gameObject()->ActiveSelf());
    EXPECT_TRUE(opened.empty());
    engine::Application::Reset();
}

// The blocking check, on a bar of its own.
struct BlockCase {
    const char* name;
    std::vector<int> entries;  // -1 empty entry, 0 off, 1 on
    bool shown;
};

// Derives from PlatformTest, so the main scene is not loaded and blockPanels holds only what the
// table row asks for.
class BlockingCheck : public PlatformTest, public ::testing::WithParamInterface<BlockCase> {};

// One active entry is enough to hide the bar, wherever it stands. With {-1, 1} the empty first
// entry must be skipped without ending the search, so that Blocker1 is still found. With {-1, 0}
// nothing is active and the bar stays, as it does with an empty list.
TEST_P(BlockingCheck, AnyActiveEntryHidesTheBarOtherwiseItShows) {
    const BlockCase& c = GetParam();
    engine::World world;
    PanelZarnholt* bar = nullptr;
    world.BuildScene("Main", [&](engine::Scene&) {
        auto* go = engine::GameObject::Create("PanelZarnholt");
        go->AddComponent<engine::Animator>()->SetController(engine::animators::SideBar(-180.0f));
        bar = go->AddComponent<PanelZarnholt>();
        // The list is filled inside the build callback, so it is complete before the world steps
        // its first frame.
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            if (c.entries[i] < 0) {
                bar->blockPanels.emplace_back(nullptr);
                continue;
            }
            auto* blocker = engine::GameObject::Create("Blocker" + std::to_string(i));
            blocker->SetActive(c.entries[i] == 1);
            bar->blockPanels.emplace_back(blocker);
        }
    });
    bar->gameObject()->SetActive(true);  // what the scene content does to bring it up
    world.StepFrames(3);
    EXPECT_EQ(bar->gameObject()->ActiveSelf(), c.shown);
    if (c.shown) {
        // Being active is not enough for a shown bar: its animator must also have been switched to
        // the shown state.
        EXPECT_TRUE(bar->gameObject()->GetComponent<engine::Animator>()->GetBool("state"));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BlockingCheck,
                         ::testing::Values(BlockCase{"no_entries", {}, true},
                                           BlockCase{"empty_entry_and_none_on", {-1, 0}, true},
                                           BlockCase{"second_on", {0, 1}, false},
                                           BlockCase{"empty_then_on", {-1, 1}, false},
                                           BlockCase{"all_on", {1, 1}, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MainScenePlatform, APopupInFrontHidesTheZarnholtBarForGood) {
    auto* bar = At("Canvas/PanelZarnholt")->GetComponent<PanelZarnholt>();
    bar->gameObject()->SetActive(true);
    // Shows first that the bar stays up while nothing blocks it, so its disappearance below can
    // only come from BlockScreen. It also means the check goes on after the bar has appeared.
    world.StepFrames(3);
    EXPECT_TRUE(bar->gameObject()->ActiveSelf());
    Interface::BlockScreen(true);
    world.StepFrames(2);
    EXPECT_FALSE(bar->gameObject()->ActiveSelf());
    Interface::BlockScreen(false);
    world.StepFrames(5);
    EXPECT_FALSE(bar->gameObject()->ActiveSelf()) << "hidden until something switches it on again";
}

// Orientation steps.
struct RotationCase {
    const char* name;
    engine::ScreenOrientation current;
};

class Autorotation : public PlatformTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(Autorotation, LimitsAtATenthOfASecondThenRotatesAutomaticallyATenthLater) {
    // Both portrait directions start out allowed, so finding them off later proves that the
    // component changed them.
    engine::Orientation::SetCurrent(GetParam().current);
    engine::Orientation::SetAutorotateToPortrait(true);  // what a phone might start with
    engine::Orientation::SetAutorotateToPortraitUpsideDown(true);
    engine::World world;
    // The size checks below count all captured lines, so any further message logged during these
    // frames would fail the test.
    engine::LogCapture log;
    VexlundAutorotation* rotation = nullptr;
    world.BuildScene("Main", [&](engine::Scene&) {
        rotation = engine::GameObject::Create("VexlundAutorotation")->AddComponent<VexlundAutorotation>();
    });
    const float frame = 0.02f;
    // Takes an absolute time, not a duration: going from 0.08 to 0.14 runs three frames. The small
    // tolerance absorbs float rounding. Four frames of 0.02f add up to about 0.0799999982, which
    // without it would count as short of 0.08 and run a fifth frame, right up to the first step.
    auto stepTo = [&](double seconds) {
        while (engine::Time::TimeSinceStart() + 1e-6 < seconds) world.Step(frame);
    };
    stepTo(0.08);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(engine::Orientation::AutorotateToPortrait());
    stepTo(0.14);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "VexlundAutorotation:Update");
    // Read while the component still exists; the OnDestroy line expected by 0.30 means the pointer
    // must not be used after that. The flag is true in both rows, even when the current
    // orientation is Unknown.
    EXPECT_TRUE(rotation->knownOrient);
    EXPECT_FALSE(engine::Orientation::AutorotateToPortrait());
    EXPECT_FALSE(engine::Orientation::AutorotateToPortraitUpsideDown());
    EXPECT_TRUE(engine::Orientation::AutorotateToLandscapeLeft());
    EXPECT_TRUE(engine::Orientation::AutorotateToLandscapeRight());
    EXPECT_EQ(engine::Orientation::Requested(), engine::ScreenOrientation::LandscapeLeft);
    // Still short of the second step, so the fixed landscape request has to hold until then.
    stepTo(0.18);
    EXPECT_EQ(engine::Orientation::Requested(), engine::ScreenOrientation::LandscapeLeft);
    stepTo(0.30);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[1].text, "VexlundAutorotation:OnDestroy");
    EXPECT_EQ(engine::Orientation::Requested(), engine::ScreenOrientation::AutoRotation);
    EXPECT_TRUE(engine::Orientation::AllowsLandscapeShape());
    EXPECT_FALSE(engine::Orientation::AllowsPortraitShape()) << "the screen turns between the landscapes only";
    stepTo(1.0);
    EXPECT_EQ(log.Lines().size(), 2u) << "each step runs once";
}

// Both rows expect the same results at the same times, whether or not the device reports its
// orientation at the start.
INSTANTIATE_TEST_SUITE_P(Paths, Autorotation,
                         ::testing::Values(RotationCase{"determined", engine::ScreenOrientation::LandscapeLeft},
                                           RotationCase{"undetermined", engine::ScreenOrientation::Unknown}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ServicesNativeTest, AnswersTrueAndLogsOneLine) {
    // Must exist before Init is called, or the line Init logs would be missed.
    engine::LogCapture log;
    ServicesNative::Init();
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Bolthaven ServicesNative:Init"));
    EXPECT_TRUE(ServicesNative::ShowInterstitial());
    EXPECT_TRUE(ServicesNative::IsRewardedVideo());
}

}  // namespace
}  // namespace game::test
