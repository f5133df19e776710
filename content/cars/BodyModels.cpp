// The body's part models of every car: the shell with its openings, the
// bonnet, boot lid, bumpers, grille, doors, glass, lamps and the interior,
// each cut from the model's body surfaces and placed in its marker's frame.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <span>

#include "content/cars/BodyPlan.h"
#include "content/cars/BodyShape.h"
#include "content/cars/Materials.h"
#include "content/cars/Parts.h"
#include "content/mesh/MeshKit.h"
#include "engine/resources/Resources.h"

namespace content::cars {

using namespace content::mesh;
using engine::math::kPi;

namespace {

// Section angles t and p are in radians; this turns the few limits written in degrees, such as the
// six degrees above the sill in InDoor, into the same unit.
constexpr float kDeg = kPi / 180.0f;
constexpr float kPillar = 0.04f;  // half the B pillar's width

struct Look {
    std::string name;
    MeshData shape;
    Finish finish = Finish::Paint;
    std::shared_ptr<engine::Material> material;  // overrides the finish (glass)
};

// One part as MakePiece puts it together: the looks are drawn, the collisions are the hulls a tap
// hits. Both are stored in the part's own marker frame, because Add and Collide convert them on
// the way in.
struct PieceModel {
    std::vector<Look> looks;
    std::vector<std::pair<std::string, MeshData>> collisions;
};

// Everything of one model's body, built together the first time any piece
// is loaded (the pieces share the surfaces), in the car frame.
class BodyModels {
public:
    // Build runs in the constructor's body, so the members, mPieces among them, are ready by then.
    // The proportions and the plan are held by reference and have to outlive this object.
    explicit BodyModels(CarState model) : mProportions(Proportions(model)), mShape(mProportions), mPlan(PlanOf(model)) {
        Build();
    }

    // Null means that no step stored anything under the key, as for a boot lid whose cells come
    // out empty. The pointer leads into mPieces and dies with this object when ReleaseBodyModels
    // clears the slot.
    const PieceModel* Find(const std::string& key) const {
        const auto it = mPieces.find(key);
        return it != mPieces.end() ? &it->second : nullptr;
    }

private:
    // Declared before mShape on purpose: members are initialised in this order, and mShape is
    // built from the proportions.
    const CarProportions& mProportions;
    BodyShape mShape;
    const BodyPlan& mPlan;
    std::map<std::string, PieceModel> mPieces;

    // Tells whether a point of the lower body, z along the car and t round its section, belongs to
    // a door. BuildShell leaves these cells out and BuildDoors takes them by the same test, so
    // changing a limit here moves the opening and the door together.
    bool InDoor(float z, float t, int door) const {
        const CarProportions& s = mProportions;
        const int side = mShape.SideOf(t);
        if (side == 0 || mShape.InArch(z, t)) return false;
        // Odd doors are on the +x side and even ones on the other: door 3 needs side 1, door 4
        // needs side -1.
        if (side != (door % 2 == 1 ? 1 : -1)) return false;
        // Below the sill the floor is the body's.
        const float u = side > 0 ? t : kPi - t;
        // The right side is first mirrored onto the left, then an angle past half a turn is
        // wrapped to a negative one. So 350 degrees on the left and 190 on the right both become
        // -10, and a single sill limit serves both sides.
        const float a = u > kPi ? u - 2.0f * kPi : u;
        if (a < mShape.sill + 6.0f * kDeg) return false;
        // Two doors a side leave the B pillar standing between them.
        const bool front = door <= 2;
        // Doors 1 and 2 start at doorFront, doors 3 and 4 behind the pillar. With the split at
        // 0.30 the front door ends at 0.26 and the rear one starts at 0.34, which leaves 8 cm of
        // shell between them.
        const float from = front ? s.doorFront : s.doorSplit + kPillar;
        // With one door a side there is no split to stop at, so the door runs through to doorRear,
        // just as a rear door does.
        const float to = s.doorsPerSide == 1 || !front ? s.doorRear : s.doorSplit - kPillar;
        return z > from && z < to;
    }
    // Doors count from 1 to s_doors(): a car with one door a side has doors 1 and 2, both of them
    // front doors to InDoor.
    bool InAnyDoor(float z, float t) const {
        for (int d = 1; d <= s_doors(); ++d)
            if (InDoor(z, t, d)) return true;
        return false;
    }
    int s_doors() const { return mProportions.doorsPerSide * 2; }
    // z grows from the nose to the tail. The margins, 15 cm behind the nose and 3 cm before the
    // windscreen, stay with the shell as a rim round the opening. BuildShell negates this same
    // test, so a cell goes either to the shell or to the bonnet.
    bool InBonnet(float z, float t) const {
        return mShape.IsTop(t) && z > mProportions.NoseZ() + 0.15f && z < mProportions.windscreenBase - 0.03f;
    }
    // The counterpart of InBonnet at the tail. When the rear window's base comes within 15 cm of
    // the tail no z can pass, and BuildPanels then meets an empty boot.
    bool InBoot(float z, float t) const {
        return mShape.IsTop(t) && z > mProportions.rearWindowBase + 0.03f && z < mProportions.TailZ() - 0.12f;
    }
    // The top of the lower body beneath the glasshouse. The shell leaves it out and no panel is
    // cut from it, so the cabin stays open to the roof.
    bool InCabinTop(float z, float t) const {
        return mShape.IsTop(t) && z > mProportions.windscreenBase && z < mProportions.rearWindowBase;
    }
    // Picks the kind of window by the last word of its key: SzybaP lies between the windscreen's
    // base and the roof's front, SzybaT between the roof's rear and the rear window's base, and
    // other words mean a side window. A key without an underscore is taken whole, since npos + 1
    // wraps to 0.
    bool InWindow(float z, float p, const BodyPiece& w) const {
        const std::string word = w.key.substr(w.key.rfind('_') + 1);
        if (word == "SzybaP")
            return p > kScreenEdge && p < kPi - kScreenEdge && z > mProportions.windscreenBase + 0.02f &&
                   z < mProportions.roofFront - 0.02f;
        if (word == "SzybaT")
            return p > kScreenEdge && p < kPi - kScreenEdge && z > mProportions.roofRear + 0.02f &&
                   z < mProportions.rearWindowBase - 0.02f;
        // p runs from 0 on the left over the roof to pi on the right, so the middle of the roof
        // parts the sides. Folding the right half back by pi - p lets both sides share the same
        // low and top limits.
        const bool left = p < kPi * 0.5f;
        if (left != (w.side > 0)) return false;
        const float q = left ? p : kPi - p;
        return q > kSideGlassLow && q < kSideGlassTop && z > w.cut.zFront && z < w.cut.zRear;
    }

    // Frame gives the marker's placement in the car, so its inverse carries car coordinates into
    // the marker's own frame.
    Matrix4x4 ToPiece(const BodyPiece& piece) const { return glm::inverse(mPlan.Frame(piece)); }

    // Creates the entry on first use, so a piece appears in mPieces once something has been added
    // to it, look or hull, in either order.
    PieceModel& Piece(const BodyPiece& piece) { return mPieces[piece.key]; }

