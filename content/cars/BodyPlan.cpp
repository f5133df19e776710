/*
 * Turns a model's proportions into the list of its body pieces and door hinges. Make fills a
 * Builder in sequence, trim first, then doors, glass and lamps, and returns the plan it gathered.
 * PlanOf runs Make for the seven models on first use and afterwards serves the stored plans, which
 * Find, DoorHinge and Frame read without changing. Positions are in the car frame: +x is left, y
 * is up and z grows from nose to tail.
 */
#include "content/cars/BodyPlan.h"

#include <algorithm>
#include <array>

#include "content/cars/BodyShape.h"

namespace content::cars {

using engine::Vector3;

namespace {

struct Builder {
    const CarProportions& s;
    BodyPlan plan;
    std::string prefix;

    void Piece(PieceKind kind, std::string key, std::string group, const Vector3& anchor, std::string door = {},
               int side = 0, int index = 0, WindowCut cut = {}, const Vector3& rotation = Vector3(0.0f)) {
        plan.pieces.push_back(
            {kind, std::move(key), std::move(group), std::move(door), side, index, cut, anchor, rotation});
    }

    float SideX() const { return s.width * 0.5f - 0.02f; }
    // The middle of the opening, 12 cm in from the car's half width: for Car_1's left side x is
    // 0.89 - 0.12 = 0.77 and y is (0.97 + 1.45) / 2 = 1.21.
    Vector3 WindowAnchor(int side, const WindowCut& c) const {
        return {side * (s.width * 0.5f - 0.12f), (s.beltHeight + s.roofHeight) * 0.5f, (c.zFront + c.zRear) * 0.5f};
    }

    // The name, "D1" and so on, goes into both the hinge list and the piece's door field, so
    // DoorHinge can later be asked with what a door or its window carries.
    void AddDoor(int index, int side, float front) {
        const std::string name = std::string("D").append(std::to_string(index));
        const Vector3 hinge(side * SideX(), s.beltHeight - 0.25f, front);
        plan.doors.emplace_back(name, hinge);
        Piece(PieceKind::Door, std::string("D_Drzwi") + std::to_string(index), "D", hinge, name, side, index);
    }

