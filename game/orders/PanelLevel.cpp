/*
 * Builds the level-up pop-up by scanning Career's licences, tools and buildings for what opens at
 * the player's present level. PanelLevel::Show drives it all: it returns the rows of the last
 * showing, adds one pooled row per find through CreateItem, then sizes the panel by whether there
 * are rows. A LevelItem only dresses itself, each of its Set methods choosing a text, an icon and
 * a background for one kind of entry. The rows stay in mItems until the next Show.
 */
#include "game/orders/PanelLevel.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogues/CarData.h"
#include "game/catalogues/Equipment.h"
#include "game/core/Audio.h"
#include "game/core/Career.h"
#include "game/core/CareerItems.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/orders/ListLayout.h"
#include "game/texts/Localization.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/PoolManager.h"

namespace game {

namespace {

// Shared by car pictures and part pictures; those two differ only in scale.
constexpr engine::Vector2 kModelIcon{0.0f, -35.0f};
constexpr float kModelScale = 0.6f;
constexpr engine::Vector2 kEquipmentIcon{0.0f, -39.0f};
constexpr float kEquipmentScale = 0.98f;
constexpr float kPartScale = 0.9f;
constexpr engine::Color kPlain{1.0f, 1.0f, 1.0f, 0.4f};

// Names are built by appending: g++ 12 at -O3 warns falsely on chained
// concatenations of short strings.
std::string ModelIcon(CarState car) {
    std::string name = "Color";
    name.append(ToString(car));
    return name;
}

std::string ToolIcon(const ToolData& data) {
    std::string name(ToString(data.mType));
    // The index counts from zero and the icon names from one, so mIndex 0 ends in "_1".
    name.append("_").append(std::to_string(data.mIndex + 1));
    return name;
}

std::string BuildingIcon(const BuildingData& data) {
    std::string name = "W";
    // The enum value is shifted by one: a type of value 0 gives "W1Small".
    name.append(std::to_string(static_cast<int>(data.mType) + 1)).append("Small");
    return name;
}

std::string PieceIcon(const BuildingElementData& data) {
    std::string name = "W";
    // Only the building type is shifted by one; mID goes in as it stands. Type 0 with mID 3 gives
    // "W1_", the element's name, then 3.
    name.append(std::to_string(static_cast<int>(data.mType) + 1))
        .append("_")
        .append(ToString(data.mTypeElement))
        .append(std::to_string(data.mID));
    return name;
}

}  // namespace

// Row -------------------------------------------------------------------------

void LevelItem::Awake() {
    mName = ui::Find<engine::Text>(transform(), "Name");
    mIcon = ui::Find<engine::Image>(transform(), "Icon");
    mBackground = gameObject()->GetComponent<engine::Image>();
}

void LevelItem::SetLicence(const LicenceData& data) {
    ui::Write(mName, Localization::Get(data.mName));
    SetIcon(Content::GetIcon(ModelIcon(data.mCar)), kModelIcon, kModelScale);
    SetBackground(false);
}

void LevelItem::SetTool(const ToolData& data) {
    ui::Write(mName, Localization::Get(data.mName));
    SetIcon(Content::GetIcon(ToolIcon(data)), kEquipmentIcon, kEquipmentScale);
    SetBackground(false);
}

void LevelItem::SetBuilding(const BuildingData& data) {
    ui::Write(mName, Localization::Get(data.mName));
    SetIcon(Content::GetIcon(BuildingIcon(data)), kEquipmentIcon, kEquipmentScale);
    SetBackground(false);
}

void LevelItem::SetBuildingElement(const BuildingElementData& data) {
    ui::Write(mName, Localization::Get(data.mName));
    SetIcon(Content::GetIcon(PieceIcon(data)), kEquipmentIcon, kEquipmentScale);
    SetBackground(false);
}

// The heading above a model's new parts. Its text is the same for every car, so the icon alone
// tells which model is meant.
void LevelItem::SetCar(const CarData& data) {
    ui::Write(mName, Localization::Get(TranslateState::AvailableNewParts));
    SetIcon(Content::GetIcon(ModelIcon(data.mType)), kModelIcon, kModelScale);
    SetBackground(true);
}

void LevelItem::SetUnit(const UnitData& data) {
    ui::Write(mName, Localization::Get(data.mUnitName));
    SetIcon(Content::GetUnitUI(data.mIcon), kModelIcon, kPartScale);
    SetBackground(true);
}

// The scale multiplies the sprite's own size: a picture 100 wide at 0.6 shows 60 wide.
void LevelItem::SetIcon(const std::shared_ptr<engine::Sprite>& sprite, engine::Vector2 position, float scale) {
    if (!mIcon) return;
    mIcon->sprite = sprite;
    if (auto* rect = mIcon->rectTransform()) {
        rect->SetAnchoredPosition(position);
        rect->SetLocalScale({scale, scale, 0.0f});
    }
    // Must follow the sprite assignment, as the native size is read from the sprite now set.
    mIcon->SetNativeSize();
}

// Sets both sprite and colour in either case, because a pooled row may still wear the look of its
// last use.
void LevelItem::SetBackground(bool simple) {
    if (!mBackground) return;
    mBackground->sprite = simple ? Content::mButtonSimple : Content::mButtonNormal;
    mBackground->color = simple ? kPlain : engine::Color::White();
}

// Pop-up ----------------------------------------------------------------------

void PanelLevel::Awake() {
    Panel::Awake();
    mItemsContent = ui::Find<engine::RectTransform>(transform(), "Items/Viewport/Content");
    mItemsScroll = ui::Find<engine::RectTransform>(transform(), "Items");
    mTitle = ui::Find<engine::Text>(transform(), "Title");
    mInfo = ui::Find<engine::Text>(transform(), "Info");
}

void PanelLevel::Show() {
    // Comes before any row is made: LevelItem finds its widgets only in Awake, and until then
    // SetIcon and SetBackground do nothing.
    ShowSilent();
    RemoveItems();
    Player::mInfoLevel = false;
    // Entries are matched by equality, not by "up to": at level 5 the list shows what opens at 5
    // and leaves out what came at 4.
    const int level = Player::mLevel;
    ui::Write(mTitle, Localization::Get(TranslateState::CongratulationsPlayer, level));
    ui::Write(mInfo, Localization::Get(TranslateState::AvailableNewItems));

    for (const auto& licence : Career::mLicences)
        if (licence->mData->mLevel == level) AddLicence(*licence->mData);
    for (const auto& tool : Career::mTools)
        if (tool->mData->mLevel == level) AddTool(*tool->mData);
    for (const auto& building : Career::mBuildings) {
        if (building->mData->mLevel == level) AddBuilding(*building->mData);
        // Called for every building whatever its level; AddBuildingElement itself turns away those
        // not bought.
        AddBuildingElement(*building);
    }
    // A second pass over the licences, so that parts come after all licences, tools and buildings.
    // Only bought licences count here.
    for (const auto& licence : Career::mLicences) {
        if (!licence->mBought) continue;
        const CarData* car = CarData::Get(licence->mData->mCar);
        if (car == nullptr) continue;
        bool heading = false;
        for (const UnitData* part : car->mParts) {
            if (part->mLevel != level) continue;
            // The heading waits for the first matching part, so a car without new parts gets none.
            // At level 5, parts of levels 3, 5 and 5 give one heading and two rows.
            if (!heading) AddCar(*car);
            heading = true;
            AddUnit(*part);
        }
    }

    const bool rows = !mItems.empty();
    if (mRect) mRect->SetSizeDelta(rows ? kSizeFull : kSizeEmpty);
    if (mInfo) mInfo->gameObject()->SetActive(rows);
    Audio::PlayOneTime(SoundType::Popup);
    // Needs the size set above, since it reads the panel's width: 870 with rows, 468 without.
    ui::CentreWideList(mItemsContent, ui::Width(mRect), ui::Width(mItemsScroll));
}

void PanelLevel::RemoveItems() {
    for (auto& item : mItems)
        if (item) PoolManager::DestroyLevelItem(item->gameObject());
    mItems.clear();
}

// Returns null when no row could be had; the Add methods then skip that entry. A row is listed in
// mItems at once, so RemoveItems can return it.
LevelItem* PanelLevel::CreateItem() {
    auto* item = ui::ListRow<LevelItem>(PoolManager::CreateLevelItem(mItemsContent));
    if (item != nullptr) mItems.emplace_back(item);
    return item;
}

void PanelLevel::AddLicence(const LicenceData& data) {
    if (LevelItem* item = CreateItem()) item->SetLicence(data);
}

void PanelLevel::AddTool(const ToolData& data) {
    if (LevelItem* item = CreateItem()) item->SetTool(data);
}

void PanelLevel::AddBuilding(const BuildingData& data) {
    if (LevelItem* item = CreateItem()) item->SetBuilding(data);
}

void PanelLevel::AddBuildingElement(Building& building) {
    if (!building.mBought) return;
    for (const BuildingElement* element : building.GetElementsAvailable())
        if (LevelItem* item = CreateItem()) item->SetBuildingElement(*element->mData);
}

void PanelLevel::AddCar(const CarData& data) {
    if (LevelItem* item = CreateItem()) item->SetCar(data);
}

void PanelLevel::AddUnit(const UnitData& data) {
    if (LevelItem* item = CreateItem()) item->SetUnit(data);
}

void PanelLevel::onAccept() {
    Hide();
    Audio::PlayOneTime(SoundType::Tap);
}

}  // namespace game
