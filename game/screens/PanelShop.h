#pragma once
// The parts catalogue: one row per car model with six group buttons, and a
// page of part tiles for one model and group. A part above the player's
// level shows faded on the disabled background with its level badge. Tiles
// come from the shop pool and go back to it when the page is left. Nothing
// is bought here.
//
// The grid pages are scene-bound screens that no control opens; each builds
// its 36 placeholder tiles once.

#include <memory>
#include <vector>

#include "game/catalogues/CarData.h"
#include "game/ui/Panel.h"

namespace engine {
class Button;
class Image;
class Prefab;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

class UnitData;

namespace game {

class ShopGroupItem : public engine::Behaviour {
    BH_COMPONENT(ShopGroupItem)

public:
    const CarData* mCarData = nullptr;
    engine::Ref<engine::Button> mShopWheels, mShopEngine, mShopChassis, mShopWindow, mShopDashboard, mShopLight;
    engine::Ref<engine::RectTransform> mRect;
    engine::Ref<engine::Image> mIcon;

    void Awake() override;
    void Set(const CarData* data);
    void onWheels();
    void onEngine();
    void onChassis();
    void onWindow();
    void onDashboard();
    void onLight();
    void SetBaseColor();

private:
    void Open(UnitState type);
};

class PanelShop : public PanelMain {
    BH_COMPONENT(PanelShop)

public:
    std::vector<engine::Ref<ShopGroupItem>> mItems;
    engine::Ref<engine::RectTransform> mItemsContent;

    void Awake() override;
    void Start() override;
    void Back() override;
    void Add(const CarData* car);
    // Opens the workshop screen straight on the catalogue.
    void ShowInstant();
};

class ShopItem : public engine::Behaviour {
    BH_COMPONENT(ShopItem)

public:
    const UnitData* mPart = nullptr;
    engine::Ref<engine::Image> mImage;
    engine::Ref<engine::Image> mIcon;
    engine::Ref<engine::Text> mName;
    engine::Ref<engine::Image> mIconLevel;
    engine::Ref<engine::Text> mLevel;

    void Awake() override;
    void Set(const UnitData* part);
    void SetNew();
    void SetBaseColor();
};

class PanelParts : public PanelMain {
    BH_COMPONENT(PanelParts)

public:
    std::vector<engine::Ref<ShopItem>> mItems;
    engine::Ref<engine::RectTransform> mItemsContent;
    engine::Ref<engine::ScrollRect> mScroll;

    void Awake() override;
    void Set(const CarData* car, UnitState type);
    void Back() override;

private:
    void ReturnTiles();
};

// A grid page of placeholder tiles from one template.
class PanelShopGrid : public PanelMain {
    BH_COMPONENT(PanelShopGrid)

public:
    static constexpr int kTiles = 36;

    engine::Ref<engine::RectTransform> mItems;

    void Awake() override;
    void OnEnable() override { Set(); }
    void Set();
    void Back() override;
    // The template path ("Prefabs/UI/ShopItemChassis"...).
    virtual const char* TemplatePath() const { return nullptr; }

private:
    // The tiles stay once built: a page shown again keeps its grid.
    bool mBuilt = false;
};

class PanelShopChassis : public PanelShopGrid {
    BH_COMPONENT(PanelShopChassis)

public:
    const char* TemplatePath() const override { return "Prefabs/UI/ShopItemChassis"; }
};

class PanelShopEngine : public PanelShopGrid {
    BH_COMPONENT(PanelShopEngine)

public:
    const char* TemplatePath() const override { return "Prefabs/UI/ShopItemEngine"; }
};

class PanelShopWheels : public PanelShopGrid {
    BH_COMPONENT(PanelShopWheels)

public:
    const char* TemplatePath() const override { return "Prefabs/UI/ShopItemWheels"; }
};

}  // namespace game
