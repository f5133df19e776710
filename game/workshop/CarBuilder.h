#pragma once
// Assembles a car model from a marker layout and the separate part models:
// the root named like the model and tagged "Car" with its Car component, the
// "Body" with one object per group, copies of the part models classified as
// parts (with a Unit), neutral body pieces and construction pieces,
// collision objects prepared and tagged, doors with their Door component,
// and the detach links between the parts.
//
// It sits on the marker layout's root, which is named like the car model.
// In the game it runs inside each model's prefab factory, the first time
// "Prefabs/Cars/Car_N" is loaded; it also runs in a live world, where an
// earlier build of the same model is replaced and the new tree gets its
// creation calls only once it is complete.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Car;
class Unit;

class CarBuilder : public engine::Behaviour {
    BH_COMPONENT(CarBuilder)

public:
    // The tree under construction; set only while a build runs.
    engine::Ref<engine::GameObject> mCar;
    engine::Ref<engine::GameObject> mBody;

    // Builds the car tree from the markers under this object; returns the new root.
    engine::GameObject* Build();
    void BuildDoor(Car& car, const engine::GameObject& marker, engine::GameObject& doors);
    void BuildParts(Car& car, const engine::GameObject& marker, engine::GameObject& parent);
    static Unit* GetUnit(const std::vector<engine::Ref<Unit>>& units, std::string_view name);

    // The name grammar of a placement marker: the text before ":" counts;
    // "_X" ends the name there; "_Y" splits the model key from a suffix.
    struct Placement {
        std::string name;      // the object's name (before a wheel group's number)
        std::string modelKey;  // "Parts/<model>/" + this
    };
    static Placement ParseName(std::string_view markerName);
    // "C1_K_Kolo" under "K1" is "C1_K1_Kolo"; names under any other parent stay.
    static std::string NumberInGroup(const std::string& name, std::string_view parentName);
    // The tag a collision object gets from its name after "Kolizja_" is removed.
    static std::string CollisionTag(std::string_view name);

private:
    void Classify(Car& car, engine::GameObject& copy, const std::string& placementName);
    // Prepares the copy's collision children; the last one, or null.
    static engine::GameObject* PrepareCollisions(engine::GameObject& copy);
    void LinkUnits(Car& car);
};

}  // namespace game
