/*
 * Shows a building's elements as groups of three grade buttons and lets the player buy or switch
 * grades. Awake gathers the buttons into fixed slots, then Set binds the elements to them and
 * tints the chosen ones. A tap opens a popup through OnClick, and onYes carries out both a
 * purchase and a switch. Slot numbers and element IDs are compared with the same chosen value, so
 * the order of the buttons has to match the grades.
 */
#include "game/screens/PanelItemsUpgrade.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/Audio.h"
#include "game/core/Content.h"
#include "game/core/Helper.h"
#include "game/core/Player.h"
#include "game/screens/PanelWorkshopUpgrade.h"
#include "game/ui/Dialogs.h"
#include "game/ui/Interface.h"
#include "game/ui/PanelBuy.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/Building.h"

namespace game {

// Grade button --------------------------------------------------------------

void WorkshopElement::Set(BuildingElement* element) {
    mBuildingElement = element;
    FindParts(transform());
    if (element == nullptr) return;
    const BuildingElementData& data = *element->mData;
    // For building type 0 and ID 2 the name is "W1_", the kind's name and "2"; the unowned picture
    // adds "Disabled".
    std::string picture = BuildingPicture(static_cast<int>(data.mType));
    picture += '_';
    picture += ToString(data.mTypeElement);
    picture += std::to_string(data.mID);
    Draw(element->mBought, picture, picture + "Disabled", data.mCash, data.mLevel, true);
    if (Helper::IsWindowsPhone())
        if (engine::GameObject* coins = CoinsGroup()) coins->SetActive(false);
}

void WorkshopElement::OnClick() {
    if (mBuildingElement == nullptr) return;
    const BuildingElementData& data = *mBuildingElement->mData;
    const int chosen = BuildingElement::GetSelectedGroupElement(data.mTypeElement);
    Audio::PlayOneTime(SoundType::Tap);
    PanelBuy* buy = Interface::mPanelBuy.Get();
    // The level is tested first, so a grade above the player's level opens the popup without a yes
    // action whatever else holds. Only a reachable, unowned grade can be bought; an owned one that
    // is not chosen asks before switching, and the chosen one just shows its data.
    if (Player::mLevel < data.mLevel) {
        if (buy != nullptr) {
            buy->Set(data);
            buy->Show();
        }
    } else if (!mBuildingElement->mBought) {
        if (buy != nullptr) {
            buy->Set(data, ui::Bind(this, &WorkshopElement::onYes));
            buy->Show();
        }
    } else if (data.mID != chosen) {
        if (Interface::mPanelQuestion) {
            Interface::mPanelQuestion->Set(TranslateState::CareerBuildingItemChange,
                                           ui::Bind(this, &WorkshopElement::onYes),
                                           ui::Bind(this, &WorkshopElement::onNo));
            Interface::mPanelQuestion->Show();
        }
    } else if (buy != nullptr) {
        buy->Set(data);
        buy->Show();
    }
}

void WorkshopElement::onYes() {
    BuildingElement* element = mBuildingElement;
    if (element == nullptr) return;
    // A switch arrives here with mBought already true, so the workshop rank is passed on just
    // once, at the purchase.
    if (!element->mBought) {
        element->mBought = true;
        Player::SetWorkshopRank(Building::mElementRank);
    }
    if (auto* image = mButton ? mButton->gameObject()->GetComponent<engine::Image>() : nullptr)
        image->sprite = Content::mButtonNormal;
    BuildingElement::SetSelected(element);
    BuildingPlacement::SetElement(element->mData->mTypeElement, element->mData->mID + 1);
    Set(element);
}

void WorkshopElement::onNo() {
    if (Interface::mPanelQuestion) Interface::mPanelQuestion->Hide();
}

// Screen ----------------------------------------------------------------------

void PanelItemsUpgrade::Awake() {
    PanelMain::Awake();
    mItems = ui::Find<engine::Transform>(transform(), "Panel/Items");
    // Without this, a repeated Awake would list each group twice.
    mGroups.clear();
    GetButtonGroup("Doors", mDoors);
    GetButtonGroup("Floors", mFloors);
    GetButtonGroup("Walls", mWalls);
    GetButtonGroup("Ceilings", mCeilings);
    GetButtonGroup("Cabinets", mCabinets);
    GetButtonGroup("Ventilations", mVentilations);
}

// Needs mItems to be set. A missing child leaves a null slot and a warning, yet the group is still
// listed.
void PanelItemsUpgrade::GetButtonGroup(std::string_view groupName, Group& group) {
    const engine::Transform* groupObject = mItems ? ui::Find<engine::Transform>(mItems.Get(), groupName) : nullptr;
    for (int i = 0; i < 3; ++i) {
        group[static_cast<std::size_t>(i)] = nullptr;
        if (groupObject == nullptr || i >= groupObject->ChildCount()) {
            engine::Log::Warning("Building elements: \"" + std::string(groupName) + "\" lacks grade button " +
                                 std::to_string(i));
            continue;
        }
        group[static_cast<std::size_t>(i)] = groupObject->GetChild(i)->gameObject()->GetComponent<WorkshopElement>();
    }
    mGroups.push_back(&group);
}

void PanelItemsUpgrade::Set(Building* building) {
    if (building == nullptr) return;
    SetButtonGroup(building->mDoor, mDoors);
    SetButtonGroup(building->mFloor, mFloors);
    SetButtonGroup(building->mWalls, mWalls);
    SetButtonGroup(building->mCeiling, mCeilings);
    SetButtonGroup(building->mCabinets, mCabinets);
    SetButtonGroup(building->mVentilation, mVentilations);
    // Comes last because it reads the elements just bound to learn each group's kind.
    SetSelected();
}

// Null slots stay in the list so that positions keep matching: without button 1, buttons 0 and 2
// still get elements 0 and 2.
void PanelItemsUpgrade::SetButtonGroup(const Building::ElementList& elements, Group& group) {
    std::vector<WorkshopElement*> buttons;
    for (auto& button : group) buttons.push_back(button.Get());
    BindRows(buttons, elements, "Building elements", [](WorkshopElement& b, BuildingElement& e) { b.Set(&e); });
}

// Slot 0 gives the kind for its whole group, so a group whose slot 0 is empty or unbound keeps its
// old tint. Chosen grade 2 turns slot 2 green and the others white.
void PanelItemsUpgrade::SetSelected() {
    for (Group* group : mGroups) {
        const WorkshopElement* first = (*group)[0].Get();
        if (first == nullptr || first->mBuildingElement == nullptr) continue;
        const int chosen = BuildingElement::GetSelectedGroupElement(first->mBuildingElement->mData->mTypeElement);
        for (std::size_t i = 0; i < group->size(); ++i)
            if ((*group)[i]) (*group)[i]->SetTint(static_cast<int>(i) == chosen ? kRowChosen : kRowOther);
    }
}

void PanelItemsUpgrade::Back() { SelectChildPanel(Interface::mPanelWorkshopUpgrade.Get()); }

}  // namespace game
