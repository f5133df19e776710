// What furnishes a building: the cabinets along the back wall (open shelves,
// steel lockers, a tool wall over roller cabinets), the ventilation (an
// extraction pipe, a wall fan, a ducted system with hose reels) and the
// details that make it a workshop: tyre stacks, oil drums, posters, a jack.

#include <cmath>

#include "content/workshop/Kit.h"
#include "content/workshop/Workshop.h"

namespace content::workshop {

namespace {

namespace math = engine::math;

constexpr Color kSteel = Rgb(120, 126, 132);
constexpr Color kDarkSteel = Rgb(62, 66, 72);
constexpr Color kRubber = Rgb(30, 30, 32);

// Shelves picks from these with k % 6, so the divisor there has to change with the number of
// colours here.
const Color kGoods[] = {Rgb(200, 60, 40), Rgb(40, 110, 190),  Rgb(230, 180, 40),
                        Rgb(60, 150, 80), Rgb(210, 210, 200), Rgb(120, 80, 50)};

// The cabinets stand along the back wall, from x0 to x1.
float CabinetsFrom(const Hall& hall) { return hall.number == 1 ? -0.8f : -2.2f; }
// The run stops 0.4 short of the wall at +x. The three cabinet styles all fill the span between
// these two functions, so moving either end moves them all.
float CabinetsTo(const Hall& hall) { return hall.halfX - 0.4f; }

// Fills the span with as many whole units as fit; space left over at the end stays empty, and a
// span narrower than one unit gets no shelves.
void Shelves(Piece& piece, const Hall& hall) {
    const float z = -hall.halfZ + 0.3f, depth = 0.45f, height = 2.0f, width = 1.2f;
    int item = 0;
    // x is the centre of a unit, so both the start and the test add half a width. The extra 0.01
    // keeps rounding in the repeated additions from dropping a last unit that just fits.
    for (float x = CabinetsFrom(hall) + width * 0.5f; x + width * 0.5f <= CabinetsTo(hall) + 0.01f; x += width + 0.1f) {
        for (float dx : {-width * 0.5f, width * 0.5f})
            for (float dz : {-depth * 0.5f, depth * 0.5f})
                piece.Box(Vector3(x + dx, height * 0.5f, z + dz), Vector3(0.035f, height, 0.035f), Rgb(70, 100, 150));
        for (int s = 0; s < 5; ++s) {
            // The boards lie at 0.1, 0.56, 1.02, 1.48 and 1.94, just under the tops of the 2.0
            // posts. The topmost carries no goods.
            const float y = 0.1f + 0.46f * static_cast<float>(s);
            piece.Box(Vector3(x, y, z), Vector3(width, 0.025f, depth), Rgb(150, 130, 96));
            if (s == 4) continue;
            // Boxes and cans on every shelf.
            float at = x - width * 0.5f + 0.08f;
            // Worked from the unit's centre, the first shelf's goods start at -0.52, -0.33, -0.08
            // and 0.23; the next would start at 0.42, past the limit of 0.4, so the shelf holds
            // four.
            while (at < x + width * 0.5f - 0.2f) {
                // The count runs on through all shelves and units, so each shelf picks up the
                // pattern where the last one left it. The mix of sizes, shapes and colours repeats
                // after 12 items.
                const int k = item++;
                const float w = 0.14f + 0.06f * static_cast<float>(k % 3);
                // Heights run from 0.12 to 0.30, which clears the next board 0.46 above. A taller
                // range would push goods through it.
                const float hgt = 0.12f + 0.06f * static_cast<float>((k * 5) % 4);
                const Color c = kGoods[k % 6];
                // Cylinder is placed by its base and Box by its centre, hence the extra half
                // height for the box. Both then stand on the board's top face, 0.0125 above y.
                if (k % 4 == 1)
                    piece.Cylinder(Vector3(at + w * 0.5f, y + 0.0125f, z), w * 0.4f, hgt, c, 10);
                else
                    piece.Box(Vector3(at + w * 0.5f, y + 0.0125f + hgt * 0.5f, z + 0.02f * static_cast<float>(k % 2)),
                              Vector3(w, hgt, 0.3f), c);
                at += w + 0.05f;
            }
        }
    }
}

// Same filling rule as Shelves, with lockers 0.8 wide and only 0.02 apart.
void Lockers(Piece& piece, const Hall& hall) {
    const float z = -hall.halfZ + 0.3f, depth = 0.55f, height = 1.95f, width = 0.8f;
    int n = 0;
    for (float x = CabinetsFrom(hall) + width * 0.5f; x + width * 0.5f <= CabinetsTo(hall) + 0.01f;
         x += width + 0.02f, ++n) {
        // Every third locker is red, starting with the third one (n = 2).
        const Color body = n % 3 == 2 ? Rgb(170, 60, 48) : Rgb(72, 96, 128);
        // Raised by 0.05 to stand on the plinth below, so the body runs from 0.05 to 2.0.
        piece.Rounded(Vector3(x, height * 0.5f + 0.05f, z), Vector3(width, height, depth), 0.02f, body);
        piece.Box(Vector3(x, 0.025f, z), Vector3(width - 0.04f, 0.05f, depth - 0.04f), kRubber);
        // Slightly ahead of the body's front face, so the thin seam and slits don't lie in the
        // same plane as the door and flicker against it.
        const float front = z + depth * 0.5f + 0.004f;
        // Two doors, their handles and vent slits.
        piece.Box(Vector3(x, height * 0.5f + 0.05f, front), Vector3(0.008f, height - 0.1f, 0.004f), Rgb(40, 50, 64));
        // One handle on each side of the central seam, so each door has its own.
        for (float dx : {-0.06f, 0.06f})
            piece.Box(Vector3(x + dx, 1.05f, front + 0.01f), Vector3(0.025f, 0.16f, 0.02f), kSteel);
        for (int i = 0; i < 4; ++i)
            for (float dx : {-0.2f, 0.2f})
                piece.Box(Vector3(x + dx, 1.7f + 0.04f * static_cast<float>(i), front), Vector3(0.2f, 0.012f, 0.004f),
                          Rgb(36, 44, 56));
    }
}

void ToolWall(Piece& piece, const Hall& hall) {
    // The pegboard starts at x1 and runs towards -x because Quad faces along cross(v, u), here +z
    // into the room. Started from x0 and run towards +x, it would face the wall.
    const float x0 = CabinetsFrom(hall), x1 = CabinetsTo(hall), wall = -hall.halfZ;
    const float width = x1 - x0;
    // Pegboard with tools hung on it.
    piece.Surface(Finish::Pegboard, Vector3(x1, 1.05f, wall + 0.03f), Vector3(-width, 0.0f, 0.0f),
                  Vector3(0.0f, 1.25f, 0.0f), 0.5f, Color::White());
    int k = 0;
    for (float x = x0 + 0.2f; x < x1 - 0.15f; x += 0.16f, ++k) {
        const float length = 0.18f + 0.05f * static_cast<float>(k % 4);
        // Tools alternate between two rows. The longest in the upper row is 0.28 and reaches down
        // to 1.71; the longest in the lower is 0.33 and reaches up to 1.665, so the rows stay
        // apart.
        const float y = k % 2 == 0 ? 1.85f : 1.5f;
        piece.Box(Vector3(x, y, wall + 0.05f), Vector3(0.025f, length, 0.012f),
                  k % 5 == 0 ? Rgb(200, 40, 30) : Rgb(190, 194, 200));
        // The tool's head, centred on its upper end. It is 0.002 thicker than the shaft, so their
        // faces don't coincide where they overlap.
        piece.Box(Vector3(x, y + length * 0.5f, wall + 0.05f), Vector3(0.05f, 0.04f, 0.014f), Rgb(170, 174, 180));
    }
    piece.Box(Vector3((x0 + x1) * 0.5f, 2.33f, wall + 0.06f), Vector3(width, 0.14f, 0.1f), Rgb(200, 40, 30));
    // The lamp strip pokes out from under the canopy: it spans 2.235 to 2.265 and the canopy
    // begins at 2.26. Glow is unlit, so it stays bright whatever the room's lighting.
    piece.Add(Finish::Glow, mesh::Box(Vector3(width - 0.2f, 0.03f, 0.04f)), Rgb(240, 246, 255),
              mesh::Placement(Vector3((x0 + x1) * 0.5f, 2.25f, wall + 0.08f)));
    // Roller cabinets with a steel worktop.
    const float cabinet = 0.9f, depth = 0.6f, z = wall + depth * 0.5f + 0.02f;
    for (float x = x0 + cabinet * 0.5f; x + cabinet * 0.5f <= x1 + 0.01f; x += cabinet + 0.02f) {
        // The heights stack: castors up to 0.07, the body from 0.07 to 0.93, the worktop from 0.93
        // to 0.97. Changing one means moving the others.
        piece.Rounded(Vector3(x, 0.5f, z), Vector3(cabinet, 0.86f, depth), 0.02f, Rgb(196, 42, 34));
        for (int d = 0; d < 5; ++d) {
            // Five dark drawer seams from 0.2 to 0.8, each with its handle 0.07 above it.
            const float y = 0.2f + 0.15f * static_cast<float>(d);
            piece.Box(Vector3(x, y, z + depth * 0.5f + 0.005f), Vector3(cabinet - 0.06f, 0.006f, 0.006f),
                      Rgb(120, 24, 20));
            piece.Box(Vector3(x, y + 0.07f, z + depth * 0.5f + 0.012f), Vector3(cabinet * 0.6f, 0.018f, 0.018f),
                      kSteel);
        }
        for (float dx : {-cabinet * 0.4f, cabinet * 0.4f})
            piece.Cylinder(Vector3(x + dx, 0.0f, z), 0.04f, 0.07f, kRubber, 8);
    }
    // One slab over the full span, so it also bridges the gaps between cabinets and any remainder
    // too narrow for another.
    piece.Box(Vector3((x0 + x1) * 0.5f, 0.95f, z), Vector3(width, 0.04f, depth + 0.04f), Rgb(176, 182, 188));
}

// A tyre lying flat, its bottom at y.
MeshData Tyre() {
    // Points are radius and height, running from the inner edge out along the bottom, up the tread
    // and back in over the top. TyreStack relies on the height of 0.2.
    const Vector2 profile[] = {{0.2f, 0.02f},   {0.24f, 0.0f}, {0.3f, 0.0f},  {0.325f, 0.03f}, {0.33f, 0.1f},
                               {0.325f, 0.17f}, {0.3f, 0.2f},  {0.24f, 0.2f}, {0.2f, 0.18f}};
    mesh::LatheOptions options;
    options.segments = 13;
    // Joins the last point to the first, which makes the inner wall at radius 0.2. Drum needs no
    // such join, as its outline starts and ends on the axis.
    options.closeLoop = true;
    MeshData tyre = mesh::Lathe(profile, options);
    // The colour is put in here because TyreStack adds the tyre through the overload that takes no
    // colour.
    mesh::SetColor(tyre, Rgb(34, 34, 36));
    return tyre;
}

// The two bumps to radius 0.305 are the drum's hoops. It gets no colour here; AddDetails tints
// each copy.
MeshData Drum() {
    const Vector2 profile[] = {{0.0f, 0.0f},   {0.28f, 0.0f},  {0.29f, 0.02f}, {0.29f, 0.29f},
                               {0.305f, 0.3f}, {0.29f, 0.31f}, {0.29f, 0.57f}, {0.305f, 0.58f},
                               {0.29f, 0.59f}, {0.29f, 0.86f}, {0.28f, 0.88f}, {0.0f, 0.88f}};
    return mesh::Lathe(profile, {.segments = 12});
}

// Each tyre sits 0.2 above the last, exactly a tyre's height, so five reach 1.0. The small
// sideways shift and the 17 degree turns keep the stack from looking like one ribbed tube. A count
// of zero adds nothing.
void TyreStack(Piece& piece, const Vector3& at, int count) {
    const MeshData tyre = Tyre();
    for (int i = 0; i < count; ++i)
        piece.Add(Finish::Paint, tyre,
                  mesh::Placement(at + Vector3(0.01f * static_cast<float>(i % 2), 0.2f * static_cast<float>(i), 0.0f),
                                  Vector3(0.0f, 17.0f * static_cast<float>(i), 0.0f)));
}

// Hangs a 0.6 by 0.84 poster with its lower corner at o. The direction of along, a unit vector,
// also decides which way it faces: -z gives a poster facing -x, for the wall at +x. The index
// picks one of the four pictures.
void Poster(Piece& piece, const Vector3& o, const Vector3& along, int index) {
    MeshData quad = Quad(o, along * 0.6f, Vector3(0.0f, 0.84f, 0.0f));
    PosterUv(quad, index, 4);
    piece.Add(Finish::Poster, quad);
}

void Jack(Piece& piece, const Vector3& at, float yaw) {
    // Parts are laid out in the jack's own space with the handle towards +z. Each part's placement
    // applies first and this one last, so the jack turns as a whole.
    const Matrix4x4 place = mesh::Placement(at, Vector3(0.0f, yaw, 0.0f));
    const auto part = [&](MeshData shape, const Vector3& where, const Vector3& euler, Color color) {
        piece.Add(Finish::Paint, std::move(shape), color, place * mesh::Placement(where, euler));
    };
    part(mesh::Box(Vector3(0.3f, 0.14f, 0.7f)), Vector3(0.0f, 0.12f, 0.0f), Vector3(0.0f), Rgb(200, 40, 30));
    part(mesh::Box(Vector3(0.12f, 0.1f, 0.3f)), Vector3(0.0f, 0.22f, -0.2f), Vector3(-12.0f, 0.0f, 0.0f),
         Rgb(170, 30, 24));
    part(mesh::Cylinder(0.07f, 0.03f, 12), Vector3(0.0f, 0.27f, -0.36f), Vector3(0.0f), kDarkSteel);
    // Tipped by 90 degrees about z, a cylinder grows from its base towards -x. Starting at -0.14
    // and 0.18 therefore gives wheels over -0.18 to -0.14 and 0.14 to 0.18, even on both sides.
    for (float x : {-0.14f, 0.18f})
        for (float z : {-0.28f, 0.28f})
            part(mesh::Cylinder(0.05f, 0.04f, 10), Vector3(x, 0.05f, z), Vector3(0.0f, 0.0f, 90.0f), kRubber);
    const Vector3 handle[] = {{0.0f, 0.2f, 0.32f}, {0.0f, 0.6f, 0.75f}, {0.0f, 0.95f, 1.05f}};
    part(mesh::Tube(handle, 0.02f), Vector3(0.0f), Vector3(0.0f), Rgb(180, 184, 190));
}

}  // namespace

// Any grade other than 1 or 2 gets the tool wall.
void AddCabinets(Piece& piece, const Hall& hall, int grade) {
    if (grade == 1)
        Shelves(piece, hall);
    else if (grade == 2)
        Lockers(piece, hall);
    else
        ToolWall(piece, hall);
}

// Grades 1 and 2 return early; any other value falls through to the ducts. Sizes along the walls
// follow the hall, but the depths near the bay, such as 3.4 and 3.6, are fixed and don't move with
// it.
void AddVentilation(Piece& piece, const Hall& hall, int grade) {
    const float hx = hall.halfX, hz = hall.halfZ, h = hall.height;
    if (grade == 1) {
        // A bare extraction pipe along the left wall, out through the back,
        // with a hose hanging down behind the bay.
        const Vector3 run[] = {{hx - 0.25f, h - 0.35f, -hz},
                               {hx - 0.25f, h - 0.35f, 2.0f},
                               {hx - 0.6f, h - 0.35f, 3.0f},
                               {0.9f, h - 0.4f, 3.6f}};
        piece.Add(Finish::Paint, mesh::Tube(run, 0.09f, {.sides = 12}), Rgb(150, 152, 150));
        // The hose starts 0.05 below the centre of the pipe's end, inside its 0.09 radius, so no
        // gap shows. Its lower end at 0.35 likewise sits inside the nozzle, which spans 0.2 to
        // 0.38.
        const Vector3 hose[] = {
            {0.9f, h - 0.45f, 3.6f}, {0.85f, h - 1.2f, 3.62f}, {0.7f, 0.9f, 3.7f}, {0.5f, 0.35f, 3.6f}};
        piece.Add(Finish::Paint, mesh::Tube(mesh::CatmullRom(hose, 4), 0.06f, {.sides = 10}), Rgb(36, 36, 38));
        piece.Cylinder(Vector3(0.5f, 0.2f, 3.6f), 0.08f, 0.18f, Rgb(200, 120, 30), 12);
        for (float z : {-hz + 1.0f, 0.0f, 1.8f})
            piece.Box(Vector3(hx - 0.12f, h - 0.35f, z), Vector3(0.25f, 0.03f, 0.05f), kDarkSteel);
        return;
    }
    if (grade == 2) {
        // A wall fan in its housing, high on the left wall.
        const Vector3 c(hx - 0.16f, h - 0.95f, -1.0f);
        // The room lies towards -x, so the fan's layers step that way from the housing's front at
        // -0.15: back plate, blades, guard bars, hub. Keep that order or one hides another.
        piece.Box(c, Vector3(0.3f, 0.9f, 0.9f), Rgb(180, 186, 190));
        piece.Box(c + Vector3(-0.155f, 0.0f, 0.0f), Vector3(0.02f, 0.76f, 0.76f), Rgb(40, 42, 46));
        // Read the product from the right: the blade is pitched 20 degrees and moved 0.16 out from
        // the hub, then swung round x in steps of 72 degrees. Its tip reaches 0.31, inside the
        // plate's half size of 0.38.
        for (int i = 0; i < 5; ++i)
            piece.Add(
                Finish::Paint, mesh::Box(Vector3(0.02f, 0.3f, 0.1f)), Rgb(200, 204, 210),
                mesh::Placement(c + Vector3(-0.17f, 0.0f, 0.0f), Vector3(72.0f * static_cast<float>(i), 0.0f, 0.0f)) *
                    mesh::Placement(Vector3(0.0f, 0.16f, 0.0f), Vector3(0.0f, 20.0f, 0.0f)));
        piece.Cylinder(c + Vector3(-0.2f, 0.0f, 0.0f), 0.07f, 0.06f, kDarkSteel, 12, Vector3(0.0f, 0.0f, 90.0f));
        for (int i = -3; i <= 3; ++i)
            piece.Box(c + Vector3(-0.19f, 0.1f * static_cast<float>(i), 0.0f), Vector3(0.01f, 0.01f, 0.76f),
                      Rgb(90, 92, 96));
        // Adding h - c.y to the centre ends the duct exactly at the ceiling, wherever the fan
        // hangs.
        const Vector3 duct[] = {c + Vector3(0.0f, 0.45f, 0.0f), c + Vector3(0.0f, h - c.y, 0.0f)};
        piece.Add(Finish::Paint, mesh::Tube(duct, 0.18f, {.sides = 12}), Rgb(170, 172, 172));
        return;
    }
    // Ducts under the ceiling with grilles, feeding two exhaust hose reels.
    const Color duct = Rgb(196, 200, 204);
    piece.Box(Vector3(hx - 0.6f, h - 0.35f, 0.0f), Vector3(0.5f, 0.36f, 2.0f * hz - 0.4f), duct);
    // The duct's underside is at h - 0.53; the grille and then its slats each hang a little lower,
    // so neither is buried in the duct.
    for (float z : {-hz * 0.5f, 0.0f, hz * 0.5f}) {
        piece.Box(Vector3(hx - 0.6f, h - 0.535f, z), Vector3(0.38f, 0.012f, 0.5f), Rgb(60, 64, 70));
        for (int i = -2; i <= 2; ++i)
            piece.Box(Vector3(hx - 0.6f + 0.07f * static_cast<float>(i), h - 0.545f, z), Vector3(0.012f, 0.01f, 0.48f),
                      Rgb(150, 154, 160));
    }
    // Runs from x = 0 to hx - 0.6, the centre line of the main duct, so the two join without a
    // gap.
    piece.Box(Vector3(hx * 0.5f - 0.3f, h - 0.3f, 3.4f), Vector3(hx - 0.6f, 0.3f, 0.4f), duct);
    for (float x : {0.4f, 1.6f}) {
        // The reel's top at h - 0.4 reaches 0.05 into the cross duct, whose underside is at h -
        // 0.45, so it looks fixed to it.
        piece.Cylinder(Vector3(x, h - 0.6f, 3.4f), 0.2f, 0.16f, Rgb(230, 180, 30), 16, Vector3(0.0f, 0.0f, 90.0f));
        const Vector3 hose[] = {{x, h - 0.65f, 3.4f}, {x, 1.4f, 3.45f}, {x + 0.1f, 0.6f, 3.5f}};
        piece.Add(Finish::Paint, mesh::Tube(mesh::CatmullRom(hose, 3), 0.05f, {.sides = 10}), Rgb(36, 36, 38));
        piece.Cylinder(Vector3(x + 0.1f, 0.45f, 3.5f), 0.07f, 0.16f, Rgb(200, 40, 30), 12);
    }
}

void AddDetails(Piece& piece, const Hall& hall) {
    const float hx = hall.halfX, hz = hall.halfZ;
    const MeshData drum = Drum();
    const Color drums[] = {Rgb(28, 80, 150), Rgb(190, 40, 30), Rgb(40, 120, 60)};
    // Tyre stacks by the door and oil drums in the corner beside it.
    TyreStack(piece, Vector3(hx - 0.6f, 0.0f, hz - 0.9f), 5);
    TyreStack(piece, Vector3(hx - 1.35f, 0.0f, hz - 0.7f), 3);
    // Three drums in hall 1, four in hall 2, set out two to a row. The 0.62 spacing just clears
    // their widest diameter of 0.61.
    for (int i = 0; i < 2 + hall.number; ++i)
        piece.Add(Finish::Paint, drum, drums[i % 3],
                  mesh::Placement(Vector3(hx - 0.45f - 0.62f * static_cast<float>(i % 2), 0.0f,
                                          hz - 2.1f - 0.62f * static_cast<float>(i / 2))));
    // Posters on the left and back walls.
    Poster(piece, Vector3(hx - 0.012f, 1.3f, 1.6f), Vector3(0.0f, 0.0f, -1.0f), 0);
    Poster(piece, Vector3(hx - 0.012f, 1.3f, 0.6f), Vector3(0.0f, 0.0f, -1.0f), 1);
    // On the opposite wall, at -x, so along is reversed to keep the picture facing the room.
    Poster(piece, Vector3(-hx + 0.012f, 1.4f, -hz + 0.6f), Vector3(0.0f, 0.0f, 1.0f), 2);
    Poster(piece, Vector3(-1.6f, 1.5f, -hz + 0.012f), Vector3(-1.0f, 0.0f, 0.0f), 3);
    // A trolley jack by the bay.
    Jack(piece, Vector3(2.1f, 0.0f, 1.6f), -30.0f);
    if (hall.number == 2) {
        TyreStack(piece, Vector3(-hx + 0.7f, 0.0f, hz - 0.8f), 6);
        TyreStack(piece, Vector3(-hx + 1.45f, 0.0f, hz - 0.7f), 4);
        Poster(piece, Vector3(hx - 0.012f, 1.3f, -3.4f), Vector3(0.0f, 0.0f, -1.0f), 3);
        Jack(piece, Vector3(-2.3f, 0.0f, -2.4f), 150.0f);
        // A clock over the door.
        piece.Cylinder(Vector3(0.0f, hall.doorHeight + 0.55f, hz - 0.03f), 0.2f, 0.03f, Rgb(240, 240, 236), 20,
                       Vector3(90.0f, 0.0f, 0.0f));
        // Both hands lie at hz - 0.05, in front of the clock face at hz - 0.03. They start just
        // past the centre, at 0.55 above the door, and reach up and towards +x.
        piece.Box(Vector3(0.0f, hall.doorHeight + 0.6f, hz - 0.05f), Vector3(0.015f, 0.12f, 0.01f), kRubber);
        piece.Box(Vector3(0.04f, hall.doorHeight + 0.55f, hz - 0.05f), Vector3(0.09f, 0.015f, 0.01f), kRubber);
    }
}

}  // namespace content::workshop
