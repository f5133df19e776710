#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "content/cars/BodyPlan.h"
#include "content/cars/parts/Planning.h"
#include "game/catalogues/units/CarModels.h"

namespace content::cars {

const MechPiece* MechanicsPlan::Find(std::string_view key) const {
    for (const MechPiece& p : pieces)
        if (p.key == key) return &p;
    return nullptr;
}

const MechGroup* MechanicsPlan::Group(std::string_view name) const {
    for (const MechGroup& g : groups)
        if (g.name == name) return &g;
    return nullptr;
}

MechPiece& MechanicsPlan::Add(MechPiece piece) {
    pieces.push_back(std::move(piece));
    return pieces.back();
}

WheelMeasures MeasuresOf(const CarProportions& proportions) {
    WheelMeasures m;
    m.radius = proportions.wheelRadius;
    m.halfWidth = proportions.tyreWidth * 0.5f;
    m.rimRadius = proportions.rimRadius;
    m.mount = 0.025f;
    m.discThickness = 0.024f;
    m.hatDepth = 0.036f;
    m.discX = m.mount - m.hatDepth - m.discThickness * 0.5f;
    m.discRadius = proportions.rimRadius - 0.05f;
    m.caliperRadius = m.discRadius - 0.022f;
    m.padOffset = m.discThickness * 0.5f + 0.0065f;
    // The car view sees a wheel group from 0.8 m: the tyre, its brake and a
    // coil-over reaching a hand over the tyre fit the view's height.
    m.corner = {-0.06f, 0.09f, 0.0f};
    m.strutLength = m.radius + 0.015f;
    return m;
}

const MechanicsPlan& MechanicsOf(CarState model) {
    static const std::array<MechanicsPlan, 7> plans = [] {
        using Make = MechanicsPlan (*)(const CarProportions&);
        static constexpr std::array<Make, 7> makers{MechanicsPlan1, MechanicsPlan2, MechanicsPlan3, MechanicsPlan4,
                                                    MechanicsPlan5, MechanicsPlan6, MechanicsPlan7};
        std::array<MechanicsPlan, 7> out;
        for (std::size_t i = 0; i < 7; ++i) {
            out[i] = makers[i](Proportions(static_cast<CarState>(i)));
            out[i].model = static_cast<CarState>(i);
        }
        return out;
    }();
    const int i = static_cast<int>(model);
    return plans[static_cast<std::size_t>(i >= 0 && i < 7 ? i : 0)];
}

void AddMechanicsMarkers(const MechanicsPlan& plan, CarLayout& layout) {
    for (const MechGroup& g : plan.groups) layout.Group(g.name, g.centre);
    for (const MechPiece& p : plan.pieces) layout.Group(p.group).Add(p.MarkerName(), p.position, p.rotation);
}

namespace planning {

using engine::Vector2;
using engine::math::kPi;

const CarData& RowsOf(CarState model) {
    // Built here from the rows themselves, so a plan can be made before the
    // catalogue is (the part models are registered at start-up).
    static const std::array<std::unique_ptr<CarData>, 7> rows = [] {
        std::array<std::unique_ptr<CarData>, 7> out;
        out[0] = std::make_unique<Car_1>();
        out[1] = std::make_unique<Car_2>();
        out[2] = std::make_unique<Car_3>();
        out[3] = std::make_unique<Car_4>();
        out[4] = std::make_unique<Car_5>();
        out[5] = std::make_unique<Car_6>();
        out[6] = std::make_unique<Car_7>();
        return out;
    }();
    const int i = static_cast<int>(model);
    return *rows[static_cast<std::size_t>(i >= 0 && i < 7 ? i : 0)];
}

Builder::Builder(const CarProportions& s) : proportions(s), prefix(Prefix(s.model)) { plan.model = s.model; }

bool Builder::Has(char group, std::string_view word) const {
    for (const UnitData& row : RowsOf(proportions.model).mUnits) {
        if (row.mGroup.empty() || row.mGroup[0] != group || row.mPremium == PremiumState::Part) continue;
        const std::string& part = row.mPart;
        if (part.size() >= word.size() && part.compare(part.size() - word.size(), word.size(), word) == 0 &&
            part[part.size() - word.size() - 1] == '_')
            return true;
    }
    return false;
}

void Builder::Group(std::string name, const Vector3& centre) {
    if (plan.Group(name) == nullptr) plan.groups.push_back({std::move(name), centre});
}

MechPiece& Builder::Part(std::string_view group, std::string_view word, const Vector3& position,
                         const Vector3& rotation) {
    MechPiece p;
    p.key = prefix + "_" + std::string(group.substr(0, 1)) + "_" + std::string(word);
    p.group = std::string(group);
    p.position = position;
    p.rotation = rotation;
    return plan.Add(std::move(p));
}

MechPiece& Builder::Construction(std::string_view group, std::string_view word, const Vector3& position,
                                 const Vector3& rotation) {
    MechPiece p;
    p.key = std::string("C_") + std::string(word);
    p.group = std::string(group);
    p.position = position;
    p.rotation = rotation;
    return plan.Add(std::move(p));
}

MechPiece* Builder::Find(std::string_view key) {
    for (MechPiece& p : plan.pieces)
        if (p.key == key) return &p;
    return nullptr;
}

// Wheels ----------------------------------------------------------------------

void AddWheels(Builder& b, const CornerLayout& corners) {
    const CarProportions& s = b.proportions;
    const WheelMeasures m = MeasuresOf(s);
    for (int n = 1; n <= 4; ++n) {
        const bool left = n % 2 == 1, front = n <= 2;
        const float side = left ? 1.0f : -1.0f;
        const float track = (front ? s.trackFront : s.trackRear) * 0.5f;
        const std::string group = std::string("K") + std::to_string(n);
        // x measured outboard from the wheel's centre, then from the group's
        // origin at the corner's middle.
        const Vector3 corner(side * m.corner.x, m.corner.y, m.corner.z);
        b.Group(group, Vector3(side * track, s.wheelRadius, front ? s.FrontAxleZ() : s.RearAxleZ()) + corner);
        auto out = [side, corner](float x, float y, float z) { return Vector3(side * x, y, z) - corner; };
        const Vector3 turned = left ? Vector3(0.0f) : Vector3(0, 180, 0);

        b.Part(group, "Kolo", out(0, 0, 0), turned);
        b.Part(group, "Tarcza", out(m.discX, 0, 0), turned);
        b.Construction(group, "Piasta", out(m.discX + m.discThickness * 0.5f + m.hatDepth - 0.007f, 0, 0), turned);

        // Calipers ahead of the front discs and behind the rear ones; each is
        // turned so its own -z lifts it off the disc's edge and its own +x
        // stays outboard.
        const float zc = (front ? -1.0f : 1.0f) * m.caliperRadius;
        const Vector3 caliperTurn =
            front ? (left ? Vector3(0.0f) : Vector3(0, 0, 180)) : (left ? Vector3(180, 0, 0) : Vector3(0, 180, 0));
        b.Part(group, "Szczeki", out(m.discX, 0, zc), caliperTurn).count =
            front ? corners.frontPistons : corners.rearPistons;
        b.Part(group, "KlocekA", out(m.discX + m.padOffset, 0, zc), caliperTurn);
        b.Part(group, "KlocekB", out(m.discX - m.padOffset, 0, zc), caliperTurn);

        // Knuckle, the lower arm below it and the strut over it.
        const float knuckle = m.discX - 0.075f;
        const std::string side2 = left ? "L" : "P";
        MechPiece& k = b.Construction(group, front ? "Zwrotnica" + side2 : "ZwrotnicaT" + side2, out(knuckle, 0, 0));
        k.size = {0, 0.3f, 0};
        k.mirrored = !left;
        const float inner = -(track - 0.3f);
        const std::string arm = front ? (left ? "Wahacz1" : "Wahacz2") : (left ? "WahaczTL" : "WahaczTP");
        MechPiece& a = b.Part(group, arm, out((knuckle + inner) * 0.5f, -0.14f, front ? 0.03f : 0.0f));
        a.size = {knuckle - inner, 0, 0.36f};
        a.mirrored = !left;
        a.variant = front ? corners.frontArm : corners.rearArm;
        k.variant = a.variant;
        // The coil-over, shown only in the group view: over the knuckle and a
        // hand over the tyre, so the group frames it with the wheel.
        // Leaning inboard, its top stands out over the tyre's shoulder.
        constexpr float kLean = 12.0f;
        const float cosLean = std::cos(kLean * engine::math::kDeg2Rad);
        const float strutLength = m.strutLength;
        // Its foot sits in the knuckle's clamp.
        const float sinLean = std::sin(kLean * engine::math::kDeg2Rad);
        const Vector3 strut =
            out(knuckle - 0.072f - strutLength * 0.5f * sinLean, 0.06f + strutLength * 0.5f * cosLean, 0);
        for (const char* word : {"Amortyzator", "Sprezyna"}) {
            MechPiece& st = b.Construction(group, word, strut, turned);
            st.size = {kLean, strutLength, 0};
        }
        if (front) {
            const float rackEnd = -(track - 0.34f);
            MechPiece& rod =
                b.Part(group, "DrazekKierowniczy", out((knuckle + rackEnd) * 0.5f, 0.012f, 0.145f), turned);
            rod.size = {knuckle - rackEnd + 0.02f, 0, 0};
        }
    }
}

// Engine ----------------------------------------------------------------------

Bay BayOf(const CarProportions& proportions) {
    // The engine group is seen only on its own, from 1.2 m: the engine and
    // what hangs on it gather in a box that view frames whole, whatever the
    // size of the body's bay round it.
    Vector3 half = proportions.engineBay.size * 0.5f;
    half.x = std::min(half.x, 0.55f);
    half.z = std::min(half.z, 0.5f);
    return {proportions.engineBay.center, half};
}

std::vector<Vector3> BeltLoop(const std::vector<std::pair<Vector3, float>>& pulleys, const Vector3& axis) {
    if (pulleys.empty()) return {};
    // Work in the belt's plane: u across, v up.
    const Vector3 u = std::fabs(axis.x) > 0.5f ? Vector3(0, 0, 1) : Vector3(1, 0, 0);
    const Vector3 v(0, 1, 0);
    const Vector3 origin = pulleys.front().first;
    std::vector<Vector2> pts;
    for (const auto& [c, r] : pulleys)
        for (int k = 0; k < 28; ++k) {
            const float a = 2.0f * kPi * static_cast<float>(k) / 28.0f;
            const Vector3 q = c - origin;
            pts.emplace_back(glm::dot(q, u) + (r + 0.004f) * std::cos(a), glm::dot(q, v) + (r + 0.004f) * std::sin(a));
        }
    // Convex hull (monotone chain).
    std::sort(pts.begin(), pts.end(),
              [](const Vector2& a, const Vector2& b2) { return a.x < b2.x || (a.x == b2.x && a.y < b2.y); });
    auto cross = [](const Vector2& o, const Vector2& a, const Vector2& c) {
        return (a.x - o.x) * (c.y - o.y) - (a.y - o.y) * (c.x - o.x);
    };
    std::vector<Vector2> hull(pts.size() * 2);
    std::size_t k = 0;
    for (const Vector2& p : pts) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 1e-9f) --k;
        hull[k++] = p;
    }
    for (std::size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i]) <= 1e-9f) --k;
        hull[k++] = pts[i];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    // Even spacing round the loop, so the tube's rings are neither crowded on the arcs nor sparse on the runs.
    float length = 0.0f;
    for (std::size_t i = 0; i < hull.size(); ++i) length += glm::length(hull[(i + 1) % hull.size()] - hull[i]);
    const int count = std::clamp(static_cast<int>(length / 0.025f), 12, 48);
    std::vector<Vector3> loop;
    float walked = 0.0f;
    std::size_t edge = 0;
    float along = 0.0f;
    for (int i = 0; i < count && !hull.empty(); ++i) {
        const float target = length * static_cast<float>(i) / static_cast<float>(count);
        while (edge < hull.size()) {
            const float l = glm::length(hull[(edge + 1) % hull.size()] - hull[edge]);
            if (walked + l >= target) {
                along = l > 0.0f ? (target - walked) / l : 0.0f;
                break;
            }
            walked += l;
            ++edge;
        }
        if (edge >= hull.size()) break;
        const Vector2 p = hull[edge] + (hull[(edge + 1) % hull.size()] - hull[edge]) * along;
        loop.push_back(origin + u * p.x + v * p.y);
    }
    return loop;
}

