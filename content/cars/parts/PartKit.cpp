/*
 * Builds simple solids from lathed or extruded outlines, merges them into one vertex-coloured mesh
 * and wraps that as a look or a whole part. Add paints and appends pieces until a model is
 * complete. Tapped or Shown then hands it to Look, where Finish multiplies baked occlusion into
 * the colours, so pieces must be added before that step. Tapped also supplies a hull and a
 * collision name, while Shown leaves both empty. The two painted materials are shared by every
 * look that uses them.
 */
#include "content/cars/parts/PartKit.h"

#include <algorithm>
#include <cmath>

#include "content/mesh/Weld.h"
#include "engine/resources/Resources.h"

namespace content::cars::kit {

using engine::math::kPi;

// Every value but Ulmarq gives gold, None included, so callers test for None first, as AddBadge
// does.
Color BadgeColor(UnitBadge badge) { return badge == UnitBadge::Ulmarq ? kTeal : kGold; }

Color PremiumColor(UnitBadge badge) { return badge == UnitBadge::Ulmarq ? Color(0.12f, 0.30f, 0.52f, 1.0f) : kRed; }

namespace {

// The reflect colour is read only for roles other than Diffuse; the black that PaintedPlastic
// passes has no effect.
std::shared_ptr<engine::Material> Painted(const char* name, engine::ShaderRole role, Color reflect) {
    auto m = std::make_shared<engine::Material>(engine::Shader::ForRole(role), name);
    m->SetMainColor(Color::White());
    if (role != engine::ShaderRole::Diffuse) {
        // The workshop's reflection when it is there; a plain grey one otherwise.
        if (engine::Resources::Contains("Materials/Reflection"))
            m->SetCubeMap(engine::prop::Cube, engine::Resources::Load<engine::CubeMap>("Materials/Reflection"));
        m->SetColor(engine::prop::ReflectColor, reflect);
        m->SetColor(engine::prop::SpecColor, Color::White());
        m->SetFloat(engine::prop::Shininess, 0.35f);
    }
    return m;
}

}  // namespace

const std::shared_ptr<engine::Material>& PaintedMetal() {
    // Built on the first call and kept for the whole run. The reflection is looked up only then,
    // so a cube map that becomes available later is not picked up, and a change to this material
    // shows on every look sharing it.
    static const auto m =
        Painted("Metal_Malowany_mat", engine::ShaderRole::ReflectiveDiffuse, Color::FromBytes(45, 45, 48));
    return m;
}

const std::shared_ptr<engine::Material>& PaintedPlastic() {
    static const auto m = Painted("Plastik_Malowany_mat", engine::ShaderRole::Diffuse, Color::Black());
    return m;
}

// Turning -90 degrees about z carries +y onto +x; in AlongZ, +90 about x carries +y onto +z.
Matrix4x4 AlongX(const Vector3& at) { return mesh::Placement(at, {0.0f, 0.0f, -90.0f}); }
Matrix4x4 AlongZ(const Vector3& at) { return mesh::Placement(at, {90.0f, 0.0f, 0.0f}); }
Matrix4x4 At(const Vector3& at, const Vector3& euler, const Vector3& scale) {
    return mesh::Placement(at, euler, scale);
}

// The piece is taken by value because painting overwrites its colours; a caller can add one mesh
// many times in different colours.
void Add(MeshData& into, MeshData piece, Color color, const Matrix4x4& where) {
    mesh::SetColor(piece, color);
    mesh::Append(into, piece, where);
}

MeshData Nut(float radius, float height) { return mesh::Cylinder(radius, height, 6); }

MeshData Pulley(float radius, float width, int grooves) {
    std::vector<Vector2> p{{radius * 0.9f, 0.0f}, {radius, width * 0.08f}};
    // At least one groove, which also keeps the division below from meeting zero.
    const int g = std::max(1, grooves);
    // The grooves share the middle 84% of the width. Width 0.1 with 3 grooves gives a span of
    // 0.028: crests at 0.008, 0.036, 0.064 and 0.092, valleys halfway between them.
    const float span = width * 0.84f / static_cast<float>(g);
    for (int i = 0; i < g; ++i) {
        const float y = width * 0.08f + span * static_cast<float>(i);
        p.emplace_back(radius * 0.93f, y + span * 0.5f);
        p.emplace_back(radius, y + span);
    }
    p.emplace_back(radius * 0.9f, width);
    p.emplace_back(radius * 0.35f, width * 0.96f);
    return mesh::Lathe(p, {.segments = 14, .creaseDegrees = 35.0f});
}

MeshData Bellows(float radius, float length, int folds, int segments) {
    std::vector<Vector2> p;
    // Two steps a fold keep the count even, so both ends land on the full radius. Two folds give
    // radii of 1, 0.72, 1, 0.72 and 1 times the radius.
    const int n = std::max(1, folds) * 2;
    for (int i = 0; i <= n; ++i)
        p.emplace_back(i % 2 == 0 ? radius : radius * 0.72f, length * static_cast<float>(i) / static_cast<float>(n));
    return mesh::Lathe(p, {.segments = segments, .creaseDegrees = 70.0f});
}

MeshData Star(float radius, float depth) {
    std::vector<Vector2> outline;
    for (int i = 0; i < 10; ++i) {
        // Tips and notches alternate every 36 degrees, starting at 90 so that the first tip points
        // along +y.
        const float a = kPi * 0.5f + kPi * static_cast<float>(i) / 5.0f;
        const float r = i % 2 == 0 ? radius : radius * 0.45f;
        outline.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return mesh::Extrude(outline, depth, {.bevel = depth * 0.3f, .bevelSteps = 1});
}

MeshData Sphere(float radius, int segments) {
    std::vector<Vector2> arc;
    const int rings = std::max(3, segments / 2 + 1);
    for (int i = 0; i <= rings; ++i) {
        const float a = -kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(rings);
        arc.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    // In floats the cosine at a quarter turn is not exactly zero, so the poles are set onto the
    // axis by hand.
    arc.front().x = 0.0f;
    arc.back().x = 0.0f;
    return mesh::Lathe(arc, {.segments = segments, .creaseDegrees = 80.0f});
}

MeshData Ribbed(float radius, float height, int ribs, float depth, int segments) {
    const std::vector<Vector2> side{
        {radius, 0.0f}, {radius, height * 0.06f}, {radius, height * 0.94f}, {radius, height}};
    mesh::LatheOptions o;
    // Each rib needs one segment out and one in. With 20 ribs the default 24 segments become 40,
    // and the cosine below alternates between 1 and -1 from one segment to the next.
    o.segments = std::max(segments, ribs * 2);
    o.creaseDegrees = 50.0f;
    o.offset = [ribs, depth](std::size_t point, float angle) {
        // Only the two inner rings move, so the end rims stay round at the plain radius.
        if (point != 1 && point != 2) return 0.0f;
        return std::cos(static_cast<float>(ribs) * angle) > 0.0f ? depth : 0.0f;
    };
    return mesh::Lathe(side, o);
}

MeshData TubeHull(std::span<const Vector3> path, float radius, int pieces, int sides) {
    MeshData hull;
    if (path.size() < 2) return hull;
    // Points an even stride apart along the path, its ends always among them.
    float total = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) total += glm::length(path[i] - path[i - 1]);
    // Slightly under the even share, so that rounding cannot make a run fall just short and skip a
    // point. Twelve equal steps with 6 pieces keep every second point.
    const float stride = total / static_cast<float>(std::max(1, pieces)) * 0.999f;
    // Points are picked from the path, not interpolated: a sparse path gives fewer pieces, and
    // bends between kept points are cut straight.
    std::vector<Vector3> pts{path.front()};
    float run = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        run += glm::length(path[i] - path[i - 1]);
        if (run >= stride || i + 1 == path.size()) {
            pts.push_back(path[i]);
            run = 0.0f;
        }
    }
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vector3 d = engine::math::Normalized(pts[i + 1] - pts[i]);
        // Each piece overlaps the next a little, so no two rings coincide.
        const float reach = radius * (0.35f + 0.1f * static_cast<float>(i % 2));
        mesh::Append(hull, mesh::HullCylinder(pts[i] - d * reach, pts[i + 1] + d * reach, radius, sides));
    }
    return hull;
}

