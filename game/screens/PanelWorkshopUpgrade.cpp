/*
 * Lists the workshop buildings and handles buying, changing and upgrading them. Each showing binds
 * the rows to Career::mBuildings again and writes the current bonus. A tap on a row leads to the
 * price card, a question or the elements screen; a confirmed purchase or change goes through
 * BuildingItem::onYes, which makes the building the selected one before it is placed.
 */
#include "game/screens/PanelWorkshopUpgrade.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Career.h"
#include "game/core/Content.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/screens/PanelItemsUpgrade.h"
#include "game/screens/PanelWorkshop.h"
#include "game/texts/Localization.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelBuy.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Building.h"
#include "game/workshop/Workshop.h"

namespace game {

namespace {

// The building the workshop stands in.
const Building* CurrentBuilding() {
    // The workshop's own building comes first; the selected index is used only without one. A
    // negative index turns into a huge unsigned number, fails the size check and gives null.
    if (Player::mWorkshop && Player::mWorkshop->mBuilding != nullptr) return Player::mWorkshop->mBuilding;
    const auto index = static_cast<std::size_t>(Building::mSelected);
    return index < Career::mBuildings.size() ? Career::mBuildings[index].get() : nullptr;
}

}  // namespace

// Row -------------------------------------------------------------------------

void BuildingItem::Awake() {
    FindParts(transform());
    // The coins group is hidden on Windows Phone only.
    if (Helper::IsWindowsPhone())
        if (engine::GameObject* coins = CoinsGroup()) coins->SetActive(false);
}

void BuildingItem::Set(Building* building) {
    mBuilding = building;
    if (building == nullptr) return;
    const std::string picture = BuildingPicture(static_cast<int>(building->mData->mType));
    Draw(building->mBought, picture, picture + "Disabled", building->mData->mCash, building->mData->mLevel, false);
}

void BuildingItem::OnClick() {
    if (mBuilding == nullptr) return;
    PanelBuy* buy = Interface::mPanelBuy.Get();
    // The level is checked before ownership, so below it even an owned building opens just the
    // card, with no purchase callback.
    if (Player::mLevel < mBuilding->mData->mLevel) {
        if (buy != nullptr) {
            buy->Set(*mBuilding->mData);
            buy->Show();
        }
        return;
    }
    if (mBuilding->mBought) {
        const Building* current = CurrentBuilding();
        // Compared by type, not by pointer. A tap on the building already in use opens its
        // elements, and the screen is given the building before it is selected.
        if (current != nullptr && current->mData->mType == mBuilding->mData->mType) {
            if (Interface::mPanelItemsUpgrade) {
                Interface::mPanelItemsUpgrade->Set(mBuilding);
                PanelMain::SelectChildPanel(Interface::mPanelItemsUpgrade.Get());
            }
            return;
        }
        if (Interface::mPanelQuestion) {
            Interface::mPanelQuestion->Set(TranslateState::CareerBuildingChange, ui::Bind(this, &BuildingItem::onYes),
                                           ui::Bind(this, &BuildingItem::onNo));
            Interface::mPanelQuestion->Show();
        }
        return;
    }
    if (buy != nullptr) {
        buy->Set(*mBuilding->mData, ui::Bind(this, &BuildingItem::onYes));
        buy->Show();
    }
}

// Shared by purchase and change: only a first purchase sets the flag and passes the rank on.
void BuildingItem::onYes() {
    Building* building = mBuilding;
    if (building == nullptr) return;
    if (!building->mBought) {
        building->mBought = true;
        Player::SetWorkshopRank(Building::mRank);
    }
    if (auto* image = mButton ? mButton->gameObject()->GetComponent<engine::Image>() : nullptr)
        image->sprite = Content::mButtonNormal;
    // Create is given no building, so the selection has to be stored before it runs.
    Building::SetSelected(building);
    BuildingPlacement::Create();
    // Redrawn after mBought is set, so the row shows its owned look.
    Set(building);
    Player::SetBuildingBought(building);
}

// Screen ----------------------------------------------------------------------

void PanelWorkshopUpgrade::ShowSilent() {
    PanelMain::ShowSilent();
    mItems.clear();
    // "Info" names the text child that is looked up below, not a building row.
    const std::vector<BuildingItem*> rows = ChildRows<BuildingItem>(transform(), "Info");
    for (BuildingItem* row : rows) mItems.emplace_back(row);
    BindRows(rows, Career::mBuildings, "Workshop buildings", [](BuildingItem& row, Building& b) { row.Set(&b); });
    mInfo = ui::Find<engine::Text>(transform(), "Info");
    // A bonus of 15 shows as the translated label followed by 15% in orange.
    ui::Write(mInfo, Localization::Get(TranslateState::BonusWorkshop) + "  <color=orange>" +
                         std::to_string(Player::mWorkshopBonus) + "% </color>");
    SetSelected();
}

// Goes by position, so the rows must stand in the order of Career::mBuildings: mSelected 2 marks
// the third row. An empty entry is skipped but still counts as a position.
void PanelWorkshopUpgrade::SetSelected() {
    for (std::size_t i = 0; i < mItems.size(); ++i)
        if (mItems[i]) mItems[i]->SetTint(static_cast<int>(i) == Building::mSelected ? kRowChosen : kRowOther);
}

void PanelWorkshopUpgrade::Back() {
    if (Interface::mPanelWorkshop) SelectChildPanelNoHome(Interface::mPanelWorkshop->mPanelMain.Get());
}

}  // namespace game
