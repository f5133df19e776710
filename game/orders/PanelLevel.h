#pragma once
// The level-up pop-up: what the new level makes available, as rows of
// licences, equipment tiers, the second building, the pieces of owned
// buildings and, for each licensed car model, a heading and its new parts.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/ui/Panel.h"

class BuildingData;
class BuildingElementData;
class CarData;
class LicenceData;
class ToolData;
class UnitData;

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class Building;

class LevelItem : public engine::Behaviour {
    BH_COMPONENT(LevelItem)

public:
    engine::Ref<engine::Text> mName;
    engine::Ref<engine::Image> mIcon;
    engine::Ref<engine::Image> mBackground;

    void Awake() override;
    void SetLicence(const LicenceData& data);
    void SetTool(const ToolData& data);
    void SetBuilding(const BuildingData& data);
    void SetBuildingElement(const BuildingElementData& data);
    void SetCar(const CarData& data);
    void SetUnit(const UnitData& data);
    void SetIcon(const std::shared_ptr<engine::Sprite>& sprite, engine::Vector2 position, float scale);
    void SetBackground(bool simple);
};

class PanelLevel : public Panel {
    BH_COMPONENT(PanelLevel)

public:
    static constexpr engine::Vector2 kSizeFull{870.0f, 470.0f};
    static constexpr engine::Vector2 kSizeEmpty{468.0f, 244.0f};

    std::vector<engine::Ref<LevelItem>> mItems;
    engine::Ref<engine::RectTransform> mItemsContent;
    engine::Ref<engine::RectTransform> mItemsScroll;
    engine::Ref<engine::Text> mTitle;
    engine::Ref<engine::Text> mInfo;

    void Awake() override;
    void Show() override;
    void RemoveItems();
    LevelItem* CreateItem();
    void AddLicence(const LicenceData& data);
    void AddTool(const ToolData& data);
    void AddBuilding(const BuildingData& data);
    void AddBuildingElement(Building& building);
    void AddCar(const CarData& data);
    void AddUnit(const UnitData& data);
    void onAccept();
};

}  // namespace game