MeshData HullOfAll(std::initializer_list<const MeshData*> shapes, int directions) {
    MeshData all;
    for (const MeshData* s : shapes)
        if (s != nullptr) mesh::Append(all, *s);
    // One hull round the merged vertices, so gaps between the shapes are filled too.
    return mesh::HullOf(all, directions);
}

void Finish(MeshData& m, float reach) {
    if (m.Empty()) return;
    // Baked once per place: the copies a crease splits off a vertex share one
    // result, seen along their mean normal. A car's first build makes some
    // fifty of these models, and this is most of what that costs.
    std::uint32_t count = 0;
    // ids maps each vertex of m to its welded one; the loops below use it to gather normals and
    // later to hand the shading back. Normals and colours must therefore run parallel to
    // positions.
    const auto ids = mesh::WeldIds(m.positions, &count);
    MeshData welded;
    welded.positions.assign(count, Vector3(0.0f));
    welded.normals.assign(count, Vector3(0.0f));
    welded.uvs.assign(count, Vector2(0.0f));
    welded.colors.assign(count, Color::White());
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        welded.positions[ids[i]] = m.positions[i];
        welded.normals[ids[i]] += m.normals[i];
    }
    for (Vector3& n : welded.normals) n = engine::math::Normalized(n);
    welded.indices.reserve(m.indices.size());
    for (std::uint32_t i : m.indices) welded.indices.push_back(ids[i]);
    mesh::BakeOcclusion(welded, {.rays = 6, .distance = reach, .strength = 0.55f});
    for (std::size_t i = 0; i < m.colors.size(); ++i) {
        const Color& k = welded.colors[ids[i]];
        // The welded colours began white, so they carry shading alone: a red of 0.58 under a shade
        // of 0.5 becomes 0.29. Alpha is kept. Finishing the same mesh twice would darken it twice.
        m.colors[i] = Color(m.colors[i].r * k.r, m.colors[i].g * k.g, m.colors[i].b * k.b, m.colors[i].a);
    }
}

