/*
 * Prepares the game's process-wide state for a test and clears it again. WritePastTutorial acts on
 * the data folder before a start, StartState leaves the building of state to the level, Furnish
 * alters a career that already exists, and ResetGame empties the statics so that the next test
 * inherits nothing. Because the state is static, one process can hold only one such game at a
 * time.
 */
#include "tests/support/GameStart.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Orientation.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/NativeCalls.h"
#include "engine/scene/World.h"
#include "game/catalogues/CarData.h"
#include "game/catalogues/Equipment.h"
#include "game/catalogues/ServiceData.h"
#include "game/core/Achievement.h"
#include "game/core/Audio.h"
#include "game/core/Career.h"
#include "game/core/CareerItems.h"
#include "game/core/Content.h"
#include "game/core/Data.h"
#include "game/core/Player.h"
#include "game/core/StationTutorials.h"
#include "game/core/Tutorial.h"
#include "game/main/Level.h"
#include "game/orders/Order.h"
#include "game/orders/Task.h"
#include "game/orders/TaskData.h"
#include "game/platform/AdvertStandIn.h"
#include "game/platform/Adverts.h"
#include "game/platform/NativeBridge.h"
#include "game/platform/VexlundAds.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/Panel.h"
#include "game/workshop/Building.h"
#include "game/workshop/GameInput.h"
#include "game/workshop/PoolManager.h"
#include "game/workshop/RepairLoader.h"
#include "game/workshop/UnitRepair.h"
#include "game/workshop/Workshop.h"

namespace bh::testing {

void StartState() { game::Level::BuildState(); }

// Failure aborts the process instead of being returned, so a caller cannot carry on with the wrong
// folder or without the state file.
void WritePastTutorial() {
    // A test or benchmark never plays in the machine's own saved game.
    if (engine::Files::PersistentDataPath() == engine::Files::DefaultDataPath()) {
        std::fprintf(stderr, "WritePastTutorial: set a data folder of the test's own first\n");
        std::abort();
    }
    const auto path = engine::Files::InData("Main.dat");
    // Whatever stands there (a saved game, or a folder a test put in its way) stays.
    std::error_code error;
    // The error_code overload keeps a failed query from throwing. It then yields false, and the
    // write below is tried and reports any trouble itself.
    if (std::filesystem::exists(path, error)) return;
    if (!engine::Files::WriteAll(path, game::Data::Scramble(std::string(kTutorialsDone) + "|X", 0x5A))) {
        std::fprintf(stderr, "WritePastTutorial: cannot write %s\n", path.c_str());
        std::abort();
    }
}

// Needs the career's buildings to exist, since mBuildings[1] is dereferenced unchecked; call it
// after StartState or a full start.
void Furnish(int building, int grade, int tier) {
    game::Career::mBuildings[1]->mBought = true;
    game::Career::mWorkshopSet = building;
    for (BuildingElementType type : kBuildingElementTypes)
        if (int* selected = game::Building::Selection(type)) *selected = grade;
    // A tier of 0 or less means the grade is used: Furnish(1, 3) sets both pieces of equipment to
    // 3, while Furnish(1, 3, 2) sets them to 2.
    game::Career::mToolboxSet = game::Career::mVulcanizationSet = tier > 0 ? tier : grade;
    // Comes last so that the placement is made from the choices written above.
    game::BuildingPlacement::Create();
}

// Runs before a set-up as well as after a test, so each call here has to work when no game was
// started. A new static that keeps state in the engine or the game needs its reset added to this
// list, or its value leaks into the next test.
void ResetGame() {
    engine::Files::Reset();
    engine::Time::Reset();
    engine::Random::Reset();
    engine::Platform::Reset();
    engine::Screen::Reset();
    engine::Application::Reset();
    engine::Input::Reset();
    engine::Settings::Reset();
    engine::NativeCalls::Reset();
    engine::Orientation::Reset();
    engine::Physics::Reset();
    engine::Resources::Clear();
    engine::AudioSystem::Reset();
    engine::World::ClearSceneRegistry();

    game::Level::Reset();
    game::Data::Reset();
    game::Player::Reset();
    game::AchievementData::Reset();
    game::Achievement::Reset();
    game::Content::Reset();
    game::Audio::Reset();
    game::Career::Reset();
    game::Task::Reset();
    game::TaskData::Reset();
    LicenceData::Reset();
    ToolData::Reset();
    BuildingData::Reset();
    BuildingElementData::Reset();
    CarData::Reset();
    ServiceData::Reset();
    Localization::Reset();
    game::Tutorial::Reset();
    game::ResetStationTutorials();
    game::Interface::Reset();
    game::Panel::Reset();
    game::PanelInfo::Reset();
    game::PanelMain::Reset();
    game::Order::Reset();
    game::PoolManager::Reset();
    game::Workshop::Reset();
    game::GameInput::Reset();
    game::BuildingPlacement::Reset();
    game::UnitRepair::Reset();
    game::RepairLoader::Reset();
    game::NativeBridge::Reset();
    game::Adverts::Reset();
    game::AdvertStandIn::Reset();
    game::VexlundAds::ResetInstance();
    // Limits are set back separately from the instance, so values a test changed do not carry
    // over.
    game::VexlundAds::Limits() = {};
    // Has to follow Platform::Reset above, which would otherwise replace the language chosen here.
    engine::Platform::SetSystemLanguage(engine::SystemLanguage::English);
}

}  // namespace bh::testing
