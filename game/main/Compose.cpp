/*
 * Connects the game's state to its screens by storing functions in the callbacks that the state
 * classes expose. The small functions above Compose do the screen side: each looks up its panel
 * through Interface at the moment it is called, and skips that panel's part when it is not there.
 * State operations can therefore run before the hub's screens exist or after they are gone.
 * Compose itself only assigns callbacks and lets the station tutorials do the same for theirs.
 */
#include "game/main/Compose.h"

#include <algorithm>
#include <string>

#include "engine/ui/Selectable.h"
#include "game/catalogues/CarData.h"
#include "game/core/Achievement.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/core/Tutorial.h"
#include "game/main/Level.h"
#include "game/orders/Order.h"
#include "game/orders/PanelAuctions.h"
#include "game/orders/PanelDetached.h"
#include "game/orders/PanelEndOrder.h"
#include "game/orders/PanelLevel.h"
#include "game/orders/PanelOrders.h"
#include "game/orders/PanelParking.h"
#include "game/orders/PanelReplace.h"
#include "game/orders/PanelService.h"
#include "game/orders/PanelStatistics.h"
#include "game/orders/PanelTasks.h"
#include "game/orders/Task.h"
#include "game/platform/NativeBridge.h"
#include "game/screens/PanelCoins.h"
#include "game/screens/PanelGameSettings.h"
#include "game/screens/PanelItemsUpgrade.h"
#include "game/screens/PanelOptions.h"
#include "game/screens/PanelShop.h"
#include "game/screens/PanelTools.h"
#include "game/screens/PanelWorkshop.h"
#include "game/screens/PanelWorkshopUpgrade.h"
#include "game/screens/PromotionPanels.h"
#include "game/screens/StationTutorialSteps.h"
#include "game/screens/TutorialSteps.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelBottom.h"
#include "game/ui/PanelBuy.h"
#include "game/ui/PanelTop.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Building.h"
#include "game/workshop/PanelLeftRepair.h"
#include "game/workshop/PanelVulcanizationAir.h"
#include "game/workshop/SideBars.h"
#include "game/workshop/ToolScrew.h"

