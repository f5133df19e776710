/*
 * Builds the catalogue rows, the part tiles and the grid pages. PanelShop adds one row per entry
 * of CarData::mList at its start, and a row's six button handlers all end in ShopGroupItem::Open,
 * which selects the parts page and passes it the row's model and a group. PanelParts then swaps
 * its pooled tiles for the matching parts, while the grid pages build their own tiles when enabled
 * and share nothing with it. Rows and tiles hold plain pointers to catalogue data, so that data
 * has to outlive them.
 */
#include "game/screens/PanelShop.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/catalogues/UnitData.h"
#include "game/core/Content.h"
#include "game/core/Player.h"
#include "game/orders/ListLayout.h"
#include "game/screens/PanelWorkshop.h"
#include "game/texts/Localization.h"
#include "game/ui/Interface.h"
#include "game/ui/UiUtil.h"
#include "game/workshop/PoolManager.h"

namespace game {

namespace {

// White at a quarter of full opacity, so a locked icon keeps its own colours and only fades.
constexpr engine::Color kLocked{1.0f, 1.0f, 1.0f, 0.25f};
constexpr engine::Color kNewTile{0.0f, 1.0f, 0.0f, 1.0f};

// A missing template is logged here and comes back as null, so callers need no message of their
// own.
std::shared_ptr<engine::Prefab> LoadTemplate(std::string_view path) {
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) engine::Log::Error("Not found UI template: " + std::string(path));
    return prefab;
}

// Gives null for a transform that is not a RectTransform, and for a null one.
engine::RectTransform* RectOf(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }

// A button the row's prefab lacks is skipped, which leaves that group without a handler instead of
// failing the whole row.
void Listen(const engine::Ref<engine::Button>& button, ShopGroupItem* row, void (ShopGroupItem::*handler)()) {
    if (button) button->onClick.AddListener(ui::Bind(row, handler));
}

}  // namespace

// Model row -----------------------------------------------------------------

void ShopGroupItem::Awake() {
    mRect = RectOf(transform());
    const engine::Transform* row = transform();
    mShopWheels = ui::Find<engine::Button>(row, "ButtonShopWheels");
    mShopEngine = ui::Find<engine::Button>(row, "ButtonShopEngine");
    mShopChassis = ui::Find<engine::Button>(row, "ButtonShopChassis");
    mShopWindow = ui::Find<engine::Button>(row, "ButtonShopWindow");
    mShopDashboard = ui::Find<engine::Button>(row, "ButtonShopDashboard");
    mShopLight = ui::Find<engine::Button>(row, "ButtonShopLight");
    mIcon = ui::Find<engine::Image>(row, "Icon");
    Listen(mShopWheels, this, &ShopGroupItem::onWheels);
    Listen(mShopEngine, this, &ShopGroupItem::onEngine);
    Listen(mShopChassis, this, &ShopGroupItem::onChassis);
    Listen(mShopWindow, this, &ShopGroupItem::onWindow);
    Listen(mShopDashboard, this, &ShopGroupItem::onDashboard);
    Listen(mShopLight, this, &ShopGroupItem::onLight);
}

// The pointer is stored before the null check, so a null model clears mCarData but leaves the icon
// as it was. Add calls this after parenting the row, which makes the scale set here the final one.
void ShopGroupItem::Set(const CarData* data) {
    mCarData = data;
    transform()->SetLocalScale({1.0f, 1.0f, 0.0f});
    if (data == nullptr || !mIcon) return;
    mIcon->sprite = Content::GetIcon("Color" + std::string(ToString(data->mType)));
    // The native size comes from the sprite, so this has to follow the assignment.
    mIcon->SetNativeSize();
}

// The page is selected first and filled second; the fill also measures the page's width. Without a
// parts page the tap does nothing.
void ShopGroupItem::Open(UnitState type) {
    if (!Interface::mPanelParts) return;
    PanelMain::SelectChildPanel(Interface::mPanelParts.Get());
    Interface::mPanelParts->Set(mCarData, type);
}

