/*
 * Computes the car's skin as two parametric grids, the lower body and the glasshouse, and cuts
 * meshes out of them. The constructor picks the sample lines, so that panel and pane edges fall on
 * grid lines, and binds each grid to the functions that give its points and outward directions.
 * Lower builds its sections from HalfWidth, Bottom and Top; Glass stands on Lower's shoulder and
 * rises to GlassTop. SurfaceGrid::Cells then turns the cells a caller picks into a mesh wound
 * outwards.
 */
#include "content/cars/BodyShape.h"

#include <algorithm>
#include <cmath>

namespace content::cars {

using engine::math::kPi;

namespace {

// Sign-preserving power that makes a sine or cosine trace a superellipse. With n = 2 it returns v,
// a plain ellipse; with n = 4, 0.707 becomes 0.841, pushing the corner out.
float Sc(float v, float n) { return std::copysign(std::pow(std::fabs(v), 2.0f / n), v); }
float Smooth(float t) {
    // Clamping lets callers pass values outside 0..1, and keeps the result from going negative
    // where it is then raised to a fractional power.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
constexpr float kDeg = kPi / 180.0f;

// Sample positions: every cut line exactly, and nothing further apart than step.
std::vector<float> Samples(std::vector<float> cuts, float from, float to, float step) {
    // Needs from <= to, otherwise both ends are erased and there is no last element to read. Of
    // cuts within 4 mm of each other the lowest survives, which avoids sliver cells.
    cuts.push_back(from);
    cuts.push_back(to);
    std::erase_if(cuts, [&](float c) { return c < from - 1e-5f || c > to + 1e-5f; });
    std::sort(cuts.begin(), cuts.end());
    std::vector<float> out;
    for (float c : cuts)
        if (out.empty() || c - out.back() > 0.004f) out.push_back(std::clamp(c, from, to));
    std::vector<float> filled;
    for (std::size_t i = 0; i + 1 < out.size(); ++i) {
        const float gap = out[i + 1] - out[i];
        // A gap of 0.33 with step 0.14 needs ceil(2.36) = 3 parts of 0.11. The gap's end is left
        // to the next gap, or to the final push after the loop.
        const int n = std::max(1, static_cast<int>(std::ceil(gap / step)));
        for (int k = 0; k < n; ++k) filled.push_back(out[i] + gap * static_cast<float>(k) / static_cast<float>(n));
    }
    filled.push_back(out.back());
    return filled;
}

}  // namespace

mesh::MeshData SurfaceGrid::Cells(const std::function<bool(float, float)>& keep) const {
    mesh::MeshData m;
    const std::size_t na = along.size(), nr = around.size();
    if (na < 2 || nr < 2) return m;
    // -1 marks a grid point without a vertex yet. Vertices are made on first use, so rejected
    // cells leave no stray ones and neighbouring kept cells share theirs.
    std::vector<std::int64_t> index(na * nr, -1);
    auto vertex = [&](std::size_t i, std::size_t j) {
        // The wrap lets the last cell of a closed section join the first column's vertices.
        const std::size_t k = i * nr + j % nr;
        if (index[k] < 0) {
            index[k] = m.AddVertex(point(along[i], around[j % nr]),
                                   {static_cast<float>(j) / static_cast<float>(nr), along[i]});
        }
        return static_cast<std::uint32_t>(index[k]);
    };
    const std::size_t cellsAround = closedAround ? nr : nr - 1;
    for (std::size_t i = 0; i + 1 < na; ++i)
        for (std::size_t j = 0; j < cellsAround; ++j) {
            const float a0 = around[j];
            // The closing cell ends a full turn on. In the lower body it runs from 390 to 398
            // degrees, middle 394, on the left side; without the added turn the middle would be
            // 214, on the right.
            float a1 = j + 1 < nr ? around[j + 1] : around[0] + 2.0f * kPi;
            const float za = (along[i] + along[i + 1]) * 0.5f, ta = (a0 + a1) * 0.5f;
            if (!keep(za, ta)) continue;
            const std::uint32_t a = vertex(i, j), b = vertex(i + 1, j), c = vertex(i + 1, j + 1), d = vertex(i, j + 1);
            // Adding both triangles' normals still gives a direction when one triangle has
            // collapsed, as can happen where points are drawn onto an arch.
            const Vector3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]) +
                              glm::cross(m.positions[c] - m.positions[a], m.positions[d] - m.positions[a]);
            if (glm::dot(n, outward(za, ta)) >= 0.0f)
                m.AddQuad(a, b, c, d);
            else
                m.AddQuad(a, d, c, b);
        }
    return m;
}

