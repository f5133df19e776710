// The workshop screen: the menu of four entries, the two building rows with
// the bonus line, the grid of six element groups, the six tool rows, the
// seven licence rows and the parts catalogue with its templates.

#include <string>

#include "content/canvas/MainCanvas.h"
#include "content/canvas/MenuKit.h"
#include "content/canvas/MenuScreens.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/Content.h"
#include "game/screens/PanelItemsUpgrade.h"
#include "game/screens/PanelLicense.h"
#include "game/screens/PanelShop.h"
#include "game/screens/PanelTools.h"
#include "game/screens/PanelWorkshop.h"
#include "game/screens/PanelWorkshopUpgrade.h"
#include "game/ui/UiUtil.h"

namespace content {

using namespace menu;
using engine::RectTransform;
using game::ui::Bind;

namespace {

RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

template <class Row>
void BindRow(GameObject* go, void (Row::*click)()) {
    auto* row = go->AddComponent<Row>();
    go->GetComponent<engine::Button>()->onClick.AddListener(Bind(row, click));
}

// Menu ------------------------------------------------------------------------

void BuildMenu(game::PanelWorkshop* root) {
    GameObject* go = Child("PanelWorkshopMain", root->transform());
    go->AddComponent<game::PanelWorkshopMain>();
    struct Item {
        const char* name;
        std::string_view face, icon;
        TranslateState label;
        const char* screen;
    };
    const Item items[] = {
        {"ButtonWorkshop", kNavigate, art::kBuildings, TranslateState::ServiceBonusWorkshop, "PanelWorkshopUpgrade"},
        {"ButtonTools", kWarm, art::kTools, TranslateState::Empty, "PanelTools"},
        {"ButtonLicense", kConfirm, art::kLicence, TranslateState::Empty, "PanelLicense"},
        {"ButtonShop", kCoins, art::kCatalogue, TranslateState::Shop, "PanelShop"},
    };
    for (int i = 0; i < 4; ++i) {
        const Item& item = items[i];
        const engine::Ref<game::PanelWorkshop> frame(root);
        const std::string screen = item.screen;
        Entry(item.name, go->transform(), {-435.0f + 290.0f * static_cast<float>(i), 0.0f}, {250.0f, 300.0f}, item.face,
              item.icon, item.label, [frame, screen] {
                  if (!frame) return;
                  frame->OnClick();
                  if (engine::Transform* t = frame->transform()->Find(screen))
                      game::PanelMain::SelectChildPanel(t->gameObject()->GetComponent<game::PanelMain>());
              });
    }
}

// Buildings ---------------------------------------------------------------------

void BuildBuildings(Transform* root) {
    // The bonus line's figure comes in the game's orange, which does not read
    // on the white sheet: the line stands on a dark plate (under the sheet's
    // root, since every child of the screen is taken for a row).
    GameObject* plate = TextPlate("InfoPlate", root, kChrome, {26.0f, 6.0f});
    GameObject* go = Child("PanelWorkshopUpgrade", root);
    go->AddComponent<game::PanelWorkshopUpgrade>();
    for (int i = 0; i < 2; ++i)
        BindRow<game::BuildingItem>(EquipmentRow("Building" + std::to_string(i + 1), go->transform(),
                                                 {-220.0f + 440.0f * i, 24.0f}, {360.0f, 330.0f}, 170.0f),
                                    &game::BuildingItem::OnClick);
    auto* info = Label(Centred("Info", go->transform(), {0.0f, -206.0f}, {900.0f, 56.0f}), 32, Color::White());
    PlateText(plate, info);
    // Nothing else stands directly on the screen: every other child is taken for a row.
    info->raycastTarget = false;
}

// Elements ----------------------------------------------------------------------

void BuildElements(Transform* root) {
    GameObject* go = Child("PanelItemsUpgrade", root);
    GameObject* panel = Centred("Panel", go->transform(), {0.0f, -8.0f}, {1260.0f, 500.0f});
    Rect(panel)->SetLocalScale({0.9f, 0.9f, 1.0f});
    GameObject* items = Filling("Items", panel->transform());
    const char* groups[] = {"Doors", "Floors", "Walls", "Ceilings", "Cabinets", "Ventilations"};
    const Vector2 button{136.0f, 232.0f};
    for (int g = 0; g < 6; ++g) {
        const float gx = -432.0f + 432.0f * static_cast<float>(g % 3);
        const float gy = g < 3 ? 126.0f : -126.0f;
        GameObject* group = Centred(groups[g], items->transform(), {gx, gy}, {424.0f, 248.0f});
        // A tray behind each kind's three grades, so the grid reads as six groups.
        Picture(group, art::kPanel, Color(0.88f, 0.91f, 0.95f, 1.0f))->raycastTarget = false;
        for (int grade = 0; grade < 3; ++grade)
            BindRow<game::WorkshopElement>(EquipmentRow("Grade" + std::to_string(grade), group->transform(),
                                                        {-138.0f + 138.0f * grade, 0.0f}, button, 128.0f),
                                           &game::WorkshopElement::OnClick);
    }
    // The screen's component last: its creation step finds the groups above.
    go->AddComponent<game::PanelItemsUpgrade>();
}

// Tools -------------------------------------------------------------------------

void BuildTools(Transform* root) {
    GameObject* go = Child("PanelTools", root);
    go->AddComponent<game::PanelTools>();
    // The tool cabinet's three tiers on the left, the tyre machine's on the right;
    // every direct child is taken for a row.
    for (int i = 0; i < 6; ++i) {
        const float x = (i < 3 ? -510.0f : 130.0f) + 190.0f * static_cast<float>(i % 3);
        BindRow<game::ToolItem>(
            EquipmentRow("Tool" + std::to_string(i + 1), go->transform(), {x, -28.0f}, {184.0f, 300.0f}, 150.0f),
            &game::ToolItem::OnClick);
    }
}

// Licences ----------------------------------------------------------------------

void BuildLicences(Transform* root) {
    GameObject* go = Child("PanelLicense", root);
    go->AddComponent<game::PanelLicense>();
    GameObject* items = Filling("Items", go->transform());
    GameObject* panel = Centred("Panel", items->transform(), {0.0f, -10.0f}, {1200.0f, 440.0f});
    for (int i = 0; i < 7; ++i) {
        GameObject* row = EquipmentRow("Licence" + std::to_string(i + 1), panel->transform(),
                                       {-513.0f + 171.0f * static_cast<float>(i), -12.0f}, {162.0f, 380.0f}, 140.0f);
        // The car pictures take their own size (220 wide); scaled, they fit the row.
        row->transform()->Find("Icon")->SetLocalScale({0.68f, 0.68f, 1.0f});
        auto* name = Label(Centred("Name", row->transform(), {0.0f, 40.0f}, {150.0f, 80.0f}), 22, kSheetInk);
        name->raycastTarget = false;
        BindRow<game::LicenceItem>(row, &game::LicenceItem::OnClick);
    }
    Heading(go->transform(), art::kLicence, TranslateState::Empty);
}

// Catalogue ---------------------------------------------------------------------

GameObject* GroupButton(const char* name, Transform* row, float x, std::string_view icon) {
    GameObject* b = Centred(name, row, {x, 0.0f}, {96.0f, 96.0f});
    Picture(b, kNavigate, Color::White());
    Icon(b->transform(), icon, {0.0f, 2.0f}, 60.0f);
    Press(b, nullptr);
    return b;
}

// One model a row: its picture, then the six groups in one line. Rows are
// low enough that the next one shows partly, so the list reads as scrolling.
GameObject* ShopGroupRow() {
    GameObject* go = GameObject::CreateWith<RectTransform>("ShopGroupItem");
    Rect(go)->SetSizeDelta({1100.0f, 124.0f});
    Picture(go, art::kPanel, Color(0.94f, 0.96f, 0.99f, 1.0f))->raycastTarget = false;
    auto* icon =
        Picture(Centred("Icon", go->transform(), {-400.0f, 0.0f}, {220.0f, 120.0f}), art::kWhite, Color::White());
    icon->raycastTarget = false;
    const std::pair<const char*, std::string_view> groups[] = {
        {"ButtonShopWheels", art::kWheel},        {"ButtonShopEngine", art::kEngine},
        {"ButtonShopChassis", art::kChassis},     {"ButtonShopWindow", art::kWindow},
        {"ButtonShopDashboard", art::kDashboard}, {"ButtonShopLight", art::kLight}};
    for (int i = 0; i < 6; ++i)
        GroupButton(groups[i].first, go->transform(), -170.0f + 124.0f * static_cast<float>(i), groups[i].second);
    go->AddComponent<game::ShopGroupItem>();
    return go;
}

GameObject* ShopTile() {
    GameObject* go = GameObject::CreateWith<RectTransform>("ShopItem");
    Rect(go)->SetSizeDelta({200.0f, 280.0f});
    auto* face = go->AddComponent<engine::Image>();
    face->sprite = game::Content::mButtonNormal;
    face->type = engine::ImageType::Sliced;
    face->raycastTarget = false;
    auto* icon =
        Picture(Centred("Icon", go->transform(), {0.0f, 40.0f}, {128.0f, 128.0f}), art::kWhite, Color::White());
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    Label(Centred("Name", go->transform(), {0.0f, -80.0f}, {186.0f, 90.0f}), 24, kSheetInk);
    LevelBadge(go->transform(), {60.0f, 100.0f});
    go->AddComponent<game::ShopItem>();
    return go;
}

GameObject* GridTile(const char* name, std::string_view icon) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name);
    auto* rect = Rect(go);
    rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetSizeDelta({190.0f, 120.0f});
    Picture(go, art::kPanel, Color(0.94f, 0.96f, 0.99f, 1.0f));
    Icon(go->transform(), icon, {0.0f, 0.0f}, 80.0f, kChromeLight);
    return go;
}

