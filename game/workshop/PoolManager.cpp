/*
 * Keeps returned scene objects in one static list per kind and hands them out again instead of
 * copying a template each time. Every public take ends in Create, which first drops dead
 * references and then lets Hand reuse a parked object or copy the template. Every return goes
 * through Destroy, which despite its name only switches the object off and appends it to its list.
 * An object is listed only while it is parked, so whoever takes it must return it to the same
 * kind's list.
 */
#include "game/workshop/PoolManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/Content.h"

namespace game {

using engine::GameObject;
using engine::Transform;

engine::Ref<engine::Transform> PoolManager::mPool;
PoolManager::List PoolManager::mOrderItem;
PoolManager::List PoolManager::mAuctionItem;
PoolManager::List PoolManager::mTaskItem;
PoolManager::List PoolManager::mParkingItem;
PoolManager::List PoolManager::mServiceItem;
PoolManager::List PoolManager::mCar;
PoolManager::List PoolManager::mShopItem;
PoolManager::List PoolManager::mBuildingElement;
PoolManager::List PoolManager::mLevelItem;
PoolManager::List PoolManager::mUnitItem;
PoolManager::List PoolManager::mDetachedItem;

namespace {

const GameObject* Root(const PoolManager::Template& original) { return original ? original->Root() : nullptr; }

// Objects destroyed by their owner instead of being returned are gone.
void DropDestroyed(PoolManager::List& list) {
    // An object marked for destruction can still be reached through its reference, so both states
    // are tested; otherwise a take could hand out an object about to vanish.
    std::erase_if(list, [](const engine::Ref<GameObject>& go) { return !go || go->IsPendingDestroy(); });
}

// Named takes compare whole names, so "Car_3(Clone)" must become "Car_3" or the object would never
// be found again. The loop also removes repeated suffixes.
void RemoveClone(GameObject* go) {
    static constexpr std::string_view kClone = "(Clone)";
    std::string name = go->Name();
    for (auto at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) name.erase(at, kClone.size());
    go->SetName(std::move(name));
}

// Taken out of the list (or made anew), then placed under the parent.
GameObject* Hand(PoolManager::List& list, PoolManager::List::iterator found, const GameObject* original,
                 Transform* parent) {
    // The iterator must be obtained after DropDestroyed, because erasing from the vector
    // invalidates earlier ones.
    GameObject* go = nullptr;
    if (found != list.end()) {
        // The pointer is read before erase, which invalidates the iterator.
        go = found->Get();
        list.erase(found);
        go->SetActive(true);
    } else {
        if (original == nullptr) {
            engine::Log::Info("Pool: no template to copy");
            return nullptr;
        }
        go = engine::Instantiate(original, parent);
        if (go == nullptr) return nullptr;
    }
    // New and reused objects get the same placement: local scale 1 and local position 0 under the
    // parent. Rotation is not reset, so a caller that turns an object must set it again.
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalScale(engine::Vector3(1.0f));
    go->transform()->SetLocalPosition(engine::Vector3(0.0f));
    RemoveClone(go);
    return go;
}

}  // namespace

GameObject* PoolManager::Create(List& list, const GameObject* original, Transform* parent) {
    DropDestroyed(list);
    // Returns are appended, so the front is the object parked longest. In an empty list begin()
    // equals end(), which makes Hand copy the template.
    return Hand(list, list.begin(), original, parent);
}

GameObject* PoolManager::Create(List& list, const GameObject* original, Transform* parent, std::string_view name) {
    DropDestroyed(list);
    // Parked objects with other names are left alone; if none matches, a new copy is made even
    // though the list is not empty. DropDestroyed has run, so each reference can be followed here.
    const auto found = std::find_if(list.begin(), list.end(),
                                    [name](const engine::Ref<GameObject>& go) { return go->Name() == name; });
    return Hand(list, found, original, parent);
}

void PoolManager::Destroy(List& list, GameObject* object) {
    if (object == nullptr) return;
    DropDestroyed(list);
    // The parking object is looked up on first use and again whenever the reference has gone dead.
    // If the scene has none, the object is still switched off and listed but keeps its current
    // parent.
    if (!mPool) {
        if (GameObject* pool = GameObject::Find("Pool"))
            mPool = pool->transform();
        else
            engine::Log::Info("Pool: the scene has no object \"Pool\"");
    }
    if (mPool) object->transform()->SetParent(mPool.Get(), true);
    object->SetActive(false);
    // Returning an object twice must not list it twice, or two later takes would hand the same
    // object to two owners.
    if (std::none_of(list.begin(), list.end(),
                     [object](const engine::Ref<GameObject>& go) { return go.Get() == object; }))
        list.emplace_back(object);
}

// Each row generates a matching pair: OrderItem yields CreateOrderItem and DestroyOrderItem, both
// working on the list mOrderItem. The second argument names the template in Content.
#define BH_POOL_ROW(Kind, Registry)                              \
    GameObject* PoolManager::Create##Kind(Transform* parent) {   \
        return Create(m##Kind, Root(Content::Registry), parent); \
    }                                                            \
    void PoolManager::Destroy##Kind(GameObject* item) { Destroy(m##Kind, item); }

BH_POOL_ROW(OrderItem, mOrderItem)
BH_POOL_ROW(AuctionItem, mAuctionItem)
BH_POOL_ROW(TaskItem, mTaskItem)
BH_POOL_ROW(ParkingItem, mParkingItem)
BH_POOL_ROW(ServiceItem, mServiceItem)
BH_POOL_ROW(LevelItem, mLevelItem)
BH_POOL_ROW(UnitItem, mUnitItem)
BH_POOL_ROW(DetachedItem, mDetachedItem)
#undef BH_POOL_ROW

GameObject* PoolManager::CreateShopItem(const GameObject* original, Transform* parent) {
    // Any parked shop row will do; the template is copied only when the list is empty.
    return Create(mShopItem, original, parent);
}
GameObject* PoolManager::CreateShopItem(const Template& original, Transform* parent) {
    return Create(mShopItem, Root(original), parent);
}
void PoolManager::DestroyShopItem(GameObject* item) { Destroy(mShopItem, item); }

// Workshop cars and car pictures share the list mCar, so the name passed here must tell them apart
// as well as select the model.
GameObject* PoolManager::CreateCar(const Template& original, Transform* parent, std::string_view name) {
    return Create(mCar, Root(original), parent, name);
}
GameObject* PoolManager::CreateCarUI(const Template& original, Transform* parent, std::string_view name) {
    return Create(mCar, Root(original), parent, name);
}
void PoolManager::DestroyCar(GameObject* car) { Destroy(mCar, car); }
void PoolManager::DestroyCarUI(GameObject* car) { Destroy(mCar, car); }

GameObject* PoolManager::CreateBuildingElement(const Template& original, Transform* parent, std::string_view name) {
    return Create(mBuildingElement, Root(original), parent, name);
}
void PoolManager::DestroyBuildingElement(GameObject* element) { Destroy(mBuildingElement, element); }

// Only the references are forgotten; the parked objects themselves are not destroyed. A new pool
// list has to be added here too, or it would keep its entries after a reset.
void PoolManager::Reset() {
    mPool = nullptr;
    for (List* list : {&mOrderItem, &mAuctionItem, &mTaskItem, &mParkingItem, &mServiceItem, &mCar, &mShopItem,
                       &mBuildingElement, &mLevelItem, &mUnitItem, &mDetachedItem})
        list->clear();
}

}  // namespace game