// The shape keeps a reference to the proportions, and the grids' functions capture this. The
// proportions must outlive the shape, and the shape must stay at its address while its grids are
// in use; a copy's grids would still call the original.
BodyShape::BodyShape(const CarProportions& s) : proportions(s) {
    shoulder = 38.0f * kDeg;
    sill = -42.0f * kDeg;
    // 4 cm inside the inner face of the wheels on the narrower track: 0.76 - 0.1025 - 0.04 =
    // 0.6175 for Car_1.
    innerX = std::min(s.trackFront, s.trackRear) * 0.5f - s.tyreWidth * 0.5f - 0.04f;

    // Lower body: along z every line a panel or an arch is cut at.
    std::vector<float> cuts{s.NoseZ() + 0.15f,        s.doorFront,      s.doorRear,
                            s.windscreenBase - 0.03f, s.windscreenBase, s.rearWindowBase,
                            s.rearWindowBase + 0.03f, s.TailZ() - 0.12f};
    if (s.doorsPerSide == 2) cuts.insert(cuts.end(), {s.doorSplit - 0.04f, s.doorSplit, s.doorSplit + 0.04f});
    std::vector<float> fine;
    // Eleven lines per axle, reaching 1.1 radii either way. The limit of 1.15 leaves room for
    // rounding in the float counter, so the last line is not lost.
    for (float axle : {s.FrontAxleZ(), s.RearAxleZ()})
        for (float k = -1.1f; k <= 1.15f; k += 0.22f) cuts.push_back(axle + k * s.archRadius);
    lower.along = Samples(cuts, s.NoseZ(), s.TailZ(), 0.14f);

    // Round the section: the top (bonnet, deck) from one shoulder to the
    // other, each side down to its sill, the floor between the sills.
    auto span = [](std::vector<float>& out, float from, float to, int steps) {
        // The end value is left out because the next span starts on it. The lower body closes by
        // wrapping; the glasshouse is open, so its final kPi is pushed separately.
        for (int k = 0; k < steps; ++k)
            out.push_back(from + (to - from) * static_cast<float>(k) / static_cast<float>(steps));
    };
    span(lower.around, shoulder, kPi - shoulder, 8);
    span(lower.around, kPi - shoulder, kPi - sill, 10);
    span(lower.around, kPi - sill, 2.0f * kPi + sill, 1);
    span(lower.around, 2.0f * kPi + sill, 2.0f * kPi + shoulder, 10);
    lower.closedAround = true;
    lower.point = [this](float z, float t) { return Lower(z, t); };
    lower.outward = [this](float z, float t) {
        // Uses the uncut surface, so the direction does not depend on how the arches shift points.
        const Vector3 p = Lower(z, t, false);
        return Vector3(p.x, p.y - (Bottom(z) + Top(z)) * 0.5f, 0.0f);
    };

    // Glasshouse.
    std::vector<float> glassCuts{s.roofFront,         s.roofRear,         s.windscreenBase + 0.02f,
                                 s.roofFront - 0.02f, s.roofRear + 0.02f, s.rearWindowBase - 0.02f,
                                 s.doorFront,         s.doorRear,         s.windscreenBase + 0.14f};
    if (s.doorsPerSide == 2) glassCuts.insert(glassCuts.end(), {s.doorSplit - 0.05f, s.doorSplit + 0.05f});
    // The fixed quarter glass.
    if (s.quarterRear > s.quarterFront) glassCuts.insert(glassCuts.end(), {s.quarterFront, s.quarterRear});
    // Edges of the door panes and quarter glass, matching the offsets in BodyPlan's Make. For
    // instance, doorRear - 0.25 is where Car_6's small pane begins.
    glassCuts.insert(glassCuts.end(), {s.doorRear - 0.05f, s.doorRear - 0.06f, s.doorRear - 0.3f, s.doorRear - 0.25f,
                                       s.doorRear + 0.07f, s.roofRear - 0.1f, s.roofRear + 0.18f});
    glass.along = Samples(glassCuts, GlassStart(), GlassEnd(), 0.15f);
    std::vector<float> phi{0.0f, kSideGlassLow, kSideGlassTop, kScreenEdge};
    span(glass.around, 0.0f, kSideGlassLow, 1);
    span(glass.around, kSideGlassLow, kSideGlassTop, 3);
    span(glass.around, kSideGlassTop, kScreenEdge, 2);
    span(glass.around, kScreenEdge, kPi - kScreenEdge, 5);
    span(glass.around, kPi - kScreenEdge, kPi - kSideGlassTop, 2);
    span(glass.around, kPi - kSideGlassTop, kPi - kSideGlassLow, 3);
    span(glass.around, kPi - kSideGlassLow, kPi, 1);
    glass.around.push_back(kPi);
    glass.point = [this](float z, float p) { return Glass(z, p); };
    glass.outward = [this](float z, float p) {
        const Vector3 q = Glass(z, p);
        // Measured from 30 cm below the shoulder, so even the foot of the glass has an upward part
        // to its direction.
        return Vector3(q.x, q.y - Lower(z, shoulder, false).y + 0.3f, 0.0f);
    };
}

