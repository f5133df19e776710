// The menu screens in the real main scene, started as the executable starts
// the game, played through the canvas: equipment bought or chosen changes
// the 3D workshop (a tier stands at its marker, the second building's pieces
// replace the first's, a floor grade is placed), the settings go into the
// next save and come back silently at the next start, and a licence bought
// brings its car model into the orders.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/audio/Audio.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Audio.h"
#include "game/core/Career.h"
#include "game/core/Data.h"
#include "game/main/Level.h"
#include "game/orders/Order.h"
#include "game/screens/PanelGameSettings.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/Workshop.h"
#include "tests/game/core/CoreFixture.h"
#include "tests/support/UiTap.h"

namespace game::test {
namespace {

// Plays purchases and settings through the real canvas and then checks the result on both sides:
// the widgets' tints and texts, and the game's own state. StartGame builds the world, Entry and
// Tap drive the pointer, and Placed reads which pieces stand under the workshop. Player, Career
// and the other game classes keep their state in statics, so levels and cash are set directly on
// them, after the start and before the tap that depends on them. The settings test also goes
// through a second start on the same data folder.
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

class MenusGame : public CoreTest {
protected:
    // The world is destroyed first, so its objects are gone before the base class tears down what
    // lies under them.
    void TearDown() override {
        mWorld.reset();
        CoreTest::TearDown();
    }

    // Returns void because ASSERT_TRUE requires it. make_unique builds the new world before the
    // assignment frees an old one, so a test that starts twice must reset mWorld itself in
    // between.
    void StartGame() {
        mWorld = std::make_unique<engine::World>();
        ASSERT_TRUE(bh::testing::StartGame(*mWorld));
        mWorld->StepFrames(2);
    }

