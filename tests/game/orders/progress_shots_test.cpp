// The progression screens drawn for real (offscreen GL) in English and
// Japanese: the tasks screen, the finished-task pop-up, the statistics
// tiles and details, the trophy pop-up, and the level-up pop-up full and
// empty. The pictures stay in the build folder's "screens" for a person to
// look at; the checks read back what every player relies on.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/orders/ListLayout.h"
#include "game/orders/PanelLevel.h"
#include "game/orders/PanelStatistics.h"
#include "game/orders/PanelTasks.h"
#include "tests/game/orders/ProgressFixture.h"
#include "tests/support/Shots.h"

namespace bhtest {
namespace {

using engine::SystemLanguage;
using game::Interface;

// Each value needs a branch in Stage::Update, which opens the screen, a branch in the test's
// switch, which checks its pixels, and one row per language in the suite at the end.
enum class Shot { Tasks, EndTask, Statistics, StatisticsInfo, EndStatistic, LevelFull, LevelEmpty };

// The level with the most rows once every licence and building is owned.
int RichestLevel() {
    // Ties go to the lowest level, because only a larger row count replaces the best. If no level
    // has a row, the answer is 2.
    int best = 2;
    std::size_t most = 0;
    for (int level = 2; level <= 20; ++level) {
        // The level has to be set before Show, as the rows counted afterwards are taken to be this
        // level's. The search leaves mLevel at 20 and the panel showing it, so the caller must set
        // the level it wants and show the panel again.
        game::Player::mLevel = level;
        Interface::mPanelLevel->Show();
        if (Interface::mPanelLevel->mItems.size() > most) {
            most = Interface::mPanelLevel->mItems.size();
            best = level;
        }
    }
    return best;
}

// Opens the shot's screen once everything has started.
class Stage : public engine::Behaviour {
    BH_COMPONENT(Stage)

public:
    // Take writes this after AddComponent has returned, so it can be relied on from Update onwards
    // but not while the component is being created.
    Shot mShot = Shot::Tasks;
    int mFrame = 0;
    void Update() override {
        using namespace game;
        // The first Update only counts, the second does all the work, and from the third on it
        // returns here again, so the tasks are added and the screen is opened once.
        if (++mFrame != 2) return;
        // At least one task must be in the list before the switch, since the EndTask branch takes
        // Task::mList.front().
        for (const char* code : {"C11", "C4", "ML", "D1"}) Task::Add(TaskData::Get(code));
        Task::SetOrder(true, 3200);
        Task::SetRepaired(UnitState::Engine);
        Achievement::mCash->Set(1234567);
        Achievement::mServices->Set(120);
        Achievement::mRepaired->Set(620);
        Achievement::mWorkshopRank->Set(35);
        switch (mShot) {
            case Shot::Tasks:
                Interface::mPanelTasks->Show();
                break;
            case Shot::EndTask:
                Interface::mPanelEndTask->Set(Task::mList.front().get());
                Interface::mPanelEndTask->Show();
                break;
            case Shot::Statistics:
                Interface::mPanelStatistics->Show();
                break;
            case Shot::StatisticsInfo:
                Interface::mPanelStatistics->Show();
                // The details are reached through the statistics screen: it is shown, its click
                // handler runs, and only then is the nested panel given the statistic to describe.
                Interface::mPanelStatistics->onClick();
                Interface::mPanelStatistics->mPanelStaticticsInfo->Set(Achievement::mCash);
                break;
            case Shot::EndStatistic:
                Interface::mPanelEndStatistics->Set(Achievement::mRepaired);
                Interface::mPanelEndStatistics->Show();
                break;
            case Shot::LevelFull: {
                // Everything is marked as bought before RichestLevel runs, because it compares the
                // row counts that full ownership gives.
                for (auto& licence : Career::mLicences) licence->mBought = true;
                for (auto& building : Career::mBuildings) building->mBought = true;
                Player::mLevel = RichestLevel();
                // Eighteen rows: the richest level, topped up with parts of the first model.
                Interface::mPanelLevel->Show();
                for (const UnitData* part : CarData::Get(CarState::Car_1)->mParts) {
                    // Checked before each part is added, so the list stops at exactly 18 when the
                    // model has enough parts, and a level that already has 18 rows gets none.
                    if (Interface::mPanelLevel->mItems.size() >= 18) break;
                    Interface::mPanelLevel->AddUnit(*part);
                }
                // These rows came in after Show, so the list is centred again with them included.
                game::ui::CentreWideList(Interface::mPanelLevel->mItemsContent,
                                         game::ui::Width(Interface::mPanelLevel->mRect),
                                         game::ui::Width(Interface::mPanelLevel->mItemsScroll));
                break;
            }
            case Shot::LevelEmpty:
                // Far beyond the levels 2 to 20 searched above; the test expects no info and no
                // rows here.
                Player::mLevel = 999;
                Interface::mPanelLevel->Show();
                break;
        }
    }
};

// The name serves as both the picture's file name and the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct ShotCase {
    const char* name;
    SystemLanguage language;
    Shot shot;
};

// Adds a method but no data, which lets Take fill it by assigning the base part alone.
struct Picture : bh::testing::Picture {
    // Dark pixels, as drawn text is on a white sheet.
    int Ink(float y0, float y1, float x0, float x1) const {
        // Samples one point per unit, leaving out the far edges. The limit is 1.2 of a possible
        // 3.0: a grey of 0.3 sums to 0.9 and counts, while one of 0.5 sums to 1.5 and does not.
        int count = 0;
        for (float y = y0; y < y1; y += 1.0f)
            for (float x = x0; x < x1; x += 1.0f)
                if (const engine::Color c = At(x, y); c.r + c.g + c.b < 1.2f) ++count;
        return count;
    }
};

class ProgressShots : public ::testing::TestWithParam<ShotCase> {
protected:
    // Levels, purchases and statistics live in statics that outlast a test, so they are reset on
    // both sides: what LevelFull buys must not reach the next case.
    void SetUp() override { bh::testing::ResetGame(); }
    void TearDown() override { bh::testing::ResetGame(); }