namespace {

// A piece's path given in the group frame, kept relative to the piece.
void SetPath(MechPiece& p, std::vector<Vector3> groupPath) {
    for (Vector3& q : groupPath) q -= p.position;
    p.path = std::move(groupPath);
}

Vector3 Centroid(const std::vector<Vector3>& pts) {
    Vector3 c(0.0f);
    for (const Vector3& p : pts) c += p;
    return pts.empty() ? c : c / static_cast<float>(pts.size());
}

}  // namespace

Vector3 AddEngine(Builder& b, const EngineLayout& e) {
    const CarProportions& s = b.proportions;
    const Bay bay = BayOf(s);
    const Vector3 h = bay.half;
    b.Group("S", bay.centre);
    const bool trans = e.transverse;
    const int style = trans ? 1 : 0;
    const Vector3 axis = trans ? Vector3(1, 0, 0) : Vector3(0, 0, 1);

    // The block: its oil pan just below the bay's floor, its top clear of the bonnet.
    const float height = std::min(0.5f, h.y * 2.0f * 0.9f);
    // A row of three is short, a vee wide; each engine its own block.
    const float perCylinder = e.vee ? 0.075f : 0.115f;
    const float across = e.vee ? 0.56f : trans ? 0.38f : 0.4f;
    const float along = std::min(0.1f + perCylinder * static_cast<float>(e.cylinders), trans ? 0.52f : h.z * 0.9f);
    const Vector3 blockAt = trans ? Vector3(-0.12f, -h.y - 0.03f + 0.56f * height, -0.02f)
                                  : Vector3(0.0f, -h.y - 0.03f + 0.56f * height, -h.z + 0.3f + along * 0.5f);
    MechPiece& block = b.Construction("S", "BlokSilnika", blockAt);
    block.style = style;
    block.count = e.cylinders;
    block.variant = e.vee ? 1 : 0;
    block.size = trans ? Vector3(along, height, across) : Vector3(across, height, along);
    const Vector3 crank = -axis * (along * 0.5f + 0.05f) + Vector3(0, -0.25f * height, 0);
    const Vector3 pump = -axis * (along * 0.5f + 0.05f) + Vector3(0, 0.12f * height, 0) +
                         (trans ? Vector3(0, 0, 0.07f) : Vector3(0.07f, 0, 0));
    block.path = {crank, pump};
    block.radius = 0.07f;
    const Vector3 crankAt = blockAt + crank, pumpAt = blockAt + pump;
    const float beltAt = glm::dot(crankAt, axis);
    const float camTop = blockAt.y + 0.44f * height + 0.01f;
    const float blockBottom = blockAt.y - 0.42f * height;
    // Positions along the crank, as shares of the block's length from its middle.
    auto alongBlock = [&](float share, float y, float off) {
        return trans ? Vector3(blockAt.x + along * share, y, blockAt.z + off)
                     : Vector3(blockAt.x + off, y, blockAt.z + along * share);
    };

    // Gearbox behind a lengthwise engine, at the left end of a transverse one.
    for (const char* word : {"SkrzyniaP", "Skrzynia", "SkrzyniaT"}) {
        if (!b.Has('S', word)) continue;
        MechPiece& g = b.Part("S", word, Vector3(0.0f));
        g.style = style;
        if (trans) {
            g.size = {0.36f, 0.32f, 0.32f};
            g.position = {blockAt.x + along * 0.5f + 0.14f, blockAt.y - 0.04f, blockAt.z};
        } else {
            g.size = {0.3f, 0.3f, 0.5f};
            g.position = {0.0f, blockAt.y - 0.06f, blockAt.z + along * 0.5f + 0.2f};
        }
    }

    // Radiator across the front (a part in some models), the intercooler ahead of it.
    const Vector3 radiatorSize(std::min(0.62f, h.x * 2.0f - 0.3f), std::min(0.38f, h.y * 1.6f), 0.05f);
    if (b.Has('S', "Chlodnica"))
        b.Part("S", "Chlodnica", {0.0f, -0.02f, -h.z - 0.02f}).size = radiatorSize;
    else if (e.radiator)
        b.Construction("S", "ChlodnicaWody", {0.0f, -0.02f, -h.z - 0.02f}).size = radiatorSize;

    // Battery in a rear corner under the scuttle, on its tray at the wing's height.
    if (b.Has('S', "Akumulator"))
        b.Part("S", "Akumulator", {static_cast<float>(e.batterySide) * (h.x - 0.16f), -h.y + 0.3f, h.z - 0.16f})
            .size = {0.25f, 0.18f, 0.175f};

    // Belt drive: crank, water pump, alternator and two idlers in one plane
    // at the block's belt end (two belts side by side where there are two).
    const bool twoBelts = b.Has('S', "Pasek1");
    const float innerPlane = twoBelts ? 0.012f : 0.0f;  // the alternator's belt runs nearer the block
    std::vector<std::pair<Vector3, float>> alternatorLoop{{crankAt, 0.07f}, {pumpAt, 0.07f * 0.62f}};
    std::vector<std::pair<Vector3, float>> idlerLoop;
    if (b.Has('S', "Alternator")) {
        const float len = trans ? 0.11f : 0.14f, pulley = 0.032f;
        Vector3 at;
        // Across the car it sits high on the block's front, over the manifold's runners.
        if (trans)
            at = {beltAt + innerPlane + 0.02f + len * 0.5f, blockAt.y + 0.2f, blockAt.z - across * 0.5f - 0.08f};
        else if (e.alternatorFront)
            at = {e.alternatorSide * (across * 0.5f + 0.04f), blockAt.y - 0.1f * height, beltAt + 0.03f + len * 0.5f};
        else
            at = {e.alternatorSide * (across * 0.5f + 0.07f), blockAt.y + 0.14f * height, beltAt + 0.03f + len * 0.5f};
        MechPiece& alt = b.Part("S", "Alternator", at);
        alt.style = style;
        alt.size = {0.13f, 0, len};
        alt.radius = pulley;
        Vector3 pulleyAt = at;
        if (trans)
            pulleyAt.x = beltAt + innerPlane;
        else
            pulleyAt.z = beltAt + innerPlane;
        SetPath(alt, {pulleyAt});
        alternatorLoop.emplace_back(pulleyAt, pulley);
    }
    if (b.Has('S', "Rolki")) {
        const float side = trans ? 1.0f : static_cast<float>(-e.alternatorSide);
        const float plane = beltAt - innerPlane;
        std::vector<Vector3> idlers;
        if (trans)
            idlers = {{plane, blockAt.y + 0.22f * height, blockAt.z + 0.1f},
                      {plane, blockAt.y - 0.02f * height, blockAt.z + 0.17f}};
        else
            idlers = {{side * 0.13f, blockAt.y + 0.2f * height, plane},
                      {side * 0.19f, blockAt.y - 0.06f * height, plane}};
        MechPiece& rollers = b.Part("S", "Rolki", Centroid(idlers));
        rollers.style = style;
        rollers.radius = 0.034f;
        SetPath(rollers, idlers);
        for (const Vector3& c : idlers) (twoBelts ? idlerLoop : alternatorLoop).emplace_back(c, 0.034f);
    }
    auto belt = [&](const char* word, std::vector<std::pair<Vector3, float>> pulleys, float plane) {
        if (!b.Has('S', word)) return;
        for (auto& [c, r] : pulleys) (trans ? c.x : c.z) = plane;
        const std::vector<Vector3> loop = BeltLoop(pulleys, axis);
        MechPiece& p = b.Part("S", word, Centroid(loop));
        p.style = style;
        SetPath(p, loop);
    };
    if (twoBelts) {
        idlerLoop.insert(idlerLoop.begin(), {crankAt, 0.07f});
        belt("Pasek1", idlerLoop, beltAt - innerPlane);
        belt("Pasek2", alternatorLoop, beltAt + innerPlane);
    } else {
        belt("Pasek", alternatorLoop, beltAt);
    }

    // Starter against the bell housing.
    if (b.Has('S', "Rozrusznik")) {
        Vector3 at;
        if (trans)
            at = {blockAt.x + along * 0.5f - 0.12f, blockBottom + 0.12f, blockAt.z + across * 0.5f + 0.06f};
        else
            at = {e.starterSide * (across * 0.5f + 0.045f), blockBottom + 0.085f, blockAt.z + along * 0.5f - 0.1f};
        MechPiece& st = b.Part("S", "Rozrusznik", at);
        st.style = style;
        st.size = {0, 0, 0.17f};
    }

    // Air intake: filter, flow meter behind it, then the pipe to the throttle.
    const float si = static_cast<float>(e.intakeSide);
    Vector3 filterAt = trans ? Vector3(blockAt.x + along * 0.5f + 0.26f, h.y - 0.085f, blockAt.z - 0.05f)
                             : Vector3(si * (h.x - 0.12f), 0.02f, -h.z + e.filterAt);
    filterAt.x = std::clamp(filterAt.x, -h.x + 0.09f, h.x - 0.09f);
    const char* filterWord = b.Has('S', "FiltrPowietrza") ? "FiltrPowietrza" : "FiltrPow";
    if (b.Has('S', filterWord)) {
        MechPiece& f = b.Part("S", filterWord, filterAt);
        f.size = {0.15f, 0, 0.17f};
        f.variant = e.filter;
    }
    const Vector3 meterAt = filterAt + Vector3(trans ? -0.16f : 0.0f, trans ? -0.02f : 0.0f, trans ? 0.0f : 0.2f);
    if (b.Has('S', "Przeplywomierz")) {
        MechPiece& mf = b.Part("S", "Przeplywomierz", meterAt);
        mf.size = {0, 0, 0.13f};
        if (trans) mf.rotation = {0, 90, 0};
    }
    // The throttle on the head behind the belt end, clear of the alternator.
    const Vector3 throttle = alongBlock(0.05f, camTop - 0.02f, si * across * 0.32f);
    for (const char* word : {"FiltrPowRura"}) {
        if (!b.Has('S', word)) continue;
        const Vector3 from = meterAt + Vector3(0, 0, 0.08f);
        const std::vector<Vector3> path{from, from + Vector3(-si * 0.06f, 0.03f, 0.08f),
                                        throttle + Vector3(si * 0.08f, 0.02f, 0.0f), throttle};
        MechPiece& pipe = b.Part("S", word, Centroid(path));
        pipe.radius = 0.034f;
        SetPath(pipe, path);
    }

    // Ignition: a coil at the front of the cam cover and a cable to each plug.
    // One plug a cylinder, down the cam cover or, on a vee, down each bank's.
    std::vector<Vector3> plugs;
    const int perBank = e.vee ? e.cylinders / 2 : e.cylinders;
    for (int bank = 0; bank < (e.vee ? 2 : 1); ++bank)
        for (int i = 0; i < perBank; ++i) {
            const float share = -0.36f + 0.72f * (static_cast<float>(i) + 0.5f) / static_cast<float>(perBank);
            const float off = e.vee ? (bank == 0 ? 1.0f : -1.0f) * across * 0.27f : 0.0f;
            plugs.push_back(alongBlock(share, camTop - (e.vee ? 0.03f : 0.0f), off));
        }
    if (b.Has('S', "Kable")) {
        const Vector3 coil = alongBlock(-0.46f, camTop + 0.02f, -si * 0.1f);
        std::vector<Vector3> path{coil};
        path.insert(path.end(), plugs.begin(), plugs.end());
        MechPiece& c = b.Part("S", "Kable", Centroid(path));
        SetPath(c, path);
    }
    if (b.Has('S', "Pokrywa")) {
        MechPiece& cover = b.Part("S", "Pokrywa", alongBlock(0.02f, camTop + 0.075f, 0.0f));
        cover.size =
            trans ? Vector3(along * 0.82f, 0.03f, across * 0.8f) : Vector3(across * 0.8f, 0.03f, along * 0.82f);
    }

    // Exhaust manifold on its side of the head, its collector low beside the block.
    const float sm = static_cast<float>(e.manifoldSide);
    Vector3 exhaust = bay.centre + Vector3(sm * 0.25f, -h.y, blockAt.z);
    if (b.Has('S', "Kolektor") && !b.Has('S', "Turbo")) {
        std::vector<Vector3> ports;
        for (int i = 0; i < perBank; ++i) {
            const float t = -0.36f + 0.72f * (static_cast<float>(i) + 0.5f) / static_cast<float>(perBank);
            ports.push_back(
                trans ? Vector3(blockAt.x + along * t * 0.75f, blockAt.y + 0.2f * height, blockAt.z - across * 0.44f)
                      : Vector3(blockAt.x + sm * (across * 0.5f + 0.03f), blockAt.y + 0.2f * height,
                                blockAt.z + along * t));
        }
        const Vector3 collector =
            trans ? Vector3(blockAt.x - 0.04f, blockAt.y - 0.12f, blockAt.z - across * 0.5f - 0.1f)
                  : Vector3(blockAt.x + sm * (across * 0.5f + 0.1f), blockAt.y - 0.12f, blockAt.z + along * 0.05f);
        std::vector<Vector3> path{collector};
        path.insert(path.end(), ports.begin(), ports.end());
        MechPiece& m = b.Part("S", "Kolektor", Centroid(path));
        SetPath(m, path);
        exhaust = bay.centre + collector - Vector3(0, 0.08f, 0);
    }
    if (b.Has('S', "KolektorRura")) {
        const Vector3 top(blockAt.x + sm * (across * 0.46f), blockAt.y + 0.16f * height, blockAt.z);
        const std::vector<Vector3> path{top, top + Vector3(sm * 0.08f, -0.12f, 0.05f),
                                        Vector3(sm * 0.2f, -h.y - 0.02f, blockAt.z + 0.16f)};
        MechPiece& m = b.Part("S", "KolektorRura", Centroid(path));
        m.radius = 0.026f;
        SetPath(m, path);
        exhaust = bay.centre + path.back();
    }
    return exhaust;
}

