#pragma once
// The seven car models as resources: "Prefabs/Cars/Car_N", each built by the
// car builder from its marker layout the first time it is loaded (never at
// start-up), with the part models and materials it is made of.

#include "engine/scene/GameObject.h"
#include "game/catalogues/CarData.h"

namespace content::cars {

// Registers the car prefabs, every part model and the car materials
// (factories only: nothing is built until it is loaded). Once per process.
void RegisterCars();

// The marker layout of a model as an object tree (root named like the model,
// group markers, door markers, placement markers), made under parent or as
// a root where GameObject::Create puts one.
engine::GameObject* MakeMarkers(CarState model, engine::Transform* parent = nullptr);

// Builds the model's car tree from its markers with the car builder; the
// markers are made in a scratch prefab of their own, so the tree lands
// where GameObject::Create puts a root (the prefab being built, or the
// active scene) and the markers are gone afterwards.
engine::GameObject* BuildCar(CarState model);

}  // namespace content::cars