void ShopGroupItem::onWheels() { Open(UnitState::Wheel); }
void ShopGroupItem::onEngine() { Open(UnitState::Engine); }
void ShopGroupItem::onChassis() { Open(UnitState::Chassis); }
void ShopGroupItem::onWindow() { Open(UnitState::Window); }
void ShopGroupItem::onDashboard() { Open(UnitState::Dashboard); }
void ShopGroupItem::onLight() { Open(UnitState::Light); }

// Whitens the images of the six buttons; a missing button, or one with no Image, is passed over.
void ShopGroupItem::SetBaseColor() {
    for (const auto* button : {&mShopWheels, &mShopEngine, &mShopChassis, &mShopWindow, &mShopDashboard, &mShopLight})
        if (*button)
            if (auto* image = (*button)->gameObject()->GetComponent<engine::Image>())
                image->color = engine::Color::White();
}

// Catalogue root ------------------------------------------------------------

void PanelShop::Awake() {
    mItemsContent = ui::Find<engine::RectTransform>(transform(), "ScrollView/Viewport/Content");
    PanelMain::Awake();
}

// Rows are made once, from the list as it stands now; a model added to the list later gets a row
// only through another call of Add.
void PanelShop::Start() {
    PanelMain::Start();
    for (const auto& car : CarData::mList) Add(car.get());
}

void PanelShop::Add(const CarData* car) {
    const auto prefab = LoadTemplate("Prefabs/UI/ShopGroupItem");
    if (!prefab) return;
    engine::GameObject* row = engine::Instantiate(prefab);
    if (row == nullptr) return;
    row->transform()->SetParent(mItemsContent.Get(), true);
    auto* item = row->GetComponent<ShopGroupItem>();
    if (item == nullptr) {
        engine::Log::Error("Prefabs/UI/ShopGroupItem carries no ShopGroupItem");
        return;
    }
    item->Set(car);
    mItems.emplace_back(item);
}

// The order matters: PanelWorkshop::Show switches the catalogue off and selects the menu, so
// selecting the catalogue before it would end on the menu.
void PanelShop::ShowInstant() {
    if (!Interface::mPanelWorkshop) return;
    Interface::mPanelWorkshop->Show();
    SelectChildPanel(this);
    Show();
}

void PanelShop::Back() {
    if (Interface::mPanelWorkshop) SelectChildPanelNoHome(Interface::mPanelWorkshop->mPanelMain.Get());
}

// Part tile -------------------------------------------------------------------

void ShopItem::Awake() {
    mImage = gameObject()->GetComponent<engine::Image>();
    mIcon = ui::Find<engine::Image>(transform(), "Icon");
    mName = ui::Find<engine::Text>(transform(), "Name");
    mIconLevel = ui::Find<engine::Image>(transform(), "Level");
    mLevel = ui::Find<engine::Text>(transform(), "Level/Count");
}

// Tiles are pooled, so the icon colour, background sprite and badge are written for both the
// locked and the open case; otherwise a reused tile would keep the look of its last part.
void ShopItem::Set(const UnitData* part) {
    mPart = part;
    if (part == nullptr) return;
    // Reaching the level is enough: a level 5 part is locked for a level 4 player and open at
    // level 5.
    const bool locked = Player::mLevel < part->mLevel;
    ui::Write(mName, Localization::Get(part->mUnitName));
    if (mIcon) {
        mIcon->sprite = Content::GetUnitUI(part->mIcon);
        mIcon->color = locked ? kLocked : engine::Color::White();
        mIcon->SetNativeSize();
    }
    if (mImage) mImage->sprite = locked ? Content::mButtonDisabled : Content::mButtonNormal;
    // The number sits under the badge object, so it can be written even for an open part: hiding
    // the badge hides it too.
    ui::Write(mLevel, std::to_string(part->mLevel));
    if (mIconLevel) mIconLevel->gameObject()->SetActive(locked);
}

// Colours the background, not the icon. Set leaves this colour alone, so the green stays until
// SetBaseColor.
void ShopItem::SetNew() {
    if (mImage) mImage->color = kNewTile;
}