// Full width between the axles, narrowing to 74% at the nose and 82% at the tail. The second term
// acts on the last 30% or so of each overhang and rounds the corners. The headlamp positions in
// the proportions table use the same 0.74.
float BodyShape::HalfWidth(float z) const {
    const CarProportions& s = proportions;
    float t = 0.0f, taper = 0.0f;
    if (z < s.FrontAxleZ()) {
        t = (s.FrontAxleZ() - z) / (s.FrontAxleZ() - s.NoseZ());
        taper = 0.06f * t * t + 0.2f * std::pow(Smooth((t - 0.7f) / 0.3f), 1.6f);
    } else if (z > s.RearAxleZ()) {
        t = (z - s.RearAxleZ()) / (s.TailZ() - s.RearAxleZ());
        taper = 0.04f * t * t + 0.14f * std::pow(Smooth((t - 0.72f) / 0.28f), 1.6f);
    }
    return s.width * 0.5f * (1.0f - taper);
}

float BodyShape::Bottom(float z) const {
    const CarProportions& s = proportions;
    float lift = 0.0f;
    // The underside starts to rise 37.5% of the way along the overhang, where 1.6t - 0.6 passes
    // zero, and reaches 12 cm at the nose.
    if (z < s.FrontAxleZ()) lift = 0.12f * Smooth((s.FrontAxleZ() - z) / (s.FrontAxleZ() - s.NoseZ()) * 1.6f - 0.6f);
    if (z > s.RearAxleZ()) lift = 0.14f * Smooth((z - s.RearAxleZ()) / (s.TailZ() - s.RearAxleZ()) * 1.6f - 0.6f);
    return s.rideHeight + lift;
}

// Three profiles are blended in order, each over the result of the last: bonnet, belt, deck. The
// blends span 30 cm, so the outline has no step at either glass base.
float BodyShape::Top(float z) const {
    const CarProportions& s = proportions;
    const float nose = s.NoseZ(), tail = s.TailZ();
    // Bonnet: up from the nose, flattening towards the windscreen.
    const float u = std::clamp((z - nose) / (s.windscreenBase - nose), 0.0f, 1.0f);
    float y = s.noseHeight + (s.bonnetHeight - s.noseHeight) * (1.0f - std::pow(1.0f - u, 2.4f));
    // Cabin: the belt, rising a little towards the back.
    const float cabin = Smooth((z - s.windscreenBase + 0.12f) / 0.3f);
    const float belt =
        s.beltHeight + 0.03f * std::clamp((z - s.windscreenBase) / (s.rearWindowBase - s.windscreenBase), 0.0f, 1.0f);
    y = y + (belt - y) * cabin;
    // Deck or tailgate sill, rounding off at the very back.
    const float deck = Smooth((z - s.rearWindowBase + 0.15f) / 0.3f);
    y = y + (s.tailHeight - y) * deck;
    y -= 0.08f * std::pow(Smooth((z - (tail - 0.18f)) / 0.18f), 2.0f);
    return y;
}

int BodyShape::SideOf(float theta) const {
    // fmod keeps the sign, so negative angles need a turn added: -30 degrees becomes 330, on the
    // left. The shoulder and sill angles themselves count as top and floor; IsTop and IsBottom
    // repeat these limits and must change with them.
    float t = std::fmod(theta, 2.0f * kPi);
    if (t < 0) t += 2.0f * kPi;
    if (t >= shoulder && t <= kPi - shoulder) return 0;
    if (t > kPi - shoulder && t < kPi - sill) return -1;
    if (t >= kPi - sill && t <= 2.0f * kPi + sill) return 0;
    return 1;
}

bool BodyShape::IsTop(float theta) const {
    float t = std::fmod(theta, 2.0f * kPi);
    if (t < 0) t += 2.0f * kPi;
    return t >= shoulder && t <= kPi - shoulder;
}

bool BodyShape::IsBottom(float theta) const {
    float t = std::fmod(theta, 2.0f * kPi);
    if (t < 0) t += 2.0f * kPi;
    return t >= kPi - sill && t <= 2.0f * kPi + sill;
}