PartLook Look(std::string name, MeshData mesh, const std::shared_ptr<engine::Material>& material, float reach) {
    Finish(mesh, reach);
    return {std::move(name), std::move(mesh), material};
}

PartShape Tapped(std::string name, MeshData&& mesh, const std::shared_ptr<engine::Material>& material, float reach) {
    // Taken while the mesh still holds its vertices; the call below moves them into the look.
    MeshData hull = mesh::HullOf(mesh, 26);
    return Tapped(std::move(name), std::move(mesh), material, reach, std::move(hull));
}

PartShape Tapped(std::string name, MeshData&& mesh, const std::shared_ptr<engine::Material>& material, float reach,
                 MeshData&& hull) {
    PartShape out;
    // The hull stays in the part's own frame, and collisionOrigin keeps its zero default.
    out.hull = std::move(hull);
    out.collision = "Kolizja";
    out.looks.push_back(Look(std::move(name), std::move(mesh), material, reach));
    return out;
}

PartShape Shown(std::string name, MeshData&& mesh, const std::shared_ptr<engine::Material>& material, float reach) {
    PartShape out;
    out.looks.push_back(Look(std::move(name), std::move(mesh), material, reach));
    return out;
}

void AddBadge(MeshData& into, UnitBadge badge, float radius, const Matrix4x4& where) {
    if (badge == UnitBadge::None) return;
    // The star joins the part's own mesh, so the badge needs no look or material of its own. A
    // radius of 0.05 makes it 0.009 thick.
    Add(into, Star(radius, radius * 0.18f), BadgeColor(badge), where);
}

}  // namespace content::cars::kit