    // Expects the shape in the car frame and changes its own copy. Callers move their mesh in, so
    // a hull, bounds or an occluder taken from that mesh must be worked out before this call.
    void Add(const BodyPiece& piece, std::string name, MeshData shape, Finish finish,
             std::shared_ptr<engine::Material> material = nullptr) {
        Transform(shape, ToPiece(piece));
        Piece(piece).looks.push_back({std::move(name), std::move(shape), finish, std::move(material)});
    }
    // The same change of frame as in Add, so a hull made from a finished look stays lined up with
    // it.
    void Collide(const BodyPiece& piece, std::string name, MeshData hull) {
        Transform(hull, ToPiece(piece));
        Piece(piece).collisions.emplace_back(std::move(name), std::move(hull));
    }

    // An open surface made a panel: normals, then occlusion baked on the
    // outer skin alone (the inner copy takes its colours), then the shell.
    static MeshData Finish3(MeshData surface, float thickness, float crease = 32.0f,
                            const OcclusionOptions* occlusion = nullptr,
                            std::span<const MeshData* const> occluders = {}) {
        CreaseNormals(surface, crease);
        if (occlusion != nullptr) BakeOcclusion(surface, *occlusion, occluders);
        return Shell(surface, thickness, 55.0f);
    }

    void Build();
    void BuildShell(const BodyPiece& piece);
    void BuildPanels();
    void BuildGlass();
    float CornerSweep(float x, bool front) const;
    void BendRound(MeshData& mesh, bool front) const;
    void BuildLamps();
    void BuildBumpersAndGrille();
    void BuildInterior(const BodyPiece& piece);
    void BuildShadow(const BodyPiece& piece);
    void BuildDoors();
};

// No step reads what another has stored; each picks its kinds of piece from the plan and cuts them
// from mShape. A plan without a certain kind simply yields nothing for it.
void BodyModels::Build() {
    for (const BodyPiece& p : mPlan.pieces)
        if (p.kind == PieceKind::Shell) BuildShell(p);
    BuildPanels();
    BuildDoors();
    BuildGlass();
    BuildLamps();
    BuildBumpersAndGrille();
    for (const BodyPiece& p : mPlan.pieces) {
        if (p.kind == PieceKind::Interior) BuildInterior(p);
        if (p.kind == PieceKind::Shadow) BuildShadow(p);
    }
}

// The car on the floor: a soft dark pool under its plan, fading out a
// hand beyond it, darker where each tyre stands. Black, its alpha in the
// vertices; cells that stay clear are left out, so it costs few pixels.
void BodyModels::BuildShadow(const BodyPiece& piece) {
    const CarProportions& s = mProportions;
    const float margin = 0.42f;
    const float halfX = s.width * 0.5f + margin, z0 = s.NoseZ() - margin, z1 = s.TailZ() + margin;
    constexpr int kAcross = 10, kAlong = 16;
    // Strength of the shadow at a floor point. Up to 12 cm inside the rounded outline it is a flat
    // 0.5, then it falls evenly to 0 at 38 cm outside: at 13 cm outside, 0.5 * (1 - 0.25 / 0.5)
    // gives 0.25.
    const auto alpha = [&](float x, float z) {
        // Distance outside the plan's rounded rectangle (negative inside).
        const float rx = s.width * 0.5f - 0.12f, rz = s.length * 0.5f - 0.25f, round = 0.3f;
        const float cz = (s.NoseZ() + s.TailZ()) * 0.5f;
        const float dx = std::max(std::fabs(x) - rx, 0.0f), dz = std::max(std::fabs(z - cz) - rz, 0.0f);
        // The distance is measured to a smaller inner box and the corner radius taken off, which
        // is what rounds the corners. Deep inside it stays at -0.3, which does no harm because the
        // strength is already flat there.
        const float outside = std::sqrt(dx * dx + dz * dz) - round;
        float a = 0.5f * std::clamp(1.0f - (outside + 0.12f) / 0.5f, 0.0f, 1.0f);
        // The tyres' contact patches.
        for (float az : {s.FrontAxleZ(), s.RearAxleZ()})
            for (float side : {1.0f, -1.0f}) {
                // The front axle must lie at negative z and the rear one not, for this sign picks
                // the track that places the tyres.
                const float tx = side * (az < 0.0f ? s.trackFront : s.trackRear) * 0.5f;
                const float d = std::hypot((x - tx) / 0.16f, (z - az) / 0.3f);
                // A bell-shaped spot, longer along the car than across. It adds 0.35 at the tyre's
                // centre and about 0.13 at 16 cm to the side.
                a += 0.35f * std::exp(-d * d);
            }
        // The pool and a tyre spot together could reach 0.85, so the sum is capped at 0.8.
        return std::min(a, 0.8f);
    };
    MeshData pool;
    // Runs parallel to pool.positions: entry k is the strength at vertex k. The two must grow
    // together, as the last loop copies them across by index.
    std::vector<float> alphas;
    for (int i = 0; i <= kAlong; ++i)
        for (int j = 0; j <= kAcross; ++j) {
            const float z = z0 + (z1 - z0) * static_cast<float>(i) / kAlong;
            const float x = -halfX + 2.0f * halfX * static_cast<float>(j) / kAcross;
            // Lifted 1.2 cm so that the pool does not share a plane with the floor at height 0,
            // which would flicker.
            pool.AddVertex({x, 0.012f, z});
            alphas.push_back(alpha(x, z));
        }
    // Vertices are stored row by row, 11 to a row (kAcross + 1), so at(2, 3) is 2 * 11 + 3 = 25.
    const auto at = [](int i, int j) { return static_cast<std::uint32_t>(i * (kAcross + 1) + j); };
    for (int i = 0; i < kAlong; ++i)
        for (int j = 0; j < kAcross; ++j) {
            const float most =
                std::max({alphas[at(i, j)], alphas[at(i + 1, j)], alphas[at(i + 1, j + 1)], alphas[at(i, j + 1)]});
            // A cell is dropped when its strongest corner is nearly clear; one visible corner is
            // enough to keep it. The vertices stay in the mesh either way, so the indices from
            // at() hold.
            if (most < 0.01f) continue;
            // Facing up.
            pool.AddQuad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
        }
    for (std::size_t k = 0; k < pool.positions.size(); ++k) {
        pool.normals[k] = Vector3(0.0f, 1.0f, 0.0f);
        pool.colors[k] = Color(0.0f, 0.0f, 0.0f, alphas[k]);
    }
    Add(piece, "Cien", std::move(pool), Finish::Shadow);
}

// Builds the fixed body from two surfaces, the lower body and the glasshouse. The cell tests share
// them out between paint, trim, quarter lights and floor, and leave gaps where the doors, lids and
// windows get their own pieces.
void BodyModels::BuildShell(const BodyPiece& piece) {
    const CarProportions& s = mProportions;
    // The painted skin: everything but the openings and the floor.
    MeshData skin = mShape.lower.Cells([&](float z, float t) {
        return !mShape.IsBottom(t) && !mShape.InArch(z, t) && !InAnyDoor(z, t) && !InBonnet(z, t) && !InBoot(z, t) &&
               !InCabinTop(z, t);
    });
    // Fixed glass behind the last door (a hatch's or a coupe's quarter light).
    auto quarterCell = [&](float z, float p) {
        // An open car has no quarter light, nor has one whose quarterRear does not lie behind
        // quarterFront; the mesh of quarters is then empty and is skipped further down.
        if (s.openTop || s.quarterRear <= s.quarterFront) return false;
        const float q = p < kPi * 0.5f ? p : kPi - p;
        return q > kSideGlassLow && q < kSideGlassTop && z > s.quarterFront && z < s.quarterRear;
    };
    auto glassCell = [&](float z, float p) {
        // What is left of the glasshouse once the panes are taken out: the roof, its pillars and
        // the window frames. The quarter light goes first because it is no Window piece in the
        // plan, and the loop below would not find it.
        if (quarterCell(z, p)) return false;
        // An open car keeps a windscreen frame alone: the cells up to the roof's front edge that
        // lie outside the screen's own range of p.
        if (s.openTop)
            return p > 0.45f && p < kPi - 0.45f && z < s.roofFront + 0.001f &&
                   !(p > kScreenEdge && p < kPi - kScreenEdge);
        for (const BodyPiece& w : mPlan.pieces)
            if (w.kind == PieceKind::Window && InWindow(z, p, w)) return false;
        return true;
    };
    // Black seals under the side glass and black pillars between door
    // windows, as on most cars; they also tell the doors' glass apart.
    auto trimCell = [&](float z, float p) {
        // Starts from glassCell, so trim can never cover a pane. Open cars get none.
        if (s.openTop || !glassCell(z, p)) return false;
        const float q = p < kPi * 0.5f ? p : kPi - p;
        if (q > kSideGlassTop) return false;
        const int side = p < kPi * 0.5f ? 1 : -1;
        for (const BodyPiece& w : mPlan.pieces) {
            // Windows that belong to no door are passed over, and so are those of the other side;
            // the seal below runs along the door windows.
            if (w.kind != PieceKind::Window || w.side != side || w.door.empty()) continue;
            if (q < kSideGlassLow && z > w.cut.zFront && z < w.cut.zRear) return true;  // seal under the glass
        }
        // The black band reaches 6 cm to either side of the split, over the height of the side
        // glass, on cars with two doors a side.
        return s.doorsPerSide == 2 && q > kSideGlassLow && z > s.doorSplit - 0.06f &&
               z < s.doorSplit + 0.06f;  // B pillar
    };
    // The trim cells are subtracted here and collected on the next line. Without the subtraction
    // paint and trim would lie on the same surface.
    MeshData glasshouse = mShape.glass.Cells([&](float z, float p) { return glassCell(z, p) && !trimCell(z, p); });
    MeshData trims = mShape.glass.Cells(trimCell);
    MeshData quarters = mShape.glass.Cells(quarterCell);
    if (!quarters.Empty()) {
        CreaseNormals(quarters, 60.0f);
        // Moves the glass 4 mm out along its normals, as BuildGlass does for the other panes. The
        // normals must therefore be made first.
        for (std::size_t i = 0; i < quarters.positions.size(); ++i)
            quarters.positions[i] += quarters.normals[i] * 0.004f;
    }
    MeshData floor = mShape.lower.Cells([&](float z, float t) { return mShape.IsBottom(t) && !mShape.InArch(z, t); });
    // The ends of the tub: a panel behind the grille and one behind the rear bumper.
    auto endCap = [&](float z, bool front) {
        // Closes one end with a fan of triangles from the average of the section's points to its
        // rim; the modulo joins the last point back to the first.
        MeshData cap;
        std::vector<Vector3> ring;
        for (float t : mShape.lower.around) ring.push_back(mShape.Lower(z, t));
        Vector3 centre(0.0f);
        for (const auto& p : ring) centre += p;
        centre /= static_cast<float>(ring.size());
        const std::uint32_t c = cap.AddVertex(centre);
        for (const auto& p : ring) cap.AddVertex(p);
        const auto n = static_cast<std::uint32_t>(ring.size());
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint32_t a = 1 + i, b = 1 + (i + 1) % n;
            const Vector3 fn = glm::cross(cap.positions[a] - centre, cap.positions[b] - centre);
            // Turns each triangle to face out of the car: the nose cap needs a normal towards -z,
            // the tail cap one towards +z. A triangle whose cross product points to -z keeps its
            // order at the nose and is reversed at the tail.
            if ((fn.z < 0.0f) == front)
                cap.AddTriangle(c, a, b);
            else
                cap.AddTriangle(c, b, a);
        }
        return cap;
    };
    // The caps join the skin before it is finished, so they get the same thickness and occlusion
    // as the paint.
    Append(skin, endCap(s.NoseZ(), true));
    Append(skin, endCap(s.TailZ(), false));
    MeshData under = Finish3(floor, 0.02f);