Vector3 BodyShape::Lower(float z, float theta, bool cutArches) const {
    const float w = HalfWidth(z), yb = Bottom(z), yt = Top(z);
    const float c = (yb + yt) * 0.5f, b = (yt - yb) * 0.5f, n = proportions.squareness;
    Vector3 p(w * Sc(std::cos(theta), n), c + b * Sc(std::sin(theta), n), z);
    // The bonnet's raised middle, from behind the nose to the windscreen's foot.
    if (const float bulge = proportions.face.bulge; bulge > 0.0f && IsTop(theta)) {
        const CarProportions& s = proportions;
        const float across = Smooth(1.0f - std::fabs(p.x) / (0.34f * s.width));
        // The bulge fades out 4 cm ahead of the windscreen base, so the glass foot is not lifted
        // by it.
        const float along =
            Smooth((z - s.NoseZ() - 0.06f) / 0.35f) * (1.0f - Smooth((z - s.windscreenBase + 0.16f) / 0.12f));
        p.y += bulge * across * along;
    }
    // The sides are cut wherever they pass an arch; the floor only outside
    // the wheels' inner faces.
    if (!cutArches || (SideOf(theta) == 0 && std::fabs(p.x) <= innerX)) return p;
    // Inside an arch the surface is pushed out onto the arch's circle, so the
    // cells that stay trace a round opening.
    // Points just outside are drawn onto it too, so the rim is round rather
    // than stepped by the grid.
    for (float axle : {proportions.FrontAxleZ(), proportions.RearAxleZ()}) {
        // Measured from the wheel's centre, one wheel radius above the ground.
        const engine::Vector2 d(p.z - axle, p.y - proportions.wheelRadius);
        const float len = glm::length(d);
        if (len >= proportions.archRadius + 0.022f) continue;
        // The point moves along its own ray: with a radius of 0.37, an offset of (0.3, 0.2),
        // length 0.361, becomes about (0.308, 0.205). A point on the centre has no direction and
        // is sent straight up.
        const engine::Vector2 dir = len > 1e-4f ? d / len : engine::Vector2(0.0f, 1.0f);
        p.z = axle + dir.x * proportions.archRadius;
        p.y = proportions.wheelRadius + dir.y * proportions.archRadius;
    }
    return p;
}

bool BodyShape::InArch(float z, float theta) const {
    // Must test the uncut surface: cutting moves the inside points onto the radius, where the
    // less-than test could no longer tell them apart.
    const Vector3 p = Lower(z, theta, false);
    if (SideOf(theta) == 0 && std::fabs(p.x) <= innerX) return false;
    for (float axle : {proportions.FrontAxleZ(), proportions.RearAxleZ()})
        if (glm::length(engine::Vector2(p.z - axle, p.y - proportions.wheelRadius)) < proportions.archRadius)
            return true;
    return false;
}

float BodyShape::GlassEnd() const { return proportions.openTop ? proportions.roofFront : proportions.rearWindowBase; }

// The three stretches meet in height: the screen reaches roofHeight at the front of the roof, and
// the rear glass starts from roofHeight - roofDrop. The 0.05 minimum keeps a stretch of no length
// from dividing by zero.
float BodyShape::GlassTop(float z) const {
    const CarProportions& s = proportions;
    const float base = Lower(z, shoulder, false).y + 0.02f;
    if (z <= s.roofFront) {
        const float u =
            std::clamp((z - s.windscreenBase) / std::max(0.05f, s.roofFront - s.windscreenBase), 0.0f, 1.0f);
        return base + (s.roofHeight - base) * (1.0f - std::pow(1.0f - u, 1.5f));
    }
    if (z <= s.roofRear) {
        const float u = (z - s.roofFront) / std::max(0.05f, s.roofRear - s.roofFront);
        // The sine adds a 12 mm crown at mid-roof and fades out at both ends.
        return s.roofHeight - s.roofDrop * u + 0.012f * std::sin(u * kPi);
    }
    const float top = s.roofHeight - s.roofDrop;
    const float u = std::clamp((z - s.roofRear) / std::max(0.05f, s.rearWindowBase - s.roofRear), 0.0f, 1.0f);
    return top - (top - base) * std::pow(u, 1.35f);
}

Vector3 BodyShape::Glass(float z, float phi) const {
    const Vector3 foot = Lower(z, shoulder, false);
    // The glass foot is sunk 2.5 cm below the shoulder and set 1 cm inwards, so it overlaps the
    // body instead of leaving a gap.
    const float yg = foot.y - 0.025f;
    const float h = std::max(0.03f, GlassTop(z) - yg);
    const float m = 3.4f;
    const float up = Sc(std::sin(phi), m);
    // The lean grows with height. At kSideGlassTop, up is about 0.73, so a tumblehome of 0.13
    // draws x in to about 0.91 of its upright value.
    const float x = (foot.x - 0.01f) * Sc(std::cos(phi), m) * (1.0f - proportions.tumblehome * up);
    return {x, yg + h * up, z};
}

}  // namespace content::cars