namespace game {

namespace {

// The hub's screens, found in its fixed order (Interface::Awake runs this
// between the blockers and the arrow).
void FindPanels(const engine::Transform* canvas) {
// Expands once for each row of BH_INTERFACE_PANELS, so a panel added to that list is looked up
// here with no further edit. The rows are searched in the order of the list.
#define BH_INTERFACE_FIND_FIELD(Class, field, path) Interface::field = ui::Find<Class>(canvas, path);
    BH_INTERFACE_PANELS(BH_INTERFACE_FIND_FIELD)
#undef BH_INTERFACE_FIND_FIELD
}

void RefreshTopBar() {
    if (Interface::mPanelTop) Interface::mPanelTop->Refresh();
}

void ShowNewItems() {
    if (Interface::mPanelTop) Interface::mPanelTop->SetNew();
}

// Without the question panel nothing is asked, and neither answer's callback runs from here.
void AskForCoins() {
    if (!Interface::mPanelQuestion) return;
    Interface::mPanelQuestion->Set(
        TranslateState::CoinsNotEnought,
        [] {
            // Looked up when the player answers, not when the question is put, so a coin screen
            // that has gone by then is simply not opened.
            if (Interface::mPanelCoinsInstant) Interface::mPanelCoinsInstant->Show();
        },
        Player::OnBuyMoreCoinsResignation);
    Interface::mPanelQuestion->Show();
}

// True means that the settings screen exists, not that it changed: a quality outside 0 to 2
// selects nothing and still returns true.
bool ShowQuality(int quality) {
    PanelGameSettings* settings = Interface::mPanelGameSettings.Get();
    if (settings == nullptr) return false;
    if (quality == 0)
        settings->SetLow();
    else if (quality == 1)
        settings->SetMedium();
    else if (quality == 2)
        settings->SetHigh();
    return true;
}

// Each slider is checked on its own, so one that is missing does not keep the other from being
// set.
void ShowVolumes() {
    PanelGameSettings* settings = Interface::mPanelGameSettings.Get();
    if (settings == nullptr) return;
    if (settings->mMusic) settings->mMusic->SetValue(Player::mMusic);
    if (settings->mSounds) settings->mSounds->SetValue(Player::mSound);
}

// Ordinary panels and main screens are tracked in separate lists; one entry in either is enough to
// hold back the pending pop-ups.
bool ScreenShown() { return !Panel::mShowed.empty() || !PanelMain::mShowed.empty(); }

void ShowLevelUp() {
    if (Interface::mPanelLevel) Interface::mPanelLevel->Show();
}

// Handles one task per call, the first in list order whose mShowing is set. With tasks A, B and C
// where B and C are waiting, the first call takes B, the second C, and the third returns false.
bool ShowFinishedTask() {
    for (auto& task : Task::mList)
        if (task->mShowing) {
            // Cleared before the pop-up opens, so the same task is not announced again on a later
            // call. This happens even when there is no panel to show it, and the call then still
            // returns true.
            task->mShowing = false;
            if (Interface::mPanelEndTask) {
                Interface::mPanelEndTask->Set(task.get());
                Interface::mPanelEndTask->Show();
            }
            return true;
        }
    return false;
}

// An empty task list gives false.
bool AnyNewTask() {
    return std::any_of(Task::mList.begin(), Task::mList.end(), [](const auto& t) { return t->mNew; });
}

void ShowTrophy(Achievement* achievement) {
    if (!Interface::mPanelEndStatistics) return;
    Interface::mPanelEndStatistics->Set(achievement);
    Interface::mPanelEndStatistics->Show();
}

void RebuildWorkshop() {
    BuildingPlacement::Create();
    BuildingPlacement::SetTool(ToolType::Toolbox, Career::mToolboxSet);
    BuildingPlacement::SetTool(ToolType::Vulcanization, Career::mVulcanizationSet);
}

void SelectBuilding(Building* building) {
    // The placement learns of the choice first, because the panel's SetSelected is not handed the
    // building.
    BuildingPlacement::SetSelected(building);
    if (Interface::mPanelWorkshopUpgrade) Interface::mPanelWorkshopUpgrade->SetSelected();
}

// The element is ignored: the screen is only told that the selection changed.
void SelectElement(const BuildingElement* /*element*/) {
    if (Interface::mPanelItemsUpgrade) Interface::mPanelItemsUpgrade->SetSelected();
}

// The building-elements screen follows the building the workshop is built for.
void BindElementsScreen(Building* building) {
    if (!Interface::mPanelItemsUpgrade) return;
    // The screen gets its building before its selection is refreshed, so the refresh does not work
    // on the previous building.
    Interface::mPanelItemsUpgrade->Set(building);
    Interface::mPanelItemsUpgrade->SetSelected();
}

void RefreshCoinScreen() {
    if (Interface::mPanelCoinsInstant) Interface::mPanelCoinsInstant->SetCoins();
}

}  // namespace

// Must run before the Init calls in Level::BuildState, since the catalogue callbacks are meant for
// the time the catalogues are filled. Running it again just replaces each callback assigned here
// with the same function.
void Compose() {
    // The catalogues: every part definition checks that its picture exists,
    // and the car catalogue fills the portrait bag of the orders.
    CarData::onCheckIcon = [](const std::string& icon) { Content::IsUnitUI(icon); };
    CarData::onSetClients = [] { Order::SetClients(); };

    // The player's operations.
    Player::onRefresh = RefreshTopBar;
    Player::onNewItems = ShowNewItems;
    Player::onCoinsShortage = AskForCoins;
    Player::onSetQuality = ShowQuality;
    Player::onSetSounds = ShowVolumes;
    // The FileResult it returns is dropped here, but a refused or failed save is logged by
    // SaveInBackground itself. While Player::mTutorial is false it writes nothing.
    Player::onSaveGame = Level::SaveInBackground;
    Player::onScreenShown = ScreenShown;
    Player::onShowLevel = ShowLevelUp;
    Player::onShowTask = ShowFinishedTask;
    Player::onAnyNewTask = AnyNewTask;
    Player::onShowAchievement = ShowTrophy;
    Player::onTaskPoints = [](int points) { Task::SetPlayerPoints(points); };
    Player::onTaskLevel = Task::SetLevel;
    Player::onTaskRepaired = [](const Unit* unit) { Task::SetRepaired(unit); };
    Player::onTaskReplaced = [](const Unit* unit) { Task::SetReplaced(unit); };
    Player::onTaskVulcanized = Task::SetVulcanized;
    Player::onTaskOrder = [](const Order* order) { Task::SetOrder(order); };
    Player::onTaskLicence = Task::SetLicence;
    Player::onTaskBuilding = Task::SetBuilding;
    Player::onTaskTool = Task::SetTool;

    // Trophies and the high score go to the games service.
    Achievement::onSubmitAchievement = NativeBridge::SubmitAchievement;
    Achievement::onSubmitScore = NativeBridge::SubmitScore;

    // The workshop and the upgrade screens follow the career's choices.
    Career::onLoaded = RebuildWorkshop;
    Building::onSelected = SelectBuilding;
    BuildingElement::onSelected = SelectElement;
    BuildingPlacement::onCreated = BindElementsScreen;

    // The guided tutorial's script steps it and sets what its rows switch.
    Tutorial::onStep = TutorialSteps::Step;
    Tutorial::onPanelTopState = TutorialSteps::PanelTopState;
    Tutorial::onPanelRight = TutorialSteps::PanelRight;
    StationTutorialSteps::Compose();

    // The wrong-wrench message, closed, hands the unscrewing station its top bar back.
    PanelInfo::onToolScrewClosed = [] {
        // The station is fetched when the message closes, as it may have gone while the message
        // was open.
        if (ToolScrew* station = Player::mToolScrew.Get()) station->ShowedInfoWrenchNotCorrect();
    };

    // The hub's screens.
    Interface::onFindPanels = FindPanels;
    Interface::onSetCoins = RefreshCoinScreen;
}

}  // namespace game