// Exhaust ---------------------------------------------------------------------

void AddExhaust(Builder& b, const ExhaustLayout& e, const Vector3& start) {
    const CarProportions& s = b.proportions;
    // The group is seen only on its own (the car hides it), so the line is
    // laid out for the car view: its boxes at their own sizes, the pipes
    // between them short, the whole about 1.1 m long round the group's
    // origin, where the view's pivot goes, with the tank and its pump over
    // its middle. The camera circling at the nearest zoom (0.7 m) stays
    // clear of all of it.
    b.Group("P", Vector3(0.0f, s.rideHeight - 0.005f, start.z + (s.TailZ() - start.z) * 0.5f));
    const float x = 0.0f, y = 0.0f;
    const float half = 0.54f;
    const float scale = std::clamp(s.length / 4.5f, 0.9f, 1.05f);  // a bigger car, bigger boxes

    struct Span {
        std::string word;
        float length;
    };
    std::vector<Span> spans;
    float boxes = 0.0f;
    int pipes = 0;
    for (const std::string& w : e.order) {
        if (!b.Has('P', w)) continue;
        float len = 0.0f;
        if (w == "Katalizator")
            len = 0.3f * scale;
        else if (w == "TlumikB")
            len = 0.34f * scale;
        else if (w.rfind("TlumikA", 0) == 0)
            len = 0.28f * scale;
        else
            ++pipes;
        // The rear pair stand side by side: one length for both.
        if (w == "TlumikA2") len = 0.0f;
        boxes += len;
        spans.push_back({w, len});
    }
    const float pipe = std::max(0.07f, (2.0f * half - boxes) / static_cast<float>(std::max(1, pipes)));
    const float rearLength = 0.28f * scale;

    float z = -half;
    bool firstPipe = true;
    const bool rearPair = b.Has('P', "TlumikA1");
    for (const Span& sp : spans) {
        if (sp.word == "TlumikA1" || sp.word == "TlumikA2") {
            // The rear pair side by side, fed by one splitter.
            const float side = sp.word == "TlumikA1" ? 1.0f : -1.0f;
            MechPiece& p = b.Part("P", sp.word, {x + side * 0.17f, y, half - rearLength * 0.5f});
            p.style = sp.word == "TlumikA1" ? 1 : 2;
            p.variant = e.box + 4 * e.tip;
            p.size = Vector3(0.18f, 0.12f, rearLength) * Vector3(scale, scale, 1.0f);
            continue;
        }
        if (sp.word == "TlumikA") {
            MechPiece& p = b.Part("P", sp.word, {x, y, half - rearLength * 0.5f});
            p.style = 3;
            p.variant = e.box + 4 * e.tip;
            p.size = {0.42f * scale, 0.13f * scale, rearLength};
            continue;
        }
        if (sp.length > 0.0f) {
            MechPiece& p = b.Part("P", sp.word, {x, y, z + sp.length * 0.5f});
            p.size = sp.word == "Katalizator" ? Vector3(0.19f * scale, 0.1f * scale, sp.length)
                                              : Vector3(0.22f * scale, 0.13f * scale, sp.length);
            p.variant = e.box;
            if (sp.word == "TlumikB" && rearPair) {
                // Its outlet splits to the inlets of the rear pair, towards the pair's middle.
                p.style = 4;
                SetPath(p, {{x, y, z + sp.length},
                            {x + 0.1f, y, half - rearLength - 0.06f},
                            {x - 0.1f, y, half - rearLength - 0.06f}});
            }
            z += sp.length;
            continue;
        }
        // A pipe: the first one comes down from the engine's manifold.
        std::vector<Vector3> path;
        if (firstPipe)
            path = {{x + 0.05f, y + 0.2f, z - 0.04f},
                    {x + 0.04f, y + 0.12f, z},
                    {x, y + 0.02f, z + pipe * 0.5f},
                    {x, y, z + pipe}};
        else
            path = {{x, y, z + 0.03f}, {x, y, z + pipe - 0.03f}};
        firstPipe = false;
        MechPiece& p = b.Part("P", sp.word, Centroid(path));
        SetPath(p, path);
        z += pipe;
    }

    // The tank over the line's middle, its pump on top.
    const Vector3 tank(0.0f, y + 0.2f, -0.12f);
    MechPiece& t = b.Construction("P", "Zbiornik", tank);
    t.size = {0.52f, 0.17f, 0.38f};
    t.style = e.side > 0.0f ? -1 : 1;  // the filler neck leaves on the side away from where the exhaust ran
    if (b.Has('P', "PompaPaliwa")) b.Part("P", "PompaPaliwa", tank + Vector3(0.1f, 0.091f, 0.0f));
}

