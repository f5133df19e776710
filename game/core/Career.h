#pragma once
// What the player owns: licences, equipment tiers and the two buildings with
// their pieces, plus the choices of workshop building, piece grades and
// installed tiers, kept in "Career.dat".

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/core/CareerItems.h"

namespace game {

class DataItem;

class Career {
public:
    static std::vector<std::unique_ptr<Licence>> mLicences;
    static std::vector<std::unique_ptr<Tool>> mTools;
    static std::vector<std::unique_ptr<Building>> mBuildings;

    // 1-based: the workshop building, each piece kind's grade + 1 per
    // building, the installed tool-cabinet and tyre-machine tiers.
    static int mWorkshopSet;
    static int mDoorSetW1, mFloorSetW1, mWallSetW1, mCeilingSetW1, mCabinetsSetW1, mVentilationSetW1;
    static int mDoorSetW2, mFloorSetW2, mWallSetW2, mCeilingSetW2, mCabinetsSetW2, mVentilationSetW2;
    static int mToolboxSet;
    static int mVulcanizationSet;

    // The workshop is built again from the choices just loaded: the current
    // building, its pieces and the installed tiers. Set by whoever composes
    // the game; empty until then, so the career loads with no scene.
    static std::function<void()> onLoaded;

    static void Init();

    static Licence* GetLicence(LicenceState type);
    static Licence* GetLicence(std::string_view code);
    static bool CheckLicenceBought(CarState state);
    static Tool* GetTool(ToolType type, int index);
    static Tool* GetTool(std::string_view code);
    static Building* GetBuilding(BuildingType type);
    static int GetWorkshopBonus();
    static int CheckBought(const Building* building, const std::vector<std::unique_ptr<BuildingElement>>& elements);

    static bool Save();
    static void Load();
    static void AddData(std::string_view name, const std::vector<std::unique_ptr<BuildingElement>>& elements);
    static void LoadData(const DataItem& item, std::vector<std::unique_ptr<BuildingElement>>& elements);

    static void Reset();

private:
    static void KeepFreeRowsOwned();
};

}  // namespace game
