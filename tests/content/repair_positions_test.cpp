// The repair bench's placement table: written again from the car models it
// matches the checked-in text the game builds in; every part that can reach
// the bench finds its own entry first; and the authoring side writes what
// the table's reader needs: the name filter and the deactivated copies of
// InitUnits, its log lines, copies placed once, and RepairSaver's "."
// decimals in any locale with a line break after each "|".

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <locale>
#include <string>

#include "content/cars/CarModels.h"
#include "content/workshop/Workshop.h"
#include "content/workshop/tools/RepairAuthoring.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "game/workshop/RepairLoader.h"
#include "game/workshop/UnitRepair.h"

namespace {

using content::workshop::RepairSaver;

// Resources, the repair loader, the bench, the car data and the file paths are all reached through
// static calls, so what one test sets would still be there for the next. SetUp starts from cleared
// resources and an own data folder, and TearDown resets each of them again.
class RepairPositions : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Clear();
        // The process id gives each running test process its own folder. With a shared one, the
        // remove_all of the first to finish would delete files another still uses.
        mDir = std::filesystem::temp_directory_path() / ("bh-repair-positions-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mDir);
        engine::Files::SetPersistentDataPath(mDir);
    }
    void TearDown() override {
        // The comma-decimals test replaces the global locale and does not put it back itself, so
        // it happens here; a test that fails halfway is covered too.
        std::locale::global(std::locale::classic());
        game::RepairLoader::Reset();
        game::UnitRepair::Reset();
        CarData::Reset();
        engine::Resources::Clear();
        engine::Files::Reset();
        // With an error code passed in, remove_all reports a failure there instead of throwing, so
        // a folder that cannot be deleted does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(mDir, ec);
    }
    std::filesystem::path mDir;
};

// Every key of the seven models that can reach the bench: all but windows,
// the dashboard's computer and air conditioning, wheels, rollers and belts.
bool ReachesTheBench(const UnitData& data) {
    // A word counts anywhere in either the part key or the name, with case. "C1_K_Kolo" has
    // neither "_O_" nor "_W_" but is dropped for "Kolo".
    for (std::string_view word : {"_O_", "_W_", "Szyba", "Kolo", "Rolki", "Pasek", "Komputer", "Klimatyzator"})
        if (data.mPart.find(word) != std::string::npos || data.mName.find(word) != std::string::npos) return false;
    return true;
}

TEST_F(RepairPositions, WrittenAgainFromTheModelsItIsTheCheckedInTable) {
    const std::string table = content::workshop::MakeRepairPositions();
    // Stops here on an empty result, since two empty texts would compare equal below.
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table, std::string(content::workshop::RepairPositionsText()))
        << "the car models changed: run repair_positions content/workshop/RepairPositions.txt";
}

TEST_F(RepairPositions, EveryPartThatCanReachTheBenchFindsItsOwnEntryFirst) {
    CarData::Init();
    game::RepairLoader::SetText(content::workshop::RepairPositionsText());
    // Counts the parts really checked, for the floor after the loops.
    int keys = 0;
    for (int car = 0; car < 7; ++car)
        for (const UnitData& data : CarData::Get(static_cast<CarState>(car))->mUnits) {
            if (!ReachesTheBench(data)) continue;
            ++keys;
            // Takes the first entry that holds the key anywhere in its text, not the best match,
            // so the order of the table matters. If an entry "C1_S_Kable2:..." stood before
            // "C1_S_Kable:...", the key "C1_S_Kable" would stop at the longer one.
            const std::string* first = nullptr;
            for (const std::string& entry : game::RepairLoader::mUnits)
                if (entry.find(data.mPart) != std::string::npos) {
                    first = &entry;
                    break;
                }
            ASSERT_NE(first, nullptr) << data.mPart << " has no entry: it would lie on the bench unseen";
            // The text before the first colon is the entry's own key. In the example above it
            // would be "C1_S_Kable2", which differs from the part and fails.
            EXPECT_EQ(first->substr(0, first->find(':')), data.mPart) << "another part's entry comes first";
            const engine::Vector3 scale = game::RepairLoader::GetScale(data.mPart);
            EXPECT_GT(scale.x, 0.0f) << data.mPart;
            EXPECT_TRUE(scale.x == scale.y && scale.y == scale.z) << data.mPart << ": not stretched";
        }
    // Without this floor the test would pass with nothing checked, for instance if the unit lists
    // were empty or the filter dropped every part.
    EXPECT_GT(keys, 150);
}