void BuildShop(Transform* root) {
    GameObject* go = Child("PanelShop", root);
    auto list = Scroller("ScrollView", go->transform(), {0.0f, -10.0f}, {1180.0f, 480.0f}, {0.5f, 1.0f}, false);
    RowLayout(list.content, false, 12.0f, 8);
    go->AddComponent<game::PanelShop>();

    GameObject* page = Child("PanelParts", root);
    // As wide as the page: the page places a wide row by its own width, so
    // the first tile then stands at the view's left edge.
    auto tiles = Scroller("ScrollView", page->transform(), {0.0f, -10.0f}, {1232.0f, 420.0f}, kCentre, true);
    Rect(tiles.view)->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    // (The sheet's face stops 6 units inside its rect.)
    Rect(tiles.view)->SetSizeDelta({-12.0f, 420.0f});
    RowLayout(tiles.content, true, 16.0f, 8);
    page->AddComponent<game::PanelParts>();

    struct Grid {
        const char* name;
        std::string_view icon;
    };
    for (const Grid grid2 : {Grid{"PanelShopChassis", art::kChassis}, Grid{"PanelShopEngine", art::kEngine},
                             Grid{"PanelShopWheels", art::kWheel}}) {
        GameObject* gp = Child(grid2.name, root);
        GameObject* view = Filling("ScrollView", gp->transform());
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->horizontal = true;
        scroll->vertical = false;
        GameObject* itemsGo = Node("Items", view->transform(), {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        scroll->content = Rect(itemsGo);
        if (std::string_view(grid2.name) == "PanelShopChassis")
            gp->AddComponent<game::PanelShopChassis>();
        else if (std::string_view(grid2.name) == "PanelShopEngine")
            gp->AddComponent<game::PanelShopEngine>();
        else
            gp->AddComponent<game::PanelShopWheels>();
    }
}

}  // namespace

void RegisterMenuTemplates() {
    RegisterTemplate("Prefabs/UI/ShopGroupItem", ShopGroupRow);
    RegisterTemplate("Prefabs/UI/ShopItem", ShopTile);
    RegisterTemplate("Prefabs/UI/ShopItemChassis", [] { return GridTile("ShopItemChassis", art::kChassis); });
    RegisterTemplate("Prefabs/UI/ShopItemEngine", [] { return GridTile("ShopItemEngine", art::kEngine); });
    RegisterTemplate("Prefabs/UI/ShopItemWheels", [] { return GridTile("ShopItemWheels", art::kWheel); });
}

void BuildWorkshopScreens(GameObject* canvas) {
    RegisterMenuTemplates();
    GameObject* go = Sheet("PanelWorkshop", canvas->transform());
    // The children first: the root's creation step finds them.
    BuildBuildings(go->transform());
    BuildElements(go->transform());
    BuildTools(go->transform());
    BuildLicences(go->transform());
    BuildShop(go->transform());
    auto* root = go->AddComponent<game::PanelWorkshop>();
    BuildMenu(root);
    AddToCanvas(canvas, go, CanvasLayer::MainScreen);
}

}  // namespace content