MechanicsPlan MakePlan(const CarProportions& proportions, const EngineLayout& engine, const ExhaustLayout& exhaust,
                       const CornerLayout& corners, const PlanExtras& extras) {
    Builder b(proportions);
    AddWheels(b, corners);
    Vector3 start = AddEngine(b, engine);
    if (extras) extras(b, start);
    AddExhaust(b, exhaust, start);
    AddDashboard(b);
    return b.Take();
}

// Dashboard -------------------------------------------------------------------

void AddDashboard(Builder& b) {
    const CarProportions& s = b.proportions;
    // The group is seen only on its own, never in the car (the cabin's own
    // trim stands there), so it is laid out for the car view: its origin,
    // where the view's pivot goes, sits at the driver's eyes; the dashboard
    // stands beyond it facing the front of the car, where the camera comes
    // from, so the player sees it as from the driver's seat (the driver
    // then on the left of the view, as in the cabin), and clear of the
    // pivot by more than the nearest zoom round the whole circle.
    b.Group("W", s.dashboard);
    const Vector3 turned(0.0f, 180.0f, 0.0f);
    // The dashboard's face stands this far beyond the pivot, its middle a
    // little towards the driver, so that the steering wheel, which comes out
    // towards the pivot, stays clear of the view's nearest zoom.
    const float face = 0.42f, across = 0.0f;
    // A piece placed in the dashboard's own frame (face towards +z, driver on +x).
    auto place = [&](const Vector3& onDash) { return Vector3(across - onDash.x, onDash.y - 0.09f, face - onDash.z); };
    MechPiece& dash = b.Construction("W", "Deska", place(Vector3(0.0f)), turned);
    // The driver's half and the centre stack: what the view shows close up.
    dash.size = {0.78f, 0.34f, 0.28f};
    // The windscreen's line over the dashboard, in the dashboard's frame: its top stays under it.
    dash.path = {Vector3(0.0f, s.bonnetHeight, s.windscreenBase) - s.dashboard,
                 Vector3(0.0f, s.roofHeight, s.roofFront) - s.dashboard};
    dash.style = static_cast<int>(s.model);
    b.Construction("W", "Kierownica", place({0.34f, -0.03f, 0.17f}), turned).radius = 0.16f;
    // The computer's screen and the climate unit below it in the centre stack.
    // The climate unit slides up when it comes off, so it sits a slide's length below the screen.
    if (b.Has('W', "Komputer")) b.Part("W", "Komputer", place({0.0f, 0.05f, 0.07f}), turned);
    if (b.Has('W', "Klimatyzator")) b.Part("W", "Klimatyzator", place({0.0f, -0.145f, 0.09f}), turned);
}

}  // namespace planning
}  // namespace content::cars