    // A side window; on a door it rides with it. A window whose detach
    // direction points inward in its own frame is turned round.
    void AddSideWindow(const std::string& word, int side, WindowCut cut, const std::string& door, bool turned = false) {
        // The key keeps "_O_" even when the window is grouped with the doors. Turning affects the
        // marker's rotation alone; anchor and cut stay in car terms.
        Piece(PieceKind::Window, prefix + "_O_" + word, door.empty() ? "O" : "D", WindowAnchor(side, cut), door, side,
              0, cut, turned ? Vector3(0, 180, 0) : Vector3(0.0f));
    }
};

BodyPlan Make(const CarProportions& s) {
    Builder b{s, {}, Prefix(s.model)};
    const float nose = s.NoseZ(), tail = s.TailZ();
    b.Piece(PieceKind::Shell, "N_Karoseria", "N", BodyOffset(s));
    b.Piece(PieceKind::Bonnet, "N_Maska", "N", {0.0f, s.bonnetHeight, (nose + s.windscreenBase) * 0.5f});
    b.Piece(PieceKind::Boot, "N_Klapa", "N", {0.0f, s.tailHeight, (s.rearWindowBase + tail) * 0.5f});
    b.Piece(PieceKind::BumperFront, "N_ZderzakPrzod", "N", {0.0f, s.rideHeight + 0.2f, nose + 0.1f});
    b.Piece(PieceKind::BumperRear, "N_ZderzakTyl", "N", {0.0f, s.rideHeight + 0.22f, tail - 0.1f});
    b.Piece(PieceKind::Grille, "N_Grill", "N", {0.0f, s.noseHeight - 0.12f, nose + 0.04f});
    b.Piece(PieceKind::Interior, "N_Wnetrze", "N", s.cabin.center);
    b.Piece(PieceKind::Shadow, "N_Cien", "N", Vector3(0.0f));

    // Doors: D1 front left, D2 front right, D3 rear left, D4 rear right.
    b.AddDoor(1, 1, s.doorFront);
    b.AddDoor(2, -1, s.doorFront);
    if (s.doorsPerSide == 2) {
        // Rear doors hinge 4 cm behind the split, at 0.34 for Car_1, a line where BodyShape also
        // places a cut.
        b.AddDoor(3, 1, s.doorSplit + 0.04f);
        b.AddDoor(4, -1, s.doorSplit + 0.04f);
    }

    // Glass.
    const float aPillar = s.windscreenBase + 0.14f;
    const bool twoDoors = s.doorsPerSide == 2;
    // The pane edges here and below repeat offsets listed in BodyShape's glassCuts. Change them
    // together, or a pane's edge falls between two grid lines and its cells no longer end there.
    const float frontRear = twoDoors ? s.doorSplit - 0.05f : s.doorRear - 0.06f;
    const int model = static_cast<int>(s.model) + 1;
    if (!s.openTop) {
        b.AddSideWindow("Szyba1", 1, {aPillar, frontRear}, "D1");
        b.AddSideWindow("Szyba2", -1, {aPillar, frontRear}, "D2");
    }
    if (twoDoors) {
        float rear = s.doorRear - 0.05f;
        if (model == 1 || model == 7) rear = std::min(rear, s.roofRear + 0.18f);
        // Car_6 stops the main pane at 1.08 - 0.3 = 0.78, leaving 0.83 to 1.03 for the fixed one.
        if (model == 6) rear = s.doorRear - 0.3f;
        b.AddSideWindow("Szyba3", 1, {s.doorSplit + 0.05f, rear}, "D3");
        b.AddSideWindow("Szyba4", -1, {s.doorSplit + 0.05f, rear}, "D4");
        if (model == 6) {
            // The small fixed pane at the back of the rear doors; its detach
            // direction is its own -x, so the left one is turned round.
            b.AddSideWindow("Szyba3T", 1, {rear + 0.05f, s.doorRear - 0.05f}, "D3", true);
            b.AddSideWindow("Szyba4T", -1, {rear + 0.05f, s.doorRear - 0.05f}, "D4");
        }
    }
    if (model == 4 || model == 6) {
        const WindowCut quarter{s.doorRear + 0.07f, s.roofRear - 0.1f};
        // The empty door name puts these panes in group "O", fixed to the body.
        b.AddSideWindow("SzybaTL", 1, quarter, "");
        b.AddSideWindow("SzybaTP", -1, quarter, "");
    }
    const float screenTop = s.openTop ? s.roofHeight : s.roofHeight;
    b.Piece(PieceKind::Window, b.prefix + "_O_SzybaP", "O",
            {0.0f, (s.bonnetHeight + screenTop) * 0.5f, (s.windscreenBase + s.roofFront) * 0.5f});
    // An open car has the windscreen as its sole glass.
    if (!s.openTop)
        b.Piece(PieceKind::Window, b.prefix + "_O_SzybaT", "O",
                {0.0f, (s.tailHeight + s.roofHeight) * 0.5f, (s.roofRear + s.rearWindowBase) * 0.5f});

    // Lamps 1, 2 at the front (left, right), 3, 4 at the back, in the
    // corners of the nose's face and of the tail, their lenses proud of it.
    for (int i = 1; i <= 4; ++i) {
        // Odd numbers are left, even ones right: lamp 3 gets side +1 and the tail lamp's position.
        const int side = i % 2 == 1 ? 1 : -1;
        const Vector3& at = i <= 2 ? s.headlight : s.tailLight;
        b.Piece(PieceKind::Lamp, b.prefix + std::string("_R_Swiatla") + std::to_string(i), "R",
                {static_cast<float>(side) * at.x, at.y, at.z}, "", side, i);
    }
    return b.plan;
}

}  // namespace

// Enum value 0 gives "C1". Unlike PlanOf, this does not bring an out-of-range value back to the
// first model.
std::string Prefix(CarState model) { return std::string("C").append(std::to_string(static_cast<int>(model) + 1)); }

// The pointer leads into the plan's own vector, so it holds only while that vector is unchanged;
// an unknown key gives null.
const BodyPiece* BodyPlan::Find(std::string_view key) const {
    for (const auto& p : pieces)
        if (p.key == key) return &p;
    return nullptr;
}

Vector3 BodyPlan::DoorHinge(std::string_view door) const {
    for (const auto& [name, hinge] : doors)
        if (name == door) return hinge;
    return Vector3(0.0f);
}

// Rotation is applied before translation, so the piece turns about its own anchor. The hinge is
// not added because the anchor is already measured from the car.
engine::Matrix4x4 BodyPlan::Frame(const BodyPiece& piece) const {
    return glm::translate(engine::Matrix4x4(1.0f), piece.anchor) *
           glm::mat4_cast(engine::math::Euler(piece.rotation.x, piece.rotation.y, piece.rotation.z));
}

const BodyPlan& PlanOf(CarState model) {
    static const std::array<BodyPlan, 7> plans = [] {
        std::array<BodyPlan, 7> out;
        for (int i = 0; i < 7; ++i) out[static_cast<std::size_t>(i)] = Make(Proportions(static_cast<CarState>(i)));
        return out;
    }();
    const int i = static_cast<int>(model);
    // A value outside the seven models falls back to the first plan.
    return plans[static_cast<std::size_t>(i >= 0 && i < 7 ? i : 0)];
}

}  // namespace content::cars