    engine::GameObject* Object(const std::string& path) const {
        return bh::testing::FindWidget(*mWorld, "Canvas/" + path);
    }
    // Looks at the parents too: a widget that is switched on inside a hidden panel counts as
    // inactive, and so does a missing one.
    bool Active(const std::string& path) const {
        engine::GameObject* go = Object(path);
        return go != nullptr && go->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) const {
        engine::GameObject* go = Object(path);
        auto* text = go != nullptr ? go->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // A missing widget or image gives transparent black, which equals neither kGreen nor white, so
    // a wrong path fails the comparison instead of crashing.
    engine::Color Tint(const std::string& path) const {
        engine::GameObject* go = Object(path);
        auto* image = go != nullptr ? go->GetComponent<engine::Image>() : nullptr;
        return image != nullptr ? image->color : engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    }
    // A tap through the pointer path, then time for the animations.
    void Tap(const std::string& path) {
        // A miss is recorded with the name of what was hit instead, and the test goes on.
        const bh::testing::TapResult tap = bh::testing::TapWidget(*mWorld, Object(path));
        EXPECT_TRUE(tap) << path << " not hit (\"" << tap.hitName << "\")";
        mWorld->StepFrames(60);
    }
    void Entry(const std::string& name) {
        Tap("PanelTop/ButtonWorkshop");
        Tap("PanelWorkshop/PanelWorkshopMain/" + name);
    }

    // What the building placement put there: every child but the repair bench.
    std::vector<std::string> Placed() const {
        std::vector<std::string> names;
        // Without a workshop the list stays empty, and IsPlaced is then false for any name.
        if (Workshop* workshop = Player::mWorkshop.Get())
            for (engine::Transform* child : workshop->transform()->Children())
                if (child->Name() != "RepairBench") names.push_back(child->Name());
        std::sort(names.begin(), names.end());
        return names;
    }
    bool IsPlaced(const std::string& name) const {
        // Kept in a local because Placed returns by value; begin and end must come from the same
        // vector.
        const auto names = Placed();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    std::unique_ptr<engine::World> mWorld;
};

TEST_F(MenusGame, ToolTier2AtLevel8StandsAtTheMarkerAndTheRowsFollow) {
    StartGame();
    Player::mLevel = 8;
    Entry("ButtonTools");
    Tap("PanelWorkshop/PanelTools/Tool2");
    // Stops here if the row did not lead to the buy panel, before a tap on a button that is not
    // showing.
    ASSERT_TRUE(Active("PanelBuy"));
    Tap("PanelBuy/ButtonCash");
    Workshop* workshop = Player::mWorkshop.Get();
    ASSERT_NE(workshop, nullptr);
    engine::GameObject* tool = workshop->ToolActive(ToolType::Toolbox);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->Name(), "Narzedzia2");
    EXPECT_EQ(tool->transform()->Position(), workshop->mToolsMarker->Position());
    EXPECT_FALSE(IsPlaced("Narzedzia1")) << "the tier before went back to the pool";
    EXPECT_TRUE(IsPlaced("Wulkanizacja1")) << "the other line stays";
    EXPECT_EQ(Career::mToolboxSet, 2);
    EXPECT_EQ(Tint("PanelWorkshop/PanelTools/Tool2"), kGreen);
    EXPECT_EQ(Tint("PanelWorkshop/PanelTools/Tool1"), engine::Color::White());
    // Tool4 is still green beside Tool2: the purchase moves the mark from Tool1 and leaves the
    // other line's choice alone.
    EXPECT_EQ(Tint("PanelWorkshop/PanelTools/Tool4"), kGreen);
    // Back to the first tier through its question.
    Tap("PanelWorkshop/PanelTools/Tool1");
    // Tool1 is already owned, so the tap asks for a choice where Tool2 opened the buy panel.
    EXPECT_EQ(TextOf("PanelQuestion/Question"), "Do you want to select these tools?");
    Tap("PanelQuestion/ButtonOk");
    // ToolActive is asked again, since the tool fetched above is the tier that has just been
    // replaced.
    EXPECT_EQ(workshop->ToolActive(ToolType::Toolbox)->Name(), "Narzedzia1");
    EXPECT_EQ(Tint("PanelWorkshop/PanelTools/Tool1"), kGreen);
    EXPECT_EQ(Tint("PanelWorkshop/PanelTools/Tool2"), engine::Color::White());
}

TEST_F(MenusGame, TheSecondBuildingBoughtRebuildsTheWorkshopWithItsPieces) {
    StartGame();
    Player::mLevel = 9;
    // Set by hand for the building; the tool, floor and licence tests buy with the cash the player
    // has after the start.
    Player::mCash = 60000;
    Entry("ButtonWorkshop");
    Tap("PanelWorkshop/PanelWorkshopUpgrade/Building2");
    Tap("PanelBuy/ButtonCash");
    for (const std::string& name : Placed()) {
        // The tools carry no building prefix and stay through the change. rfind with position 0
        // tests for a prefix: it gives 0 for "Narzedzia1" and npos for a name that starts
        // otherwise.
        if (name.rfind("Narzedzia", 0) == 0 || name.rfind("Wulkanizacja", 0) == 0) continue;
        EXPECT_EQ(name.rfind("W2_", 0), 0u) << name << " of the first building left standing";
    }
    // Also guards the loop above, which would check nothing if no piece were placed.
    EXPECT_TRUE(IsPlaced("W2_Podloga1"));
    EXPECT_EQ(Player::mWorkshopBonus, 28);
    EXPECT_EQ(Tint("PanelWorkshop/PanelWorkshopUpgrade/Building2"), kGreen);
    EXPECT_EQ(Tint("PanelWorkshop/PanelWorkshopUpgrade/Building1"), engine::Color::White());
    // The elements screen now shows the second building's pieces.
    Tap("PanelWorkshop/PanelWorkshopUpgrade/Building2");
    // The same row that opened the buy panel now opens the elements, because the building is owned
    // and in use.
    ASSERT_TRUE(Active("PanelWorkshop/PanelItemsUpgrade"));
    auto* icon =
        Object("PanelWorkshop/PanelItemsUpgrade/Panel/Items/Floors/Grade0/Icon")->GetComponent<engine::Image>();
    EXPECT_EQ(icon->sprite, Content::GetIcon("W2_Floor0"));
}

TEST_F(MenusGame, FloorGrade1AtLevel3IsPlacedInTheWorkshop) {
    StartGame();
    Player::mLevel = 3;
    Entry("ButtonWorkshop");
    Tap("PanelWorkshop/PanelWorkshopUpgrade/Building1");
    Tap("PanelWorkshop/PanelItemsUpgrade/Panel/Items/Floors/Grade1");
    Tap("PanelBuy/ButtonCash");
    // Grades count from 0 and the pieces from 1, so Grade1 places "W1_Podloga2" and takes away
    // "W1_Podloga1", the piece of Grade0.
    EXPECT_TRUE(IsPlaced("W1_Podloga2"));
    EXPECT_FALSE(IsPlaced("W1_Podloga1"));
    EXPECT_EQ(Player::mWorkshopBonus, 3);
    EXPECT_EQ(Tint("PanelWorkshop/PanelItemsUpgrade/Panel/Items/Floors/Grade1"), kGreen);
}

// Counts in the null mixer's history. Without that mixer the result is 0, which fails the "greater
// than 0" check in the settings test, so the later check for silence cannot pass unnoticed for
// lack of a mixer.
int TapsHeard() {
    const auto* mixer = engine::AudioSystem::AsNull();
    if (mixer == nullptr) return 0;
    return static_cast<int>(
        std::count_if(mixer->History().begin(), mixer->History().end(), [](const auto& p) { return p.clip == "Tap"; }));
}

TEST_F(MenusGame, TheSettingsGoIntoTheNextSaveAndComeBackSilentlyAtTheNextStart) {
    // A player past the guided tutorial: the game saves.
    WritePlain("Main.dat", "|Tutorial^Main:1|X");
    StartGame();
    Tap("PanelTop/ButtonOptions");
    Tap("PanelOptions/PanelOptionsMain/Settings");
    // The music slider dragged most of the way up, the sounds down.
    for (const auto& [slider, dx] : {std::pair{"SliderMusic", 200.0f}, std::pair{"SliderSounds", -300.0f}}) {
        const engine::Vector2 c =
            bh::testing::WidgetScreenCenter(Object(std::string("PanelOptions/PanelGameSettings/") + slider));
        // Moved onto the slider before the press. Press, drag and release then get a frame each,
        // so the interface sees the pointer held down while it moves.
        engine::Input::QueueMouseMove(c);
        engine::Input::QueueMouseButton(0, true);
        mWorld->StepFrames(1);
        engine::Input::QueueMouseMove({c.x + dx, c.y});
        mWorld->StepFrames(1);
        engine::Input::QueueMouseButton(0, false);
        mWorld->StepFrames(1);
    }
    Tap("PanelOptions/PanelGameSettings/Graphic/ButtonHigh");
    // The values are read back rather than worked out from the drag, so the later comparisons do
    // not depend on the slider's width; the two bounds just below are deliberately loose.
    const float music = Player::mMusic, sound = Player::mSound;
    EXPECT_GT(music, 0.3f);
    EXPECT_LT(sound, 0.6f);
    EXPECT_GT(TapsHeard(), 0) << "the buttons are heard";
    // The pause is what brings on the save here; the file is read straight after it.
    mWorld->NotifyApplicationPause(true);

    // What the player's file holds.
    ASSERT_TRUE(Data::Load("Main.dat"));
    // Without this flag, a file that lacks the group would pass, as the loop would compare
    // nothing.
    bool found = false;
    for (const DataGroup& group : Data::mGroups) {
        if (group.mName != "Options") continue;
        found = true;
        for (const DataItem& item : group.mItems) {
            if (item.GetName() == "Music") {
                EXPECT_FLOAT_EQ(item.GetFloat(0), music);
            } else if (item.GetName() == "Sound") {
                EXPECT_FLOAT_EQ(item.GetFloat(0), sound);
            } else if (item.GetName() == "Quality") {
                EXPECT_EQ(item.GetInt(0), 2);
            }
        }
    }
    EXPECT_TRUE(found) << "no group \"Options\"";

    // A new process on the same data folder.
    mWorld.reset();
    // Copied before ResetGame and set again after it: the second start must read the folder that
    // holds the save written above.
    const std::filesystem::path dir = mDir;
    bh::testing::ResetGame();
    engine::Files::SetPersistentDataPath(dir);
    StartGame();
    EXPECT_FLOAT_EQ(Player::mMusic, music);
    EXPECT_FLOAT_EQ(Player::mSound, sound);
    EXPECT_EQ(Player::mQuality, 2);
    // The platform's own level, to show that the loaded quality was applied and not merely stored.
    EXPECT_EQ(engine::Platform::QualityLevel(), 2);
    auto* settings = Interface::mPanelGameSettings.Get();
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->mMusic->Value(), music);
    EXPECT_FLOAT_EQ(settings->mSounds->Value(), sound);
    EXPECT_EQ(settings->mButtonHigh->gameObject()->GetComponent<engine::Image>()->color, settings->mColorGreen);
    ASSERT_TRUE(Audio::mMusic);
    EXPECT_FLOAT_EQ(Audio::mMusic->Volume(), music);
    // Taps were heard before the restart, so this also relies on the reset having emptied the
    // mixer's history.
    EXPECT_EQ(TapsHeard(), 0) << "the start applies them silently";
}

TEST_F(MenusGame, TheSecondLicenceBoughtBringsItsModelIntoTheOrders) {
    StartGame();
    // A fixed seed makes the draws the same on each run.
    engine::Random::InitState(20240611);
    // The order list fills itself as well; these are drawn beside it.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Order::Generate(OrderState::Client)->mCar, CarState::Car_1) << "one licence, one model";

    Player::mLevel = 2;
    Entry("ButtonLicense");
    Tap("PanelWorkshop/PanelLicense/Items/Panel/Licence2");
    Tap("PanelBuy/ButtonCash");
    // The array counts from 0, so index 1 is Licence2. Without the licence the draw below would
    // say nothing about the new model.
    ASSERT_TRUE(Career::mLicences[1]->mBought);
    // A licensed model without an offer is drawn first.
    EXPECT_EQ(Order::Generate(OrderState::Client)->mCar, CarState::Car_2);
}

}  // namespace
}  // namespace game::test