TEST_F(RepairPositions, TheSaverWritesPointsInACommaLocaleAndBreaksTheLineAfterEachBar) {
    struct CommaDecimals : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // Streams made after this call take the comma unless they are given another locale. A saver
    // relying on the default would write 0.5 as "0,5", which cannot be told from two numbers in a
    // comma-separated triple. The locale owns the facet and deletes it.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    std::string data;
    // The values probe the rounding to four decimals: 1.23456 becomes 1.2346, and -0.0000001
    // becomes a plain 0 without a minus sign.
    RepairSaver::Save(data, "C1_S_Kable", {0.5f, -0.0000001f, 1.23456f}, {0.0f, 90.0f, 270.0f}, {1.25f, 1.25f, 1.25f});
    // Save appends to the string, so both entries must be there afterwards. 0.0001 is the smallest
    // step that four decimals can keep.
    RepairSaver::Save(data, "C1_S_Pokrywa", {0.0f, 0.0001f, -2.0f}, {0.0f, 0.0f, 0.0f}, {3.0f, 3.0f, 3.0f});
    EXPECT_EQ(data,
              "C1_S_Kable:0.5,0,1.2346:0,90,270:1.25,1.25,1.25|\n"
              "C1_S_Pokrywa:0,0.0001,-2:0,0,0:3,3,3|\n");
    // And the game reads it back as written.
    game::RepairLoader::SetText(data);
    // The comma locale is still global here, so the reading has to cope with it as well. The
    // expected values are the rounded ones, not those passed to Save.
    EXPECT_EQ(game::RepairLoader::GetPosition("C1_S_Kable"), engine::Vector3(0.5f, 0.0f, 1.2346f));
}

TEST_F(RepairPositions, InitUnitsPlacesEachModelOnceDeactivatedAndLeavesOutWhatNeverComesToTheBench) {
    // A car model's folder of five part models.
    for (const char* name : {"C1_S_Kable", "C1_K_Kolo", "C1_O_Szyba1", "C1_W_Komputer", "C1_S_Pasek"})
        engine::Resources::Register(std::string("Parts/Car_1/") + name, std::make_shared<engine::Prefab>([name] {
                                        // The model's "Kolizja" child is made without a collider;
                                        // the check near the end of the test depends on that.
                                        engine::GameObject* root = engine::GameObject::Create(name);
                                        engine::GameObject::Create("Kolizja", root->transform());
                                        return root;
                                    }));
    engine::World world;
    game::UnitRepair* bench = nullptr;
    world.BuildScene("Bench", [&](engine::Scene&) {
        engine::GameObject* root = engine::GameObject::Create("RepairBench");
        for (const char* child : {"CameraPivot", "Parts", "Smoke"})
            engine::GameObject::Create(child, root->transform());
        bench = root->AddComponent<game::UnitRepair>();
    });
    // Capturing starts before the first InitUnits, so the log holds the lines of both calls.
    engine::LogCapture log;
    bench->InitUnits(CarState::Car_1);
    bench->InitUnits(CarState::Car_1);
    const engine::Transform* parts = bench->transform()->Find("Parts");
    // Five models were registered and InitUnits ran twice. Placing without the name filter would
    // give five children, and placing again on the second call would give two.
    ASSERT_EQ(parts->ChildCount(), 1) << "only the cables, once";
    const engine::GameObject* copy = parts->GetChild(0)->gameObject();
    EXPECT_EQ(copy->Name(), "C1_S_Kable");
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->transform()->LocalPosition(), engine::Vector3(0.0f));
    // The registered model had no collider on "Kolizja", so one found here was added when the copy
    // was placed.
    EXPECT_NE(copy->transform()->Find("Kolizja")->gameObject()->GetComponent<engine::MeshCollider>(), nullptr);
    EXPECT_TRUE(log.Contains("Added C1_S_Kable to unit repair "));
    int added = 0;
    // rfind from position 0 can only match at the start of the line, so this is a "starts with"
    // test; each match adds one.
    for (const auto& line : log.Lines()) added += line.text.rfind("Added ", 0) == 0;
    EXPECT_EQ(added, 1);
}

}  // namespace