void ShopItem::SetBaseColor() {
    if (mImage) mImage->color = engine::Color::White();
}

// Catalogue page ----------------------------------------------------------------

void PanelParts::Awake() {
    PanelMain::Awake();
    mItemsContent = ui::Find<engine::RectTransform>(transform(), "ScrollView/Viewport/Content");
    mScroll = ui::Find<engine::ScrollRect>(transform(), "ScrollView");
}

// Clearing the list keeps a tile from being handed back twice. With an empty list nothing happens,
// so both Set and Back can call this freely.
void PanelParts::ReturnTiles() {
    for (const auto& tile : mItems)
        if (tile) PoolManager::DestroyShopItem(tile->gameObject());
    mItems.clear();
}

// Old tiles go back before anything is checked, so a null car leaves an empty page.
void PanelParts::Set(const CarData* car, UnitState type) {
    ReturnTiles();
    if (car == nullptr || !mItemsContent) return;
    std::shared_ptr<engine::Prefab> prefab;
    for (const UnitData* part : car->mParts) {
        if (part == nullptr || part->mType != type) continue;
        // Loaded at the first matching part: a group without parts needs no template.
        if (!prefab) prefab = LoadTemplate("Prefabs/UI/ShopItem");
        engine::GameObject* go = PoolManager::CreateShopItem(prefab, mItemsContent.Get());
        auto* tile = go != nullptr ? go->GetComponent<ShopItem>() : nullptr;
        if (tile == nullptr) continue;
        mItems.emplace_back(tile);
        tile->Set(part);
    }
    // The page's own width is the measure for centring the list and for deciding whether it
    // scrolls.
    const float page = ui::Width(mRect.Get());
    ui::CentreWideList(mItemsContent.Get(), page, page);
    // Scrolling is on only when the list is wider than the page: on a page of 1000, a list of 1000
    // stays fixed and one of 1210 scrolls.
    if (mScroll) mScroll->SetEnabled(ui::Width(mItemsContent.Get()) > page);
}

void PanelParts::Back() {
    SelectChildPanel(Interface::mPanelShop.Get());
    ReturnTiles();
}

// Grid pages ------------------------------------------------------------------

void PanelShopGrid::Awake() {
    PanelMain::Awake();
    mItems = ui::Find<engine::RectTransform>(transform(), "ScrollView/Items");
}

// Runs at each enabling of the page, and mBuilt turns later calls away. The flag is set only once
// the template is loaded, so a failed load is tried again next time. The base class gives no path
// and so builds nothing.
void PanelShopGrid::Set() {
    if (mBuilt || !mItems) return;
    const char* path = TemplatePath();
    const auto prefab = path != nullptr ? LoadTemplate(path) : nullptr;
    if (!prefab) return;
    mBuilt = true;
    for (int i = 0; i < kTiles; ++i) {
        engine::GameObject* tile = engine::Instantiate(prefab);
        if (tile == nullptr) return;
        tile->transform()->SetParent(mItems.Get(), true);
        tile->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        // Tiles fill downwards, three to a column: tile 4 is in column 1, row 1, at x = 50 + 210 =
        // 260 and y = -80 - 130 = -210.
        const int column = i / 3;
        // The width is set anew for each tile, and the last one counts. Tile 3 gives 90 + 210 =
        // 300, tile 4 gives 90 + 420 = 510.
        mItems->SetSizeDelta({0.0f, 0.0f});
        // Columns begun before this tile: 2610 wide after the last.
        mItems->SetSizeDelta({90.0f + 210.0f * static_cast<float>((i + 2) / 3), 0.0f});
        if (auto* rect = RectOf(tile->transform()))
            rect->SetAnchoredPosition(
                {50.0f + 210.0f * static_cast<float>(column), -80.0f - 130.0f * static_cast<float>(i % 3)});
    }
}

void PanelShopGrid::Back() { SelectChildPanel(Interface::mPanelShop.Get()); }

}  // namespace game
