// The on-board computer station: the unit's face seen close up, three
// meters side by side on it, each a lit bar in its slot, the slider that
// rides the slot and the lamp above.
//
// /ComputerGame                 the station; the camera's pose, looking +z
//   Backdrop, Obudowa           the bench and the unit's face plate
//   Miernik1..Miernik3          one meter each, in the face's frame
//     TorN                      the slot (drawn only)
//     SwiatloN                  the bar: its base at the slot's foot, its top
//                               rising with its y scale (1.5 .. 4.32)
//     SuwakN                    the slider: an open frame, so the bar's top
//                               shows inside it, with a box collider that
//                               reaches back past the bar
//     LampkaN                   the lamp
//
// The bar's top at its lowest and highest targets (with their tremble)
// stays inside the slider's travel (-0.043 .. 0.027 of local height), so
// every target can be caught.

#include <string>

#include "content/stations/StationKit.h"
#include "content/stations/Stations.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "game/workshop/ComputerGame.h"

namespace content::stations {

namespace {

constexpr float kFace = 0.3f;
constexpr float kMeterX[3] = {-0.055f, 0.0f, 0.055f};
// The bar's foot, and its height at scale 1: its top runs from -0.040 at
// scale 1.5 to 0.025 at 4.32.
constexpr float kBarFoot = -0.0746f;
constexpr float kBarUnit = 0.02305f;
constexpr float kBarWidth = 0.012f;
constexpr Vector3 kSliderBox{0.03f, 0.01f, 0.03f};
constexpr float kLampY = 0.045f;

constexpr Color kPlate = Rgb(34, 38, 44);
constexpr Color kSlot = Rgb(12, 14, 16);

GameObject* Meter(GameObject* station, int n, float x) {
    const std::string number = std::to_string(n);
    GameObject* meter = Holder("Miernik" + number, station, Vector3(x, 0.0f, kFace));
    // The slot, from the bar's foot to above the slider's highest place.
    const float slotTop = 0.04f, slotHeight = slotTop - kBarFoot;
    Drawn("Tor" + number, meter, Painted(mesh::Box(Vector3(kBarWidth + 0.006f, slotHeight, 0.002f)), kSlot),
          Finish::Glow)
        ->transform()
        ->SetLocalPosition(Vector3(0.0f, kBarFoot + slotHeight * 0.5f, 0.002f));
    // The bar: amber at its foot to green at its top, scaled up from the foot.
    MeshData bar = mesh::Box(Vector3(kBarWidth, kBarUnit, 0.002f));
    mesh::Transform(bar, mesh::Placement(Vector3(0.0f, kBarUnit * 0.5f, 0.0f)));
    for (std::size_t i = 0; i < bar.positions.size(); ++i)
        bar.colors[i] = bar.positions[i].y > kBarUnit * 0.5f ? Rgb(120, 240, 150) : Rgb(60, 200, 120);
    GameObject* light = Drawn("Swiatlo" + number, meter, bar, Finish::Glow);
    light->transform()->SetLocalPosition(Vector3(0.0f, kBarFoot, 0.0f));
    light->transform()->SetLocalScale(Vector3(1.0f, 1.5f, 1.0f));
    // The slider: an open frame with grips at its sides.
    MeshData frame;
    const float w = kSliderBox.x, h = kSliderBox.y, t = 0.0018f;
    for (float y : {-h * 0.5f + t * 0.5f, h * 0.5f - t * 0.5f})
        mesh::Append(frame, mesh::Box(Vector3(w, t, 0.003f)), mesh::Placement(Vector3(0.0f, y, -0.004f)));
    for (float side : {-1.0f, 1.0f})
        mesh::Append(frame, mesh::Box(Vector3(0.006f, h, 0.005f)),
                     mesh::Placement(Vector3(side * (w * 0.5f - 0.003f), 0.0f, -0.005f)));
    GameObject* slider = Drawn("Suwak" + number, meter, frame, Finish::Glow);
    slider->transform()->SetLocalPosition(Vector3(0.0f, -0.043f, 0.0f));
    slider->AddComponent<engine::BoxCollider>(Vector3(0.0f), kSliderBox);
    // The lamp: a lens in its bezel.
    MeshData lens = mesh::Cylinder(0.006f, 0.002f, 16);
    mesh::Transform(lens, FacingCamera(Vector3(0.0f)));
    GameObject* lamp = Drawn("Lampka" + number, meter, lens, Finish::Glow);
    lamp->transform()->SetLocalPosition(Vector3(0.0f, kLampY, -0.002f));
    MeshData bezel = Painted(mesh::Cylinder(0.0085f, 0.002f, 16), Rgb(150, 154, 160));
    mesh::Transform(bezel, FacingCamera(Vector3(0.0f)));
    Drawn("Oprawka" + number, meter, bezel)->transform()->SetLocalPosition(Vector3(0.0f, kLampY, 0.0f));
    return meter;
}

}  // namespace

GameObject* BuildComputer() {
    GameObject* station = StationRoot(kComputer, kComputerAt);
    Backdrop(station, kFace + 0.05f, game::ComputerGame::kCameraSize * 1.05f, Rgb(40, 44, 52), Rgb(70, 76, 88));
    // The unit's face: a dark plate with its screws and the connector below the meters.
    MeshData plate = Painted(mesh::RoundedBox(Vector3(0.2f, 0.15f, 0.01f), 0.008f, 3), kPlate);
    for (float x : {-0.09f, 0.09f})
        for (float y : {-0.065f, 0.065f})
            mesh::Append(plate, Painted(mesh::Cylinder(0.004f, 0.002f, 10), Rgb(160, 164, 170)),
                         FacingCamera(Vector3(x, y, -0.005f)));
    Drawn("Obudowa", station, plate)->transform()->SetLocalPosition(Vector3(0.0f, -0.01f, kFace + 0.008f));
    for (int n = 1; n <= game::ComputerGame::kMeters; ++n) Meter(station, n, kMeterX[static_cast<std::size_t>(n - 1)]);
    station->AddComponent<game::ComputerGame>();
    return station;
}

}  // namespace content::stations
