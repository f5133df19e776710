#pragma once
// The workshop's models: for each of the two buildings the 23 pieces the
// building placement puts under the workshop object (door, floor, both
// walls, ceiling, cabinets and ventilation in three grades, the details and
// the equipment markers), the six equipment models, and the studio
// backdrop the car stands in while the workshop is hidden for a service.
//
// Pieces are modelled where they stand (placed at local zero, scale one) and
// registered at "workshops/w1/" and "workshops/w2/" + the placed name in
// lower case, their roots named as placed ("W1_Brama1"); the equipment at
// "Prefabs/Tools/Narzedzia1..3" and "Prefabs/Tools/Wulkanizacja1..3",
// built with its front towards local +z, standing at local zero.
//
// Floor room: the car's bay is the middle (about 3 x 6 m round the origin);
// the equipment stands at its markers beside it; the corner at -x, -z is kept
// free for the repair bench. The other stations stand outside the building,
// each in a room of its own (content/stations).

#include <string>
#include <string_view>
#include <vector>

#include "content/mesh/Visibility.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace content::workshop {

// The inside of one building, metres.
struct Hall {
    int number = 1;
    float halfX = 0.0f, halfZ = 0.0f, height = 0.0f;
    float doorWidth = 0.0f, doorHeight = 0.0f;
    engine::Vector3 tools{0.0f};  // where the tool cabinet stands, facing the bay
    float toolsYaw = 0.0f;
    engine::Vector3 tyres{0.0f};  // where the tyre machine stands
    float tyresYaw = 0.0f;
};
const Hall& HallOf(int building);

// The overview's camera where it starts, and the pivot it circles and looks
// at (the game turns the camera only round the pivot's vertical axis); the
// camera area of the main scene puts them here. The workshop is seen from
// that circle and from nowhere else: the faces no eye on it can see the
// front of are left out of every piece and every equipment model.
inline const engine::Vector3 kOverviewCamera{-3.2f, 2.6f, -2.9f};
inline const engine::Vector3 kOverviewPivot{0.0f, 0.7f, 0.0f};
// The circle, in the frame of a model that stands at `place` in the workshop.
mesh::EyeRing OverviewEyes(const engine::Matrix4x4& place = engine::Matrix4x4(1.0f));

// The piece words with grades ("Brama1".."Wentylacja3", "Detale1",
// "Marker_poz"), as the building placement names them after "W{n}_".
std::vector<std::string> PieceWords();
// Builds one piece's tree by its placed name ("W2_Sufit3"); null when no
// such piece exists.
engine::GameObject* BuildPiece(std::string_view placedName);
// Builds one equipment model's tree ("Narzedzia2"); null for other names.
engine::GameObject* BuildEquipment(std::string_view name);
// The studio backdrop: an unlit gradient dome with a floor, no collider.
engine::GameObject* BuildStudio();
// The repair bench with its camera pivot, part holder and smoke, the bench's
// component on its root; it keeps itself in the current hall's corner
// (Bench.cpp).
engine::GameObject* BuildRepairBench();
// The unscrewing station with the station's component, apart from the hall,
// and its still backdrop (Rig.cpp); returns the station.
engine::GameObject* BuildUnscrewingRig();

// Registers every piece and equipment model as a lazily built prefab, the
// wrenches' size pictures and the bench's placement table "RepairPositions".
void RegisterWorkshop();
// The placement table as checked in (content/workshop/RepairPositions.txt).
std::string_view RepairPositionsText();

// Where a tyre machine takes its wheels, in the model's frame: the centre of
// the changer's table top, and the root of the balancer's shaft at the
// cabinet's face (the shaft runs along +z).
struct TyreMachineLayout {
    engine::Vector3 changer{0.0f};
    engine::Vector3 balancer{0.0f};
};
const TyreMachineLayout& TyreLayoutOf(int tier);
// The tyre machine's working parts on its built model: its component, the
// camera pivots and one wheel per car model on the table and on the
// balancer (see TyreMachine.cpp).
void FitTyreMachine(engine::GameObject* machine, int tier);
// The balancer light of the first building: where it stands and which way it shines.
inline constexpr engine::Vector3 kTyreLightPosition{5.35f, 2.29f, -0.75f};
inline constexpr engine::Vector3 kTyreLightEuler{66.0f, 29.0f, 0.0f};

// Inner builders, one per kind (Rooms.cpp, Furniture.cpp, Equipment.cpp).
class Piece;
void AddFloor(Piece& piece, const Hall& hall, int grade);
void AddWalls(Piece& piece, const Hall& hall, char side, int grade);
void AddCeiling(Piece& piece, const Hall& hall, int grade);
void AddDoor(Piece& piece, const Hall& hall, int grade);
void AddCabinets(Piece& piece, const Hall& hall, int grade);
void AddVentilation(Piece& piece, const Hall& hall, int grade);
void AddDetails(Piece& piece, const Hall& hall);
void AddToolbox(Piece& piece, int tier);
// The cabinet's working parts on a built tool-cabinet model: its two
// drawers with their wrenches, the camera pivots, the cabinet's component
// (Cabinets.cpp).
void FitToolbox(engine::GameObject* cabinet, int tier);
void AddTyreMachine(Piece& piece, int tier);

}  // namespace content::workshop