    // Wheel-well liners: a dark half drum over each wheel and a wall inside it.
    MeshData liners;
    for (float axle : {s.FrontAxleZ(), s.RearAxleZ()})
        for (float side : {1.0f, -1.0f}) {
            std::vector<std::vector<Vector3>> rows;
            // One centimetre less than the arch, so the liner stays inside the opening. The arc is
            // centred at wheel height and runs from 6 to 174 degrees in eleven points.
            const float r = s.archRadius - 0.01f;
            for (float x : {mShape.innerX - 0.02f, mShape.innerX + 0.16f}) {
                std::vector<Vector3> row;
                for (int k = 0; k <= 10; ++k) {
                    const float a = (6.0f + 168.0f * static_cast<float>(k) / 10.0f) * kDeg;
                    row.emplace_back(side * x, s.wheelRadius + std::sin(a) * r, axle + std::cos(a) * r);
                }
                rows.push_back(row);
            }
            MeshData drum = Loft(rows, {.closedSections = false});
            FlipFaces(drum);
            Append(liners, Finish3(drum, 0.01f, 40.0f));
        }

    // Occlusion: sills and arches darken, and so do the seams against the glasshouse.
    const OcclusionOptions skinShade{.rays = 8, .distance = 0.22f, .strength = 0.45f, .floorHeight = 0.0f};
    const OcclusionOptions houseShade{.rays = 6, .distance = 0.18f, .strength = 0.35f};
    // A copy with normals, to serve as an occluder for the skin. The glasshouse itself stays an
    // open surface, since Finish3 makes its normals and thickness later.
    MeshData glassSurface = glasshouse;
    CreaseNormals(glassSurface, 28.0f);
    const std::array<const MeshData*, 2> others{&glassSurface, &liners};
    MeshData paint = Finish3(skin, 0.018f, 32.0f, &skinShade, others);
    // Holds a pointer to paint, so the house must be baked before paint is moved into Add below.
    const std::array<const MeshData*, 1> body{&paint};
    MeshData house = Finish3(glasshouse, 0.02f, 28.0f, &houseShade, body);
    // A car without trim skips the finishing and passes an empty mesh on; the look is still added
    // under its name.
    MeshData seals = trims.Empty() ? MeshData{} : Finish3(trims, 0.021f, 28.0f);
    Add(piece, "Karoseria", std::move(paint), Finish::Paint);
    Add(piece, "KaroseriaDach", std::move(house), Finish::Paint);
    Add(piece, "Podwozie", std::move(under), Finish::Underbody);
    Add(piece, "Nadkola_Plastik", std::move(liners), Finish::PlasticBlack);
    Add(piece, "Uszczelki_Plastik", std::move(seals), Finish::PlasticBlack);
    // Goes straight to Shell because its normals were made above. The glass material passed here
    // takes the place of the lens finish.
    if (!quarters.Empty())
        Add(piece, "SzybaBoczna", Shell(quarters, 0.006f, 60.0f), Finish::LensClear, WindowGlass(s.model, false));

