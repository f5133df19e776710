/*
 * Fills a group of static members from the engine's resource folders and answers lookups against
 * them. Two paths run through the code: name lookups such as GetIcon and GetTool search the sets
 * that Init loaded, while GetCar, GetPart and the like build a path and ask Resources on each
 * call. The first kind therefore finds nothing before Init or after Reset, and the second does not
 * depend on either. The static members are the shared state, so Init has to run before code that
 * reads them directly.
 */
#include "game/core/Content.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "game/core/Audio.h"

namespace game {

// The vectors start empty and the pointers null. A member added here also needs a load in Init and
// a release in Reset, or it stays null or outlives the reset.
std::vector<std::shared_ptr<engine::Sprite>> Content::mIcons;
std::vector<std::shared_ptr<engine::Sprite>> Content::mUnits;
std::vector<std::shared_ptr<engine::Prefab>> Content::mItemUI;
std::shared_ptr<engine::Material> Content::mMaterialSelected;
std::shared_ptr<engine::Material> Content::mMaterialSelectedGlass;
std::shared_ptr<engine::Material> Content::mMaterialDetachAttach;
std::shared_ptr<engine::Material> Content::mMaterialDetachAttachGlass;
std::shared_ptr<engine::Material> Content::mMaterialNeedDetach;
std::shared_ptr<engine::Material> Content::mMaterialNeedDetachGlass;
std::shared_ptr<engine::Material> Content::mMaterialMissing;
std::shared_ptr<engine::Material> Content::mMaterialDetached;
std::shared_ptr<engine::Material> Content::mMaterialDiagnosed;
std::shared_ptr<engine::CubeMap> Content::mReflection;
std::shared_ptr<engine::Sprite> Content::mButtonNormal;
std::shared_ptr<engine::Sprite> Content::mButtonPressed;
std::shared_ptr<engine::Sprite> Content::mButtonDisabled;
std::shared_ptr<engine::Sprite> Content::mButtonDisabledPressed;
std::shared_ptr<engine::Sprite> Content::mButtonSimple;
std::vector<std::shared_ptr<engine::Prefab>> Content::mTools;
std::shared_ptr<engine::Texture> Content::mBacteriaRed;
std::shared_ptr<engine::Texture> Content::mBacteriaBlue;
std::vector<std::shared_ptr<engine::AudioClip>> Content::mSounds;
std::shared_ptr<engine::Prefab> Content::mOrderItem;
std::shared_ptr<engine::Prefab> Content::mFacebookItem;
std::shared_ptr<engine::Prefab> Content::mAuctionItem;
std::shared_ptr<engine::Prefab> Content::mTaskItem;
std::shared_ptr<engine::Prefab> Content::mParkingItem;
std::shared_ptr<engine::Prefab> Content::mServiceItem;
std::shared_ptr<engine::Prefab> Content::mLevelItem;
std::shared_ptr<engine::Prefab> Content::mChooseItem;
std::shared_ptr<engine::Prefab> Content::mUnitItem;
std::shared_ptr<engine::Prefab> Content::mDetachedItem;

namespace {

// Scans the set in order and returns the first entry whose name is equal, case included, so with
// duplicate names the earlier one wins. Entries are dereferenced directly, so a set must hold no
// null pointers. missLine is joined straight to the name and therefore ends in a space.
template <class T>
std::shared_ptr<T> FindNamed(const std::vector<std::shared_ptr<T>>& set, std::string_view name,
                             std::string_view missLine) {
    for (const auto& a : set)
        if (a->Name() == name) return a;
    engine::Log::Info(std::string(missLine) + std::string(name));
    return nullptr;
}

using engine::Contains;

// GetBuildingElement and GetPart put names through this, so their callers may use any case. The
// lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char can have.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

void Content::Init() {
    using engine::Resources;
    mIcons = Resources::LoadAll<engine::Sprite>("Textures/Icons");
    mUnits = Resources::LoadAll<engine::Sprite>("Textures/Units");
    mItemUI = Resources::LoadAll<engine::Prefab>("Prefabs/UI");
    mMaterialSelected = Resources::Load<engine::Material>("Materials/Selected");
    mMaterialSelectedGlass = Resources::Load<engine::Material>("Materials/SelectedGlass");
    mMaterialDetachAttach = Resources::Load<engine::Material>("Materials/DetachAttach");
    mMaterialDetachAttachGlass = Resources::Load<engine::Material>("Materials/DetachAttachGlass");
    mMaterialNeedDetach = Resources::Load<engine::Material>("Materials/NeedDetach");
    mMaterialNeedDetachGlass = Resources::Load<engine::Material>("Materials/NeedDetachGlass");
    mMaterialMissing = Resources::Load<engine::Material>("Materials/Missing");
    mMaterialDetached = Resources::Load<engine::Material>("Materials/Detached");
    mMaterialDiagnosed = Resources::Load<engine::Material>("Materials/Diagnosed");
    mReflection = Resources::Load<engine::CubeMap>("Materials/Reflection");
    // The buttons go through GetIcon, so mIcons must be loaded above them; with the set still
    // empty, each one would be null and log a miss.
    mButtonNormal = GetIcon("BigButton");
    mButtonPressed = GetIcon("BigButtonPressed");
    mButtonDisabled = GetIcon("BigButtonDisabled");
    mButtonDisabledPressed = GetIcon("BigButtonDisabledPressed");
    mButtonSimple = GetIcon("ButtonSimple");
    mTools = Resources::LoadAll<engine::Prefab>("Prefabs/Tools");
    mBacteriaRed = Resources::Load<engine::Texture>("Textures/BacteriaRed");
    mBacteriaBlue = Resources::Load<engine::Texture>("Textures/BacteriaBlue");
    // These templates lie in the same folder as mItemUI but are loaded by full path into members
    // of their own, so they can be reached without a name search.
    mOrderItem = Resources::Load<engine::Prefab>("Prefabs/UI/OrderItem");
    mFacebookItem = Resources::Load<engine::Prefab>("Prefabs/UI/FacebookItem");
    mAuctionItem = Resources::Load<engine::Prefab>("Prefabs/UI/AuctionItem");
    mTaskItem = Resources::Load<engine::Prefab>("Prefabs/UI/TaskItem");
    mParkingItem = Resources::Load<engine::Prefab>("Prefabs/UI/ParkingItem");
    mServiceItem = Resources::Load<engine::Prefab>("Prefabs/UI/ServiceItem");
    mLevelItem = Resources::Load<engine::Prefab>("Prefabs/UI/LevelItem");
    mChooseItem = Resources::Load<engine::Prefab>("Prefabs/UI/ChooseItem");
    mUnitItem = Resources::Load<engine::Prefab>("Prefabs/UI/UnitItem");
    mDetachedItem = Resources::Load<engine::Prefab>("Prefabs/UI/DetachedItem");
    mSounds = Resources::LoadAll<engine::AudioClip>("Sounds");
}

std::shared_ptr<engine::Sprite> Content::GetIcon(std::string_view name) {
    return FindNamed(mIcons, name, "Not found sprite Icon: ");
}

std::shared_ptr<engine::Sprite> Content::GetUnitUI(std::string_view name) {
    // Every computer part shares the first computer picture, every
    // air-conditioning part the first air-conditioning picture.
    for (const auto& picture : mUnits) {
        const std::string& pictureName = picture->Name();
        // Tested before the exact match. With pictures Komputer1 and Komputer2 in that order, the
        // name Komputer2 gets Komputer1, because both contain the shared word and the loop stops
        // at the first hit. Other names fall through to plain equality.
        if ((Contains(name, "Komputer") && Contains(pictureName, "Komputer")) ||
            (Contains(name, "Klimatyzator") && Contains(pictureName, "Klimatyzator")))
            return picture;
        if (pictureName == name) return picture;
    }
    engine::Log::Info("Not found sprite Unit: " + std::string(name));
    return nullptr;
}

// Nothing is returned; what remains is the log line GetUnitUI writes when a name has no picture.
void Content::IsUnitUI(std::string_view name) { (void)GetUnitUI(name); }

std::shared_ptr<engine::Prefab> Content::GetItemUI(std::string_view name) {
    return FindNamed(mItemUI, name, "Not found UI object: ");
}

std::shared_ptr<engine::Prefab> Content::GetTool(std::string_view name) {
    return FindNamed(mTools, name, "Not found workshop tool: ");
}

// SoundTypeName turns the enum value into a clip name, so a new SoundType needs a clip under
// Sounds with exactly that name.
std::shared_ptr<engine::AudioClip> Content::GetAudio(SoundType type) {
    return FindNamed(mSounds, SoundTypeName(type), "Not found sound: ");
}

std::shared_ptr<engine::Prefab> Content::GetBuildingElement(int building, std::string_view name) {
    // The folder choice below treats whatever is not 1 as 2, so without this check building 3
    // would load from w2.
    if (building != 1 && building != 2) {
        engine::Log::Info("Not found workshop object: " + std::string(name));
        return nullptr;
    }
    const std::string folder = building == 1 ? "workshops/w1/" : "workshops/w2/";
    return engine::Resources::Load<engine::Prefab>(folder + Lower(name));
}

std::shared_ptr<engine::Prefab> Content::GetCar(CarState state) {
    std::string path = "Prefabs/Cars/";
    path += ToString(state);
    return engine::Resources::Load<engine::Prefab>(path);
}

// Name and type are joined with nothing between them and keep their case, unlike the lower-cased
// names in GetPart.
std::shared_ptr<engine::Material> Content::GetCarMaterial(CarState state, std::string_view name,
                                                          std::string_view type) {
    std::string path = "Parts/";
    path += ToString(state);
    path += "/Materials/";
    path += name;
    path += type;
    return engine::Resources::Load<engine::Material>(path);
}

std::shared_ptr<engine::Material> Content::GetCarWindowMaterial(CarState state, bool destroyed) {
    // The full material name is passed as name, so type is empty and adds nothing to the path.
    return GetCarMaterial(state, destroyed ? "SzybaRozbita1_Plastik_mat" : "SzkloSzyba_Metal_mat", "");
}

std::shared_ptr<engine::Prefab> Content::GetPart(std::string_view name, CarState car) {
    const int model = static_cast<int>(car);
    // The bounds rely on Car_1 to Car_7 being consecutive enum values. Other states are refused
    // before a path is built.
    if (model < static_cast<int>(CarState::Car_1) || model > static_cast<int>(CarState::Car_7)) {
        engine::Log::Info("Not found car part: " + std::string(name));
        return nullptr;
    }
    std::string path = "parts/car_";
    // Folder numbers are one above the enum value: 0 gives parts/car_1/ and 6 gives parts/car_7/.
    path += std::to_string(model + 1);
    path += "/";
    path += Lower(name);
    return engine::Resources::Load<engine::Prefab>(path);
}

// Drops the references held here; a resource that someone else still shares stays alive.
// Afterwards the name lookups log a miss until Init runs again.
void Content::Reset() {
    mIcons.clear();
    mUnits.clear();
    mItemUI.clear();
    mTools.clear();
    mSounds.clear();
    // The list holds addresses, so reset acts on the members themselves; a list of pointers by
    // value would only release copies.
    for (auto* m :
         {&mMaterialSelected, &mMaterialSelectedGlass, &mMaterialDetachAttach, &mMaterialDetachAttachGlass,
          &mMaterialNeedDetach, &mMaterialNeedDetachGlass, &mMaterialMissing, &mMaterialDetached, &mMaterialDiagnosed})
        m->reset();
    mReflection.reset();
    for (auto* s : {&mButtonNormal, &mButtonPressed, &mButtonDisabled, &mButtonDisabledPressed, &mButtonSimple})
        s->reset();
    mBacteriaRed.reset();
    mBacteriaBlue.reset();
    for (auto* p : {&mOrderItem, &mFacebookItem, &mAuctionItem, &mTaskItem, &mParkingItem, &mServiceItem, &mLevelItem,
                    &mChooseItem, &mUnitItem, &mDetachedItem})
        p->reset();
}

}  // namespace game