    Picture Take(const ShotCase& c) {
        engine::Platform::SetSystemLanguage(c.language);
        engine::Platform::SetHasDisplay(true);
        Localization::Prepare(c.language);
        BuildProgressContent();
        game::Player::mLevel = 7;
        std::filesystem::create_directories("screens");
        const std::string path = std::string("screens/") + c.name + ".png";
        // An older picture is removed first, so a failed render cannot pass by loading the file of
        // an earlier run.
        std::filesystem::remove(path);
        {
            engine::World world;
            world.BuildScene("Main", [&](engine::Scene& scene) {
                content::BuildMainCanvas(scene);
                engine::GameObject::Create("Stage")->AddComponent<Stage>()->mShot = c.shot;
            });
            // This has to be EXPECT: gtest's ASSERT macros return without a value and so do not
            // compile in a function that returns a Picture. After a failure the size checks in the
            // test end it.
            EXPECT_EQ(bh::testing::RenderToFile(world, path, 60), 0) << "no GL context or no file";
        }
        Picture picture;
        static_cast<bh::testing::Picture&>(picture) = bh::testing::LoadPicture(path);
        return picture;
    }
};

TEST_P(ProgressShots, DrawsItsScreenWithItsTexts) {
    const ShotCase& c = GetParam();
    const Picture p = Take(c);
    // The sample points below are fixed for a picture of 1280 by 720, so another size ends the
    // test before any is read.
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    switch (c.shot) {
        case Shot::Tasks:
        case Shot::Statistics:
            // A main screen's white sheet between the bars, with text on it.
            EXPECT_GT(p.At(640.0f, 150.0f).r, 0.9f);
            EXPECT_GT(p.Ink(160.0f, 600.0f, 60.0f, 1220.0f), 500);
            break;
        case Shot::StatisticsInfo:
            EXPECT_GT(p.Ink(250.0f, 330.0f, 620.0f, 1160.0f), 100) << "the name is drawn";
            EXPECT_GT(p.Ink(420.0f, 470.0f, 180.0f, 400.0f), 50) << "the count is drawn";
            break;
        case Shot::EndTask:
        case Shot::EndStatistic:
            EXPECT_GT(p.At(640.0f, 200.0f).r, 0.9f) << "the dialog body";
            EXPECT_GT(p.Ink(180.0f, 330.0f, 400.0f, 880.0f), 100) << "title and text are drawn";
            break;
        case Shot::LevelEmpty:
            EXPECT_GT(p.At(640.0f, 330.0f).b, 0.85f) << "the small dialog body";
            EXPECT_GT(p.Ink(250.0f, 320.0f, 420.0f, 860.0f), 100) << "the title is drawn";
            EXPECT_EQ(p.Ink(342.0f, 374.0f, 420.0f, 860.0f), 0) << "no info, no rows";
            break;
        case Shot::LevelFull:
            EXPECT_GT(p.At(640.0f, 140.0f).b, 0.85f) << "the wide dialog body";
            EXPECT_GT(p.Ink(240.0f, 480.0f, 230.0f, 1050.0f), 300) << "the rows are drawn";
            break;
    }
}

// Seven shots in two languages make fourteen rows. The language is part of each name, which keeps
// the second picture from overwriting the first.
INSTANTIATE_TEST_SUITE_P(
    Languages, ProgressShots,
    ::testing::Values(ShotCase{"tasks_english", SystemLanguage::English, Shot::Tasks},
                      ShotCase{"tasks_japanese", SystemLanguage::Japanese, Shot::Tasks},
                      ShotCase{"end_task_english", SystemLanguage::English, Shot::EndTask},
                      ShotCase{"end_task_japanese", SystemLanguage::Japanese, Shot::EndTask},
                      ShotCase{"statistics_english", SystemLanguage::English, Shot::Statistics},
                      ShotCase{"statistics_japanese", SystemLanguage::Japanese, Shot::Statistics},
                      ShotCase{"statistics_info_english", SystemLanguage::English, Shot::StatisticsInfo},
                      ShotCase{"statistics_info_japanese", SystemLanguage::Japanese, Shot::StatisticsInfo},
                      ShotCase{"end_statistic_english", SystemLanguage::English, Shot::EndStatistic},
                      ShotCase{"end_statistic_japanese", SystemLanguage::Japanese, Shot::EndStatistic},
                      ShotCase{"level_full_english", SystemLanguage::English, Shot::LevelFull},
                      ShotCase{"level_full_japanese", SystemLanguage::Japanese, Shot::LevelFull},
                      ShotCase{"level_empty_english", SystemLanguage::English, Shot::LevelEmpty},
                      ShotCase{"level_empty_japanese", SystemLanguage::Japanese, Shot::LevelEmpty}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace bhtest
