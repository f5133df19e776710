#pragma once
// The registry of the game's resources: the sets loaded once at start
// (icons, part pictures, list-row templates, state materials, equipment
// models, textures, effect clips) and the models loaded by path on request.
// A failed lookup logs one line and returns nothing; the caller decides.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/catalogues/CarData.h"

namespace engine {
class Sprite;
class Prefab;
class Material;
class CubeMap;
class Texture;
class AudioClip;
}  // namespace engine

namespace game {

enum class SoundType;

class Content {
public:
    static std::vector<std::shared_ptr<engine::Sprite>> mIcons;
    static std::vector<std::shared_ptr<engine::Sprite>> mUnits;
    static std::vector<std::shared_ptr<engine::Prefab>> mItemUI;
    static std::shared_ptr<engine::Material> mMaterialSelected;
    static std::shared_ptr<engine::Material> mMaterialSelectedGlass;
    static std::shared_ptr<engine::Material> mMaterialDetachAttach;
    static std::shared_ptr<engine::Material> mMaterialDetachAttachGlass;
    static std::shared_ptr<engine::Material> mMaterialNeedDetach;
    static std::shared_ptr<engine::Material> mMaterialNeedDetachGlass;
    static std::shared_ptr<engine::Material> mMaterialMissing;
    static std::shared_ptr<engine::Material> mMaterialDetached;
    static std::shared_ptr<engine::Material> mMaterialDiagnosed;
    static std::shared_ptr<engine::CubeMap> mReflection;
    static std::shared_ptr<engine::Sprite> mButtonNormal;
    static std::shared_ptr<engine::Sprite> mButtonPressed;
    static std::shared_ptr<engine::Sprite> mButtonDisabled;
    static std::shared_ptr<engine::Sprite> mButtonDisabledPressed;
    static std::shared_ptr<engine::Sprite> mButtonSimple;
    static std::vector<std::shared_ptr<engine::Prefab>> mTools;
    static std::shared_ptr<engine::Texture> mBacteriaRed;
    static std::shared_ptr<engine::Texture> mBacteriaBlue;
    static std::vector<std::shared_ptr<engine::AudioClip>> mSounds;

    // List-row templates the object pools copy when a pool is empty.
    static std::shared_ptr<engine::Prefab> mOrderItem;
    static std::shared_ptr<engine::Prefab> mFacebookItem;
    static std::shared_ptr<engine::Prefab> mAuctionItem;
    static std::shared_ptr<engine::Prefab> mTaskItem;
    static std::shared_ptr<engine::Prefab> mParkingItem;
    static std::shared_ptr<engine::Prefab> mServiceItem;
    static std::shared_ptr<engine::Prefab> mLevelItem;
    static std::shared_ptr<engine::Prefab> mChooseItem;
    static std::shared_ptr<engine::Prefab> mUnitItem;
    static std::shared_ptr<engine::Prefab> mDetachedItem;

    static constexpr engine::Color mColorNew{0.5f, 1.0f, 0.5f, 1.0f};
    static constexpr engine::Color mColorCash = engine::Color::FromBytes(95, 237, 38, 255);
    static constexpr engine::Color mColorGreen{0.5f, 1.0f, 0.5f, 1.0f};
    static constexpr engine::Color mColorYellow{1.0f, 1.0f, 0.5f, 1.0f};
    static constexpr engine::Color mColorRed{1.0f, 0.5f, 0.5f, 1.0f};
    static constexpr int mClients = 21;

    static void Init();

    static std::shared_ptr<engine::Sprite> GetIcon(std::string_view name);
    static std::shared_ptr<engine::Sprite> GetUnitUI(std::string_view name);
    static void IsUnitUI(std::string_view name);
    static std::shared_ptr<engine::Prefab> GetItemUI(std::string_view name);
    static std::shared_ptr<engine::Prefab> GetTool(std::string_view name);
    static std::shared_ptr<engine::AudioClip> GetAudio(SoundType type);
    // building 1 or 2: "workshops/w1/" or "workshops/w2/" + the name in lower case.
    static std::shared_ptr<engine::Prefab> GetBuildingElement(int building, std::string_view name);

    // Loaded by path on every call; nothing (and no line of ours) when absent.
    static std::shared_ptr<engine::Prefab> GetCar(CarState state);
    static std::shared_ptr<engine::Material> GetCarMaterial(CarState state, std::string_view name,
                                                            std::string_view type);
    static std::shared_ptr<engine::Material> GetCarWindowMaterial(CarState state, bool destroyed);
    // "parts/car_1/" .. "parts/car_7/" + the name in lower case.
    static std::shared_ptr<engine::Prefab> GetPart(std::string_view name, CarState car);

    static void Reset();
};

}  // namespace game
