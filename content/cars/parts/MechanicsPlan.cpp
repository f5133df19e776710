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

void AddWheels(Builder& b) {
    const CarProportions& s = b.proportions;
    const WheelMeasures m = MeasuresOf(s);
    for (int n = 1; n <= 4; ++n) {
        const bool left = n % 2 == 1, front = n <= 2;
        const float side = left ? 1.0f : -1.0f;
        const float track = (front ? s.trackFront : s.trackRear) * 0.5f;
        const std::string group = std::string("K") + std::to_string(n);
        b.Group(group, {side * track, s.wheelRadius, front ? s.FrontAxleZ() : s.RearAxleZ()});
        // x measured outboard from the wheel's centre.
        auto out = [side](float x, float y, float z) { return Vector3(side * x, y, z); };
        const Vector3 turned = left ? Vector3(0.0f) : Vector3(0, 180, 0);

        b.Part(group, "Kolo", Vector3(0.0f), turned);
        b.Part(group, "Tarcza", out(m.discX, 0, 0), turned);
        b.Construction(group, "Piasta", out(m.discX + m.discThickness * 0.5f + m.hatDepth - 0.007f, 0, 0), turned);

        // Calipers ahead of the front discs and behind the rear ones; each is
        // turned so its own -z lifts it off the disc's edge and its own +x
        // stays outboard.
        const float zc = (front ? -1.0f : 1.0f) * m.caliperRadius;
        const Vector3 caliperTurn =
            front ? (left ? Vector3(0.0f) : Vector3(0, 0, 180)) : (left ? Vector3(180, 0, 0) : Vector3(0, 180, 0));
        b.Part(group, "Szczeki", out(m.discX, 0, zc), caliperTurn);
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
        // The strut stays under the wing: its top a hand below the bonnet
        // (or the rear deck), so it never shows through the body.
        constexpr float kLean = 7.0f;
        const float cosLean = std::cos(kLean * engine::math::kDeg2Rad);
        const float ceiling = (front ? s.bonnetHeight : std::min(s.tailHeight, s.beltHeight)) - 0.1f - s.wheelRadius;
        const float strutLength = std::clamp((ceiling - 0.17f) / cosLean, 0.2f, 0.46f);
        const Vector3 strut = out(knuckle - 0.072f, 0.17f + strutLength * 0.5f * cosLean, 0);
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
    return {proportions.engineBay.center, proportions.engineBay.size * 0.5f};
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
    const float across = trans ? 0.38f : 0.4f;
    const float along = trans ? 0.52f : std::min(0.56f, h.z * 0.9f);
    const Vector3 blockAt = trans ? Vector3(-0.12f, -h.y - 0.03f + 0.56f * height, -0.02f)
                                  : Vector3(0.0f, -h.y - 0.03f + 0.56f * height, -h.z + 0.3f + along * 0.5f);
    MechPiece& block = b.Construction("S", "BlokSilnika", blockAt);
    block.style = style;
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
        b.Part("S", "Chlodnica", {0.0f, -0.02f, -h.z + 0.04f}).size = radiatorSize;
    else if (e.radiator)
        b.Construction("S", "ChlodnicaWody", {0.0f, -0.02f, -h.z + 0.04f}).size = radiatorSize;

    // Battery in a rear corner under the scuttle, on its tray at the wing's height.
    if (b.Has('S', "Akumulator"))
        b.Part("S", "Akumulator", {static_cast<float>(e.batterySide) * (h.x - 0.16f), -h.y + 0.3f, h.z - 0.2f}).size = {
            0.25f, 0.18f, 0.175f};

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
    if (b.Has('S', filterWord)) b.Part("S", filterWord, filterAt).size = {0.15f, 0, 0.17f};
    const Vector3 meterAt = filterAt + Vector3(trans ? -0.16f : 0.0f, trans ? -0.02f : 0.0f, trans ? 0.0f : 0.2f);
    if (b.Has('S', "Przeplywomierz")) {
        MechPiece& mf = b.Part("S", "Przeplywomierz", meterAt);
        mf.size = {0, 0, 0.13f};
        if (trans) mf.rotation = {0, 90, 0};
    }
    const Vector3 throttle = alongBlock(-0.15f, camTop - 0.02f, si * across * 0.32f);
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
    std::vector<Vector3> plugs;
    for (int i = 0; i < 4; ++i) plugs.push_back(alongBlock(-0.33f + 0.22f * static_cast<float>(i), camTop, 0.0f));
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
        for (int i = 0; i < 4; ++i) {
            const float t = -0.33f + 0.22f * static_cast<float>(i);
            ports.push_back(
                trans ? Vector3(blockAt.x + along * t * 0.75f, blockAt.y + 0.2f * height, blockAt.z - across * 0.44f)
                      : Vector3(blockAt.x + sm * across * 0.44f, blockAt.y + 0.2f * height, blockAt.z + along * t));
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
    const float y = s.rideHeight - 0.005f;
    const float tail = s.TailZ() - 0.32f;
    const float front = start.z + 0.3f;
    const Vector3 centre(0.0f, y, (front + tail) * 0.5f);
    b.Group("P", centre);
    auto local = [&](const Vector3& carFrame) { return carFrame - centre; };
    const float x = e.side;

    // Lengths of the boxes; the pipes take what is left between them.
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
            len = 0.36f;
        else if (w == "TlumikB")
            len = 0.44f;
        else if (w.rfind("TlumikA", 0) == 0)
            len = 0.36f;
        else
            ++pipes;
        boxes += len;
        spans.push_back({w, len});
    }
    const float free = std::max(0.3f, (tail - front) - boxes);
    const float pipe = free / static_cast<float>(std::max(1, pipes));

    float z = front;
    bool firstPipe = true;
    const bool rearPair = b.Has('P', "TlumikA1");
    for (const Span& sp : spans) {
        if (sp.word == "TlumikA1" || sp.word == "TlumikA2") {
            // The rear pair side by side, fed by one splitter.
            const float side = sp.word == "TlumikA1" ? 1.0f : -1.0f;
            MechPiece& p = b.Part("P", sp.word, local({x * 0.5f + side * 0.2f, y, tail}));
            p.style = sp.word == "TlumikA1" ? 1 : 2;
            p.size = {0.2f, 0.13f, 0.36f};
            continue;
        }
        if (sp.word == "TlumikA") {
            MechPiece& p = b.Part("P", sp.word, local({x * 0.5f, y, tail}));
            p.style = 3;
            p.size = {0.46f, 0.14f, 0.36f};
            continue;
        }
        if (sp.length > 0.0f) {
            MechPiece& p = b.Part("P", sp.word, local({x, y, z + sp.length * 0.5f}));
            p.size = sp.word == "Katalizator" ? Vector3(0.2f, 0.11f, sp.length) : Vector3(0.24f, 0.14f, sp.length);
            if (sp.word == "TlumikB" && rearPair) {
                // Its outlet splits to the inlets of the rear pair, which sit towards the pair's middle.
                p.style = 4;
                SetPath(p, {local({x, y, z + sp.length}), local({x * 0.5f + 0.14f, y, tail - 0.24f}),
                            local({x * 0.5f - 0.14f, y, tail - 0.24f})});
            }
            z += sp.length;
            continue;
        }
        // A pipe: the first one comes down from the engine.
        std::vector<Vector3> path;
        if (firstPipe) {
            path = {start,
                    start + Vector3(0, -0.08f, 0.1f),
                    Vector3((start.x + x) * 0.5f, y + 0.01f, front - 0.02f),
                    Vector3(x, y, z + pipe * 0.4f),
                    {x, y, z + pipe}};
        } else {
            path = {Vector3(x, y, z + 0.05f), Vector3(x, y, z + pipe - 0.05f)};
        }
        firstPipe = false;
        for (Vector3& q : path) q = local(q);
        MechPiece& p = b.Part("P", sp.word, Centroid(path));
        SetPath(p, path);
        z += pipe;
    }

    // The tank ahead of the rear axle, clear of the exhaust, its pump on top.
    const Vector3 tank(-x * 0.55f, s.rideHeight + 0.12f, s.RearAxleZ() - 0.45f);
    MechPiece& t = b.Construction("P", "Zbiornik", local(tank));
    t.size = {0.6f, 0.2f, 0.46f};
    t.style = tank.x > 0.0f ? 1 : -1;  // the filler neck leaves on the tank's side, away from the exhaust
    if (b.Has('P', "PompaPaliwa")) b.Part("P", "PompaPaliwa", local(tank + Vector3(0.12f, 0.106f, 0.0f)));
}

MechanicsPlan MakePlan(const CarProportions& proportions, const EngineLayout& engine, const ExhaustLayout& exhaust,
                       const PlanExtras& extras) {
    Builder b(proportions);
    AddWheels(b);
    Vector3 start = AddEngine(b, engine);
    if (extras) extras(b, start);
    AddExhaust(b, exhaust, start);
    AddDashboard(b);
    return b.Take();
}

// Dashboard -------------------------------------------------------------------

void AddDashboard(Builder& b) {
    const CarProportions& s = b.proportions;
    b.Group("W", s.dashboard);
    MechPiece& dash = b.Construction("W", "Deska", Vector3(0.0f));
    dash.size = {std::min(s.cabin.size.x - 0.06f, s.width - 0.3f), 0.34f, 0.3f};
    // The windscreen's line over the dashboard (its foot, then where it meets
    // the roof): the dashboard's top stays under it.
    dash.path = {Vector3(0.0f, s.bonnetHeight, s.windscreenBase) - s.dashboard,
                 Vector3(0.0f, s.roofHeight, s.roofFront) - s.dashboard};
    b.Construction("W", "Kierownica", {dash.size.x * 0.25f, -0.02f, 0.27f}).radius = 0.185f;
    // The computer's screen and the climate unit below it in the dashboard's face.
    // The climate unit slides up when it comes off, so it sits a slide's length below the screen.
    if (b.Has('W', "Komputer")) b.Part("W", "Komputer", {0.0f, 0.05f, 0.07f});
    if (b.Has('W', "Klimatyzator")) b.Part("W", "Klimatyzator", {0.0f, -0.145f, 0.09f});
}

}  // namespace planning
}  // namespace content::cars
