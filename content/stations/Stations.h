#pragma once
// The three stations that stand apart from the workshop building, each in a
// room of its own well outside the studio backdrop: the fan belt, the
// on-board computer and the air conditioning. Each station object's own
// transform is where the camera stands while it is open (looking along its
// +z), and a backdrop fills its orthographic view; everything is modelled
// in the station's frame at the scale its camera shows.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/catalogues/CarData.h"

namespace engine {
class GameObject;
}

namespace content::stations {

// The station objects' names, as the scene places them.
inline constexpr std::string_view kFanBelt = "FanBeltGame";
inline constexpr std::string_view kComputer = "ComputerGame";
inline constexpr std::string_view kAirConditioning = "AirConditioning";

// Where each stands: far enough apart that no camera sees another's room.
inline constexpr engine::Vector3 kFanBeltAt{40.0f, 1.0f, 0.0f};
inline constexpr engine::Vector3 kComputerAt{50.0f, 1.0f, 0.0f};
inline constexpr engine::Vector3 kAirConditioningAt{60.0f, 1.0f, 0.0f};

// Each builds its station object (component included) as a root of the
// scene being built.
engine::GameObject* BuildFanBelt();
engine::GameObject* BuildComputer();
engine::GameObject* BuildAirConditioning();

// The fan belt's rollers of a car model, in the order they lie off their
// axles: roller i fits axle i (their names end in the same digit).
struct BeltLayout {
    struct Pulley {
        engine::Vector2 centre;
        float radius;
    };
    std::vector<Pulley> pulleys;  // the crank's first
    std::vector<Pulley> rollers;  // where each sits on its axle
};
const BeltLayout& BeltLayoutOf(CarState model);

// The two bacteria pictures ("Textures/BacteriaRed", "Textures/BacteriaBlue").
void RegisterStationTextures();

}  // namespace content::stations
