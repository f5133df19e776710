#pragma once
// Pools of inactive scene objects that the game shows and hides often: list
// rows, car pictures, workshop cars and workshop pieces. A take hands out
// the longest-parked object of its kind (or the first of a name), or a new
// copy of the template when there is none; a return parks the object under
// the scene object "Pool", switched off. Pools have no size limit and never
// destroy an object; one that its owner destroys outright drops out of its
// list the next time the list is used.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
}  // namespace engine

namespace game {

class PoolManager {
public:
    using List = std::vector<engine::Ref<engine::GameObject>>;
    using Template = std::shared_ptr<engine::Prefab>;

    static engine::Ref<engine::Transform> mPool;
    static List mOrderItem;
    static List mAuctionItem;
    static List mTaskItem;
    static List mParkingItem;
    static List mServiceItem;
    static List mCar;
    static List mShopItem;
    static List mBuildingElement;
    static List mLevelItem;
    static List mUnitItem;
    static List mDetachedItem;

    // Rows whose template is the content registry's.
    static engine::GameObject* CreateOrderItem(engine::Transform* parent);
    static engine::GameObject* CreateAuctionItem(engine::Transform* parent);
    static engine::GameObject* CreateTaskItem(engine::Transform* parent);
    static engine::GameObject* CreateParkingItem(engine::Transform* parent);
    static engine::GameObject* CreateServiceItem(engine::Transform* parent);
    static engine::GameObject* CreateLevelItem(engine::Transform* parent);
    static engine::GameObject* CreateUnitItem(engine::Transform* parent);
    static engine::GameObject* CreateDetachedItem(engine::Transform* parent);
    static void DestroyOrderItem(engine::GameObject* item);
    static void DestroyAuctionItem(engine::GameObject* item);
    static void DestroyTaskItem(engine::GameObject* item);
    static void DestroyParkingItem(engine::GameObject* item);
    static void DestroyServiceItem(engine::GameObject* item);
    static void DestroyLevelItem(engine::GameObject* item);
    static void DestroyUnitItem(engine::GameObject* item);
    static void DestroyDetachedItem(engine::GameObject* item);

    // Templates passed by the caller; the car pool tells workshop cars and
    // car pictures apart by name ("Car_3", "UICar_3").
    static engine::GameObject* CreateShopItem(const engine::GameObject* original, engine::Transform* parent);
    static engine::GameObject* CreateShopItem(const Template& original, engine::Transform* parent);
    static void DestroyShopItem(engine::GameObject* item);
    static engine::GameObject* CreateCar(const Template& original, engine::Transform* parent, std::string_view name);
    static engine::GameObject* CreateCarUI(const Template& original, engine::Transform* parent, std::string_view name);
    static void DestroyCar(engine::GameObject* car);
    static void DestroyCarUI(engine::GameObject* car);
    static engine::GameObject* CreateBuildingElement(const Template& original, engine::Transform* parent,
                                                     std::string_view name);
    static void DestroyBuildingElement(engine::GameObject* element);

    // The three operations every kind goes through.
    static engine::GameObject* Create(List& list, const engine::GameObject* original, engine::Transform* parent);
    static engine::GameObject* Create(List& list, const engine::GameObject* original, engine::Transform* parent,
                                      std::string_view name);
    static void Destroy(List& list, engine::GameObject* object);

    static void Reset();
};

}  // namespace game