    // Tap targets of the body: the roof, the wings and quarters, the ends
    // between the lamps; the bonnet, doors, glass, lamps, the cabin and the
    // underside each keep their own.
    MeshData hull;
    const float w = s.width * 0.5f;
    // An open car has no roof to tap. Elsewhere the box is at least 10 cm long, even when the
    // roof's front and rear edges nearly meet.
    if (!s.openTop)
        Append(hull, HullBox({0, s.roofHeight - 0.03f, (s.roofFront + s.roofRear) * 0.5f},
                             {w * 1.6f, 0.06f, std::max(0.1f, s.roofRear - s.roofFront)}));
    // The wing boxes reach from 2 cm under the bonnet's height down to 5 cm below the top of the
    // wheel arch, so most of the wheel opening is left free.
    const float wingTop = s.bonnetHeight - 0.02f, wingBottom = s.wheelRadius + s.archRadius - 0.05f;
    const float front0 = s.NoseZ() + 0.25f, front1 = s.doorFront - 0.01f;
    const float rear0 = s.doorRear + 0.01f, rear1 = s.TailZ() - 0.2f;
    for (float side : {1.0f, -1.0f}) {
        Append(hull, HullBox({side * (w - 0.08f), (wingTop + wingBottom) * 0.5f, (front0 + front1) * 0.5f},
                             {0.16f, wingTop - wingBottom, front1 - front0}));
        const float quarterTop = s.openTop ? s.tailHeight : s.beltHeight;
        Append(hull, HullBox({side * (w - 0.08f), (quarterTop + wingBottom) * 0.5f, (rear0 + rear1) * 0.5f},
                             {0.16f, quarterTop - wingBottom, rear1 - rear0}));
    }
    // The tail box's half width is the smaller of two lamp limits, which keeps it clear of the
    // tail lamps. With headlight.x at 0.60 and tailLight.x at 0.55 they are 0.38 and 0.35, so the
    // box is 0.70 wide.
    const float lampGap = s.headlight.x - 0.22f;
    Append(hull, HullBox({0, (s.rideHeight + s.tailHeight) * 0.5f + 0.05f, s.TailZ() - 0.1f},
                         {2.0f * std::min(lampGap, s.tailLight.x - 0.2f), s.tailHeight - s.rideHeight - 0.1f, 0.2f}));
    Collide(piece, "Kolizja_Karoseria", std::move(hull));
    // A flat plate, 4 cm thick, from 10 cm ahead of the front axle to 10 cm behind the rear one
    // and no wider than the space between the wheel wells.
    const float under0 = s.FrontAxleZ() - 0.1f, under1 = s.RearAxleZ() + 0.1f;
    Collide(
        piece, "Kolizja_Podwozie",
        HullBox({0, s.rideHeight - 0.01f, (under0 + under1) * 0.5f}, {2.0f * mShape.innerX, 0.04f, under1 - under0}));
}

void BodyModels::BuildPanels() {
    for (const BodyPiece& p : mPlan.pieces) {
        if (p.kind == PieceKind::Bonnet) {
            const OcclusionOptions shade{.rays = 6, .distance = 0.1f, .strength = 0.3f};
            MeshData bonnet =
                Finish3(mShape.lower.Cells([&](float z, float t) { return InBonnet(z, t); }), 0.015f, 32.0f, &shade);
            // Taken while the bonnet is still here and in the car frame; the next line moves the
            // mesh away. Collide then applies the same conversion to the hull.
            MeshData hull = HullOf(bonnet, 26);
            Add(p, "Karoseria", std::move(bonnet), Finish::Paint);
            Collide(p, "Kolizja_Silnik", std::move(hull));
        } else if (p.kind == PieceKind::Boot) {
            MeshData boot = mShape.lower.Cells([&](float z, float t) { return InBoot(z, t); });
            // Some cars have no lid surface of their own. Nothing is stored for the piece then,
            // and MakePiece returns a bare object for its key.
            if (boot.Empty()) continue;
            boot = Finish3(std::move(boot), 0.015f);
            Add(p, "Karoseria", std::move(boot), Finish::Paint);
            // The maker's badge on the lid.
            const float z = mProportions.TailZ() - 0.2f;
            // The disc is made upright and turned 90 degrees about x to lie flat, 4 mm above the
            // body's top line and 20 cm ahead of the tail.
            MeshData badge = Transformed(Extrude(Circle(0.035f, 16), 0.008f, {.bevel = 0.002f}),
                                         Placement({0, mShape.Top(z) + 0.004f, z}, {90, 0, 0}));
            Add(p, "Chrom_Znaczek", std::move(badge), Finish::Chrome);
        }
    }
}

// Cuts each door's skin from the lower body, then places the card, handle and mirror from the
// skin's bounds and from points on the body, so they follow the car's proportions.
void BodyModels::BuildDoors() {
    const CarProportions& s = mProportions;
    for (const BodyPiece& p : mPlan.pieces) {
        if (p.kind != PieceKind::Door) continue;
        const int door = p.index;
        MeshData outer = mShape.lower.Cells([&](float z, float t) { return InDoor(z, t, door); });
        const OcclusionOptions shade{.rays = 6, .distance = 0.08f, .strength = 0.3f, .floorHeight = 0.0f};
        outer = Finish3(std::move(outer), 0.03f, 32.0f, &shade);
        // The hull and the bounds both come from the finished skin in the car frame, and must be
        // taken before Add receives it.
        MeshData hull = HullOf(outer, 26);
        const engine::Bounds b = BoundsOf(outer);
        // Inside: a trim card with an armrest; outside a handle, and a mirror on a front door.
        const float side = static_cast<float>(p.side);
        // Works with the distance from the car's middle and puts the side back at the end. A door
        // centred at 0.80 with a half depth of 0.10 gives 0.80 - 0.02 - 0.03 = 0.75 on its own
        // side. The card and the armrest then step inwards from there, by 3 and 7 cm.
        const float cardX = side * (std::fabs(b.center.x) - b.extents.x * 0.2f - 0.03f);
        MeshData card = Box({0.03f, b.Size().y * 0.72f, b.Size().z * 0.9f});
        Transform(card, Placement({cardX - side * 0.03f, b.center.y + b.extents.y * 0.12f, b.center.z}));
        MeshData rest = Box({0.07f, 0.05f, b.Size().z * 0.45f});
        Transform(rest, Placement({cardX - side * 0.07f, b.center.y + b.extents.y * 0.05f, b.center.z + 0.05f}));
        Append(card, rest);
        // Behind the door's centre by 55 percent of its half length, so the handle sits towards
        // the rear edge.
        const float handleZ = b.center.z + b.extents.z * 0.55f;
        const float handleY = s.beltHeight - 0.09f;
        // Only the x of this point is used, to set the handle on the skin; its height comes from
        // the belt line. The angle is 0.5 on the left and its mirror image, pi - 0.5, on the
        // right.
        const Vector3 skin = mShape.Lower(handleZ, side > 0 ? 0.5f : kPi - 0.5f, false);
        // A pull handle: a rounded slot's outline drawn out across the door.
        MeshData handle = Extrude(RoundedRect(0.16f, 0.028f, 0.012f, 2), 0.03f);
        Transform(handle, Placement({skin.x + side * 0.004f, handleY, handleZ}, {0, 90, 0}));
        Add(p, "Karoseria", std::move(outer), Finish::Paint);
        Add(p, "Wnetrze_Plastik", std::move(card), Finish::Interior);
        Add(p, "Chrom_Klamka", std::move(handle), Finish::Chrome);
        // Doors 1 and 2 are the front pair, so a rear door gets no mirror.
        if (door <= 2) {
            const float mz = s.windscreenBase + 0.12f;
            const Vector3 foot = mShape.Lower(mz, side > 0 ? mShape.shoulder : kPi - mShape.shoulder, false);
            const float my = foot.y + 0.07f;
            MeshData mirror = RoundedBox({0.19f, 0.11f, 0.09f}, 0.035f, 2);
            Transform(mirror, Placement({foot.x + side * 0.12f, my, mz + 0.02f}, {0, side * 12.0f, 0}));
            MeshData stalk = Box({0.12f, 0.04f, 0.05f});
            Transform(stalk, Placement({foot.x + side * 0.03f, my - 0.02f, mz + 0.02f}));
            Append(mirror, stalk);
            // The housing is 9 cm deep, so its rear face lies 4.5 cm behind its centre, at mz +
            // 0.065. The 4 mm glass centred at mz + 0.067 starts right there. Both turn by the
            // same 12 degrees, mirrored by side.
            MeshData glassFace = Box({0.15f, 0.075f, 0.004f});
            Transform(glassFace, Placement({foot.x + side * 0.125f, my, mz + 0.067f}, {0, side * 12.0f, 0}));
            Add(p, "KaroseriaLusterko", std::move(mirror), Finish::Paint);
            Add(p, "Chrom_Lusterko", std::move(glassFace), Finish::Chrome);
        }
        Collide(p, "Kolizja_Drzwi", std::move(hull));
    }
}

void BodyModels::BuildGlass() {
    for (const BodyPiece& w : mPlan.pieces) {
        if (w.kind != PieceKind::Window) continue;
        MeshData pane = mShape.glass.Cells([&](float z, float p) { return InWindow(z, p, w); });
        // A window that catches no cells gets neither a look nor a hull.
        if (pane.Empty()) continue;
        CreaseNormals(pane, 60.0f);
        // A hair proud of the opening so its rim hides the cut.
        for (std::size_t i = 0; i < pane.positions.size(); ++i) pane.positions[i] += pane.normals[i] * 0.004f;
        pane = Shell(pane, 0.006f, 60.0f);
        MeshData hull = HullOf(pane, 20);
        // LensClear is just the fallback here: MakePiece prefers the glass material whenever there
        // is one.
        Add(w, "Szyba", std::move(pane), Finish::LensClear, WindowGlass(mProportions.model, false));
        Collide(w, "Kolizja_Szyba", std::move(hull));
    }
}

// A lamp unit's outline, centred, its outer end towards +x on the left of
// the car (`side` mirrors it for the right), wound one way for the extrude.
std::vector<engine::Vector2> LampOutline(LampShape shape, float w, float h, float side) {
    std::vector<engine::Vector2> out;
    switch (shape) {
        case LampShape::Oblong:
        case LampShape::Upright:
            out = RoundedRect(w, h, std::min(w, h) * 0.22f, 3);
            break;
        case LampShape::TwinRound:
            out = RoundedRect(w, h, h * 0.49f, 5);
            break;
        case LampShape::Oval:
            out = Superellipse(w * 0.5f, h * 0.5f, 2.2f, 20);
            break;
        // With w 0.4 and h 0.1 the inner end spans -0.05 to 0.03 and the outer end -0.01 to 0.05,
        // so the lamp shrinks from 8 to 6 cm and rises outwards.
        case LampShape::Slim:
            // Higher and narrower at the outer end: swept back along the wing.
            out = {{-w * 0.5f, -h * 0.5f}, {w * 0.5f, -h * 0.1f}, {w * 0.5f, h * 0.5f}, {-w * 0.5f, h * 0.3f}};
            break;
        case LampShape::Wedge:
            // The inner end points down towards the grille.
            out = {{-w * 0.5f, -h * 0.75f}, {w * 0.5f, -h * 0.35f}, {w * 0.5f, h * 0.5f}, {-w * 0.42f, h * 0.5f}};
            break;
    }
    // Mirroring x alone would turn the outline's winding round and the extruded faces with it;
    // reversing the order of the points restores it.
    if (side < 0.0f) {
        for (auto& q : out) q.x = -q.x;
        std::reverse(out.begin(), out.end());
    }
    return out;
}

// How far behind the end's face the skin stands at x (the corners sweep
// round): a lamp bent by it wraps the corner instead of standing off it.
float BodyModels::CornerSweep(float x, bool front) const {
    const CarProportions& s = mProportions;
    const float end = front ? s.NoseZ() : s.TailZ();
    const float axle = front ? s.FrontAxleZ() : s.RearAxleZ();
    const float ax = std::fabs(x);
    // Within the flat width of the end there is nothing to wrap round, so the middle of a lamp
    // stays where it is.
    if (ax <= mShape.HalfWidth(end)) return 0.0f;
    // Steps from the end towards the axle in fortieths and takes the first section wide enough to
    // hold x. With 0.80 between them a step is 0.02, so a hit at the third step gives 0.06. If no
    // section is wide enough, the full distance to the axle is returned.
    for (int k = 1; k <= 40; ++k) {
        const float z = end + (axle - end) * static_cast<float>(k) / 40.0f;
        if (mShape.HalfWidth(z) >= ax) return std::fabs(z - end);
    }
    return std::fabs(axle - end);
}

// Pulls vertices back into the car: towards +z at the front, towards -z at the rear. It reads x as
// the car's x, so it must run after a mesh is placed in the car and before Add changes the frame.
void BodyModels::BendRound(MeshData& mesh, bool front) const {
    const float out = front ? -1.0f : 1.0f;
    for (Vector3& q : mesh.positions) q.z -= out * CornerSweep(q.x, front);
}

void BodyModels::BuildLamps() {
    const Face& f = mProportions.face;
    for (const BodyPiece& p : mPlan.pieces) {
        if (p.kind != PieceKind::Lamp) continue;
        // Lamps 1 and 2 are the front pair, the others tail lamps. This decides the outline, the
        // sizes, the finishes and which way is outwards.
        const bool front = p.index <= 2;
        const float side = static_cast<float>(p.side);
        const LampShape shape = front ? f.headlamp : f.tailLamp;
        const float width = front ? f.lampWidth : f.tailWidth;
        const float height = front ? f.lampHeight : f.tailHeight;
        // A pair of round lamps is two units side by side; every other shape one.
        std::vector<std::pair<float, std::vector<engine::Vector2>>> units;
        if (shape == LampShape::TwinRound) {
            // The circles are as tall as the lamp unless two would not fit side by side. At 0.40
            // wide and 0.20 high the diameter is 0.192 and the centres lie at -0.104 and 0.104,
            // leaving a gap of 1.6 cm.
            const float d = std::min(height, width * 0.48f);
            for (float k : {-1.0f, 1.0f}) units.emplace_back(k * (width * 0.5f - d * 0.5f), Circle(d * 0.5f, 16));
        } else {
            units.emplace_back(0.0f, LampOutline(shape, width, height, side));
        }
        const float depth = 0.09f;
        const float out = front ? -1.0f : 1.0f;
        // Square to the end; BendRound wraps the outer end round the corner.
        const Matrix4x4 place = Placement(p.anchor);
        // The housing behind, the reflector bowls on its face, the lens over them.
        MeshData housing, lens;
        for (const auto& [offset, outline] : units) {
            // Pushed inwards by half its depth plus 4 mm, 0.049 in all, which sets its face just
            // behind the anchor.
            MeshData h = Extrude(outline, depth, {.bevel = 0.012f, .bevelSteps = 1});
            // A hair smaller than the lens, so the lens hides it.
            Transform(h, place * Placement({offset, 0, -out * (depth * 0.5f + 0.004f)}, {}, {0.97f, 0.95f, 1.0f}));
            Append(housing, h);
            MeshData l = Extrude(outline, front ? 0.03f : 0.045f, {.bevel = 0.01f, .bevelSteps = 2});
            Transform(l, place * Placement({offset, 0, out * (front ? 0.024f : 0.014f)}));
            Append(lens, l);
        }
        // Reflector bowls behind the lens: two round lamps, a row of small
        // ones in a slit, one in an oval or a tail lamp, two in an oblong.
        MeshData reflector;
        // The shape tests follow the front and rear default and override it, so a slim tail lamp
        // gets three bowls and an oval headlamp one.
        int bowls = front ? 2 : 1;
        if (shape == LampShape::Slim) bowls = 3;
        if (shape == LampShape::Oval) bowls = 1;
        if (shape == LampShape::TwinRound) bowls = 2;
        const bool upright = shape == LampShape::Upright;
        for (int k = 0; k < bowls; ++k) {
            // An upright lamp stacks its bowls along its height, the others line them up along
            // their width.
            const float span = upright ? height : width;
            // Limited by the lamp's short side and by the room along the row. A lamp 0.40 by 0.15
            // with two bowls gets the smaller of 0.069 and 0.095.
            const float r = std::min((upright ? width : height) * 0.46f, span / (2.1f * static_cast<float>(bowls)));
            const std::vector<engine::Vector2> cup{
                {r * 0.2f, 0.0f}, {r * 0.55f, 0.012f}, {r, 0.035f}, {r * 1.02f, 0.04f}};
            MeshData bowl = Lathe(cup, {.segments = 12});
            // Spreads the centres over the middle half of the span: two bowls on 0.40 sit at -0.10
            // and 0.10, and three add one at 0. A single bowl is handled apart because the formula
            // would divide by zero.
            const float at =
                bowls == 1 ? 0.0f : (static_cast<float>(k) / static_cast<float>(bowls - 1) - 0.5f) * span * 0.5f;
            const Vector3 centre = upright ? Vector3(0, -at, 0) : Vector3(at * side, 0, 0);
            Transform(bowl, place * Placement({centre.x, centre.y, -out * 0.002f}, {out * 90.0f, 0, 0}));
            Append(reflector, bowl);
        }
        const Finish lensFinish = front ? Finish::LensClear : Finish::LensRed;
        // All three are bent by the same rule so they keep their places against one another, and
        // before the hull is taken so that it follows the corner too.
        for (MeshData* m : {&housing, &lens, &reflector}) BendRound(*m, front);
        // A joined copy for the hull alone; housing and lens remain separate because they have
        // different finishes.
        MeshData both = housing;
        Append(both, lens);
        MeshData hull = HullOf(both, 20);
        // The housing's face is the lamp's silvered back: behind clear glass it
        // reads as a lamp, not as a hole.
        Add(p, front ? "Obudowa_Chrom" : "Obudowa_Plastik", std::move(housing),
            front ? Finish::Chrome : Finish::PlasticBlack);
        Add(p, "Swiatla", std::move(reflector), Finish::Chrome);
        Add(p, "Klosz", std::move(lens), lensFinish);
        // The indicator: amber at a front lamp's outer end, and a reversing
        // light's white at a tail lamp's inner end.
        const float cornerX = side * width * 0.36f;
        // The indicator uses cornerX as it is, at the lamp's outer end, and the reversing light
        // its negative, at the inner end. An upright tail lamp has the white as a low bar across
        // its lower part instead.
        if (front) {
            MeshData amber = Box({width * 0.22f, height * 0.4f, 0.02f});
            Transform(amber, place * Placement({cornerX, -height * 0.18f, out * 0.042f}));
            BendRound(amber, front);
            Add(p, "Kierunkowskaz", std::move(amber), Finish::LensAmber);
        } else {
            MeshData white =
                Box({upright ? width * 0.6f : width * 0.2f, upright ? height * 0.16f : height * 0.5f, 0.02f});
            Transform(white,
                      place * Placement({upright ? 0.0f : -cornerX, upright ? -height * 0.3f : 0.0f, out * 0.04f}));
            BendRound(white, front);
            Add(p, "Cofanie", std::move(white), Finish::LensClear);
        }
        Collide(p, "Kolizja_Swiatla", std::move(hull));
    }
}

void BodyModels::BuildBumpersAndGrille() {
    const CarProportions& s = mProportions;
    const bool plastic = s.face.plasticBumpers;
    for (const BodyPiece& p : mPlan.pieces) {
        if (p.kind == PieceKind::BumperFront || p.kind == PieceKind::BumperRear) {
            const bool front = p.kind == PieceKind::BumperFront;
            const float z = front ? s.NoseZ() : s.TailZ();
            // Measured 12 cm in from the car's end, where the body is wider than at the very tip,
            // with 1 cm to spare on either side.
            const float width = 2.0f * mShape.HalfWidth(front ? z + 0.12f : z - 0.12f) + 0.02f;
            const float h = front ? 0.24f : 0.26f;
            // A bar that wraps round the corners: a loft of rounded sections across the car.
            std::vector<std::vector<Vector3>> sections;
            const int steps = 12;
            for (int k = 0; k <= steps; ++k) {
                const float u = static_cast<float>(k) / static_cast<float>(steps) * 2.0f - 1.0f;
                const float x = u * width * 0.5f;
                // The sixth power keeps the bar nearly straight and bends it late: halfway out it
                // falls back 4 mm, at the very end 26 cm.
                const float back = 0.26f * std::pow(std::fabs(u), 6.0f);  // corners sweep back
                // In the middle of the front bar the section's centre lies at z - 0.02 + 0.09, 7
                // cm inside the car's end. Its half depth of 0.11 brings the face to 4 cm in front
                // of that end; the rear is the mirror image.
                std::vector<Vector3> ring;
                for (const auto& q : Superellipse(0.11f, h * 0.5f, 3.0f, 12))
                    ring.emplace_back(
                        x, p.anchor.y + q.y,
                        z + (front ? 1.0f : -1.0f) * (back - 0.02f) + (front ? q.x : -q.x) + (front ? 0.09f : -0.09f));
                sections.push_back(ring);
            }
            MeshData bar = Loft(sections, {.creaseDegrees = 40.0f});
            BakeOcclusion(bar, {.rays = 6, .distance = 0.12f, .strength = 0.35f, .floorHeight = 0.0f});
            MeshData lip = RoundedBox({width * 0.8f, 0.05f, 0.12f}, 0.02f, 2);
            Transform(lip, Placement({0, p.anchor.y - h * 0.5f - 0.01f, z + (front ? 0.1f : -0.1f)}));
            // At the front the plate's outer face is at z - 0.078, ahead of the intake's slats,
            // which reach z - 0.070. At the rear, with no intake to clear, it starts right on the
            // bar's face.
            MeshData plate = Box({0.52f, 0.12f, 0.02f});
            // The plate on the bar's face, which stands 4 cm proud of the body's end.
            Transform(plate, Placement({0, p.anchor.y + 0.01f, z + (front ? -0.068f : 0.05f)}));
            Add(p, plastic ? "Zderzak_Plastik" : "KaroseriaZderzak", std::move(bar),
                plastic ? Finish::PlasticGrey : Finish::Paint);
            Add(p, "Spoiler_Plastik", std::move(lip), Finish::PlasticBlack);
            Add(p, "Tablica_Plastik", std::move(plate), Finish::Aluminium);
            // The front's lower mouth, dark with its slats, each model its own size.
            if (front && s.face.intakeWidth > 0.0f) {
                // intakeWidth is a share of the bumper's width, while intakeHeight is a plain
                // length; a width of 0 means no intake.
                const float iw = s.face.intakeWidth * width, ih = s.face.intakeHeight;
                MeshData mouth = Extrude(RoundedRect(iw, ih, ih * 0.35f, 3), 0.03f, {.bevel = 0.006f});
                Transform(mouth, Placement({0, p.anchor.y - 0.035f, z - 0.046f}));
                MeshData slats;
                for (int k = 0; k < 3; ++k) {
                    MeshData bar2 = Box({iw * 0.92f, 0.008f, 0.012f});
                    Transform(bar2, Placement({0, p.anchor.y - 0.035f + (static_cast<float>(k) - 1.0f) * ih * 0.28f,
                                               z - 0.064f}));
                    Append(slats, bar2);
                }
                Add(p, "Wlot_Plastik", std::move(mouth), Finish::Rubber);
                Add(p, "WlotKratka_Plastik", std::move(slats), Finish::PlasticBlack);
            }
        } else if (p.kind == PieceKind::Grille) {
            // Between the lamps' inner ends, as wide and tall as the model's mouth.
            const float gap = 2.0f * (s.headlight.x - s.face.lampWidth * 0.5f) - 0.06f;
            // grilleWidth is a share of the gap between the lamps. With headlight.x at 0.60 and
            // lamps 0.40 wide the gap is 0.80 - 0.06 = 0.74, and a share of 0.5 makes 0.37. It
            // never drops below 0.2.
            const float w = std::max(0.2f, s.face.grilleWidth * gap);
            const float h = s.face.grilleHeight;
            const float z = s.NoseZ() - 0.015f;
            const Vector3 c(0.0f, s.headlight.y - s.face.lampHeight * 0.15f, z);
            // Layers along z around c, where minus is outwards: badge at -0.03, slats from about
            // -0.012, frame at 0.01, and the dark back at 0.02 that closes the view between the
            // slats.
            MeshData frame, slats;
            auto bar = [&](Vector3 at, Vector3 size) {
                MeshData b = Box(size);
                Transform(b, Placement(at));
                Append(slats, b);
            };
            const auto outline = RoundedRect(w, h, s.grille == GrilleStyle::Shield ? h * 0.45f : 0.03f, 4);
            frame = Extrude(outline, 0.03f, {.bevel = 0.008f});
            Transform(frame, Placement(c + Vector3(0, 0, 0.01f)));
            switch (s.grille) {
                case GrilleStyle::Bars:
                case GrilleStyle::Wide:
                    // Centred on the grille: the four bars lie at -0.33, -0.11, 0.11 and 0.33 of
                    // its height.
                    for (int k = 0; k < 4; ++k)
                        bar(c + Vector3(0, (static_cast<float>(k) - 1.5f) * h * 0.22f, -0.012f),
                            {w * 0.92f, 0.016f, 0.02f});
                    break;
                case GrilleStyle::Mesh:
                case GrilleStyle::Tall:
                    for (int k = 0; k < 7; ++k)
                        bar(c + Vector3((static_cast<float>(k) - 3.0f) * w * 0.13f, 0, -0.012f),
                            {0.014f, h * 0.85f, 0.02f});
                    for (int k = 0; k < 3; ++k)
                        bar(c + Vector3(0, (static_cast<float>(k) - 1.0f) * h * 0.3f, -0.014f),
                            {w * 0.9f, 0.01f, 0.016f});
                    break;
                case GrilleStyle::Slot:
                    bar(c + Vector3(0, 0, -0.012f), {w * 0.9f, 0.02f, 0.02f});
                    break;
                case GrilleStyle::Shield:
                    // The bars shorten away from the middle, 0.6, 0.7, 0.8, 0.7 and 0.6 of the
                    // width, to stay within the rounded outline.
                    for (int k = 0; k < 5; ++k)
                        bar(c + Vector3(0, (static_cast<float>(k) - 2.0f) * h * 0.17f, -0.012f),
                            {w * (0.8f - 0.1f * std::fabs(static_cast<float>(k) - 2.0f)), 0.012f, 0.02f});
                    break;
                case GrilleStyle::Split:
                    // Two stacks of bars, centred a quarter of the width to either side; the post
                    // added after them covers the space between.
                    for (float sx : {-1.0f, 1.0f})
                        for (int k = 0; k < 3; ++k)
                            bar(c + Vector3(sx * w * 0.25f, (static_cast<float>(k) - 1.0f) * h * 0.25f, -0.012f),
                                {w * 0.42f, 0.014f, 0.02f});
                    bar(c + Vector3(0, 0, -0.016f), {0.04f, h * 0.95f, 0.024f});
                    break;
            }
            MeshData back = Box({w * 0.95f, h * 0.9f, 0.01f});
            Transform(back, Placement(c + Vector3(0, 0, 0.02f)));
            const bool chromed = s.face.chromeGrille;
            Add(p, chromed ? "Chrom_Grill" : "Grill_Plastik", std::move(frame),
                chromed ? Finish::Chrome : Finish::PlasticBlack);
            Add(p, "Kratka_Plastik", std::move(slats), chromed ? Finish::PlasticGrey : Finish::PlasticBlack);
            Add(p, "Tlo_Plastik", std::move(back), Finish::Rubber);
            MeshData badge = Extrude(Circle(0.04f, 12), 0.01f, {.bevel = 0.003f});
            Transform(badge, Placement(c + Vector3(0, 0, -0.03f)));
            Add(p, "Chrom_Znaczek", std::move(badge), Finish::Chrome);
        }
    }
}

// Fits seats, floor and tunnel to the cabin's measurements, gathered by material into three looks,
// and adds one hull for the whole cabin.
void BodyModels::BuildInterior(const BodyPiece& piece) {
    const CarProportions& s = mProportions;
    const Box3& cabin = s.cabin;
    MeshData seats, trim, carpet;
    const float floor = s.floorHeight;
    const float front = cabin.center.z - cabin.size.z * 0.5f;
    auto seat = [&](float x, float z, float width) {
        MeshData cushion = RoundedBox({width, 0.12f, 0.5f}, 0.04f, 3);
        Transform(cushion, Placement({x, floor + 0.26f, z}));
        // Under a falling roof the backrest is shorter and the headrest goes;
        // a bench has a taller back instead.
        const float room = s.openTop ? 1.0f : mShape.GlassTop(z + 0.35f) - 0.07f - floor;
        // Width alone tells a bench from a single seat; the front seats are 0.5 wide, so the limit
        // of 0.6 must stay above that.
        const bool bench = width > 0.6f;
        const bool headrest = !bench && room > 1.0f;
        // A front seat with 1.10 of room gets a 0.56 back and a headrest; with 0.80 the back is
        // 0.46 and the headrest goes. A bench with 1.10 is held at 0.62. An open car's room is
        // exactly 1.0, which does not count as more than 1.0, so its seats have a 0.56 back and no
        // headrest.
        const float backHeight = std::clamp(headrest ? 0.56f : room - 0.34f, 0.3f, bench ? 0.62f : 0.56f);
        MeshData back = RoundedBox({width, backHeight, 0.13f}, 0.05f, 3);
        Transform(back, Placement({x, floor + 0.28f + backHeight * 0.5f, z + 0.27f}, {12, 0, 0}));
        MeshData head = RoundedBox({width * 0.5f, 0.15f, 0.1f}, 0.04f, 3);
        Transform(head, Placement({x, floor + 0.92f, z + 0.35f}, {8, 0, 0}));
        MeshData base = Box({width * 0.6f, 0.14f, 0.36f});
        Transform(base, Placement({x, floor + 0.13f, z}));
        Append(seats, cushion);
        Append(seats, back);
        if (headrest) Append(seats, head);
        Append(trim, base);
    };
    const float seatX = s.width * 0.22f;
    const float row1 = s.windscreenBase + (s.openTop ? 0.75f : 0.62f);
    seat(seatX, row1, 0.5f);
    seat(-seatX, row1, 0.5f);
    // Closed cars with two doors a side get a bench behind the front seats, and Car_6 a third row
    // behind that. A closed car with one door a side gets a narrower bench slightly further
    // forward, and an open car none.
    if (!s.openTop && s.doorsPerSide == 2) {
        const float row2 = row1 + 0.84f;
        seat(0.0f, row2, s.width - 0.4f);
        if (s.model == CarState::Car_6) seat(0.0f, row2 + 0.85f, s.width - 0.5f);
    } else if (!s.openTop) {
        seat(0.0f, row1 + 0.8f, s.width - 0.55f);
    }
    // Floor and the tunnel between the front seats.
    MeshData pan = Box({s.width - 0.2f, 0.04f, cabin.size.z});
    // The pan is 4 cm thick and centred 2 cm down, so its top lies exactly at the floor height the
    // seats are built from.
    Transform(pan, Placement({0, floor - 0.02f, cabin.center.z}));
    MeshData tunnel = RoundedBox({0.22f, 0.18f, 1.0f}, 0.05f, 2);
    Transform(tunnel, Placement({0, floor + 0.07f, front + 0.6f}));
    Append(carpet, pan);
    Append(trim, tunnel);
    // Baked before Add, while the seats are still in the car frame; floorHeight would mean another
    // height in the marker's frame.
    BakeOcclusion(seats, {.rays = 8, .distance = 0.2f, .strength = 0.45f, .floorHeight = floor});
    Add(piece, "Siedzenia", std::move(seats), Finish::Fabric);
    Add(piece, "Wnetrze_Plastik", std::move(trim), Finish::Interior);
    Add(piece, "Wykladzina", std::move(carpet), Finish::Carpet);
    // The cabin up to just above the sills of the glass, inside the glass
    // whatever the tumblehome, so a window is always hit before the cabin.
    const float halfWidth = mShape.Lower(cabin.center.z, mShape.shoulder, false).x * 0.7f;
    const float top = s.beltHeight + 0.08f;
    Collide(piece, "Kolizja_Wnetrze",
            HullBox({0, (floor + top) * 0.5f, cabin.center.z}, {2.0f * halfWidth, top - floor, cabin.size.z * 0.85f}));
}

// One slot for each of the seven car models, indexed by the CarState value. A slot stays empty
// until a piece of that model is asked for.
std::array<std::unique_ptr<BodyModels>, 7>& Cache() {
    static std::array<std::unique_ptr<BodyModels>, 7> cache;
    return cache;
}

// Builds the whole body on the first request and hands out the same object afterwards. The model
// must be one of the seven, as the index is used as it is. The reference holds until
// ReleaseBodyModels is called for that model.
const BodyModels& ModelsOf(CarState model) {
    auto& slot = Cache()[static_cast<std::size_t>(model)];
    if (!slot) slot = std::make_unique<BodyModels>(model);
    return *slot;
}

engine::GameObject* MakePiece(CarState model, const std::string& key) {
    engine::GameObject* root = engine::GameObject::Create(key);
    const PieceModel* piece = ModelsOf(model).Find(key);
    // A piece without geometry still yields an object with its name, so the caller gets a root to
    // place.
    if (piece == nullptr) return root;
    for (const Look& look : piece->looks)
        AddLook(root, look.name, look.shape, look.material ? look.material : Mat(look.finish));
    for (const auto& [name, hull] : piece->collisions) AddCollision(root, name, hull);
    return root;
}

}  // namespace

// Frees the model's meshes; the next piece loaded builds them all anew. Values outside the seven
// slots are ignored.
void ReleaseBodyModels(CarState model) {
    const int i = static_cast<int>(model);
    if (i >= 0 && i < 7) Cache()[static_cast<std::size_t>(i)].reset();
}

void RegisterBodyParts(CarState model) {
    // Registering builds nothing; the work starts when a maker is first called. The lambda keeps
    // its own copy of the key, so it does not depend on the plan's string.
    for (const BodyPiece& piece : PlanOf(model).pieces)
        RegisterPart(model, piece.key, [model, key = piece.key] { return MakePiece(model, key); });
}

}  // namespace content::cars
