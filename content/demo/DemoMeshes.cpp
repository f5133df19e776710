/*
 * Builds the demo's meshes and its sky in code, with no files to load. The flat shapes are made of
 * square faces from AddFace, the sphere is a grid of latitude and longitude, and both leave the
 * winding of their triangles to AddTriangle, which turns each one to face a given direction.
 * Vertices must be in the mesh before their triangles are added, and the bounds are worked out
 * last, when the positions are final. The sky is filled texel by texel from a height and involves
 * no mesh.
 */
#include "content/demo/DemoMeshes.h"

#include <array>
#include <cmath>

namespace content::demo {

using engine::Color;
using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

namespace {

// Adds a triangle so that it faces `outward`.
void AddTriangle(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vector3& outward) {
    // The cross product shows which way a, b, c faces. If that is against `outward`, swapping b
    // and c turns the triangle round, so callers need not care about the order. (0,0,0), (0,1,0),
    // (1,1,0) gives (0,0,-1) and is kept for a face towards -z.
    const Vector3 n = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    if (glm::dot(n, outward) >= 0.0f)
        m.Triangles().insert(m.Triangles().end(), {a, b, c});
    else
        m.Triangles().insert(m.Triangles().end(), {a, c, b});
}

// A square face seen from outside along -normal, `up` its upward edge.
void AddFace(Mesh& m, const Vector3& center, const Vector3& normal, const Vector3& up, float half) {
    // `normal` and `up` must be unit length and at right angles, or the square comes out skewed or
    // the wrong size. For normal -z and up +y this gives +x.
    const Vector3 right = glm::cross(up, -normal);
    // Taken before the corners are added, so the indices fit a mesh that already has faces. Faces
    // share no vertices, which gives each its own normal and a cube its hard edges: 24 vertices in
    // all.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    const std::array<Vector2, 4> corners{Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)};
    for (const Vector2& c : corners) {
        m.vertices.push_back(center + (right * c.x + up * c.y) * half);
        m.normals.push_back(normal);
        m.uv.push_back((c + 1.0f) * 0.5f);
    }
    AddTriangle(m, base, base + 1, base + 2, normal);
    AddTriangle(m, base, base + 2, base + 3, normal);
}

}  // namespace

std::shared_ptr<Mesh> MakeCube(float size) {
    auto m = std::make_shared<Mesh>("Demo/Cube");
    const float h = size * 0.5f;
    const Vector3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    AddFace(*m, x * h, x, y, h);
    AddFace(*m, -x * h, -x, y, h);
    AddFace(*m, z * h, z, y, h);
    AddFace(*m, -z * h, -z, y, h);
    // Here y is the normal, so it can't be the up edge as well: the cross product in AddFace would
    // be zero and the face would collapse.
    AddFace(*m, y * h, y, z, h);
    AddFace(*m, -y * h, -y, z, h);
    m->RecalculateBounds();
    return m;
}

// `segments` counts the steps around, and half as many run from pole to pole: 24 gives 13 rows of
// 25 vertices. It needs at least 4, since 2 or 3 leave a single ring and the pole tests below then
// drop every triangle.
std::shared_ptr<Mesh> MakeSphere(float radius, int segments) {
    auto m = std::make_shared<Mesh>("Demo/Sphere");
    const int rings = segments / 2;
    for (int r = 0; r <= rings; ++r) {
        const float lat = engine::math::kPi * (static_cast<float>(r) / static_cast<float>(rings) - 0.5f);
        // Runs one past the last segment. The extra column lies on the first but has u = 1 instead
        // of 0, so the texture closes at the seam and doesn't run backwards across the last strip.
        for (int s = 0; s <= segments; ++s) {
            const float lon = 2.0f * engine::math::kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 n(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
            m->vertices.push_back(n * radius);
            m->normals.push_back(n);
            m->uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                               static_cast<float>(r) / static_cast<float>(rings));
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            // The corners of one grid square, with b and c on the next row up. For 24 segments a
            // row is 25, so r = 1, s = 2 gives 27, 52, 53 and 28.
            const std::uint32_t a = r * row + s, b = a + row, c = b + 1, d = a + 1;
            const Vector3 out = m->normals[a] + m->normals[b] + m->normals[c] + m->normals[d];
            // At the top row b and c meet in the pole, and at the bottom row a and d do. The
            // triangle holding both has no area there and is left out.
            if (r + 1 < static_cast<std::uint32_t>(rings)) AddTriangle(*m, a, b, c, out);
            if (r > 0) AddTriangle(*m, a, c, d, out);
        }
    m->RecalculateBounds();
    return m;
}

// Lies flat at y = 0 around the origin and faces up only.
std::shared_ptr<Mesh> MakePlane(float size) {
    auto m = std::make_shared<Mesh>("Demo/Plane");
    AddFace(*m, Vector3(0.0f), Vector3(0, 1, 0), Vector3(0, 0, 1), size * 0.5f);
    for (auto& uv : m->uv) uv *= size;  // one texture repeat a unit
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> MakePane(float width, float height) {
    auto m = std::make_shared<Mesh>("Demo/Pane");
    AddFace(*m, Vector3(0.0f), Vector3(0, 0, -1), Vector3(0, 1, 0), 0.5f);
    // Scales the unit square after it is built: 2 x 3 runs from -1 to 1 and from -1.5 to 1.5. The
    // normal lies along z, so it stays right, but the bounds have to wait until after this.
    for (auto& v : m->vertices) v *= Vector3(width, height, 1.0f);
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<engine::CubeMap> MakeSky(int size) {
    auto sky = std::make_shared<engine::CubeMap>("Demo/Sky", size);
    // Face axes: +X, -X, +Y, -Y, +Z, -Z; the colour follows the height of
    // each texel's direction.
    for (int f = 0; f < 6; ++f) {
        auto& px = sky->Face(f);
        px.resize(static_cast<std::size_t>(size) * size * 4);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // The middle of the texel on a scale from -1 to 1: with size 4 the rows give
                // -0.75, -0.25, 0.25 and 0.75. Row 0 is therefore the lowest on the four side
                // faces.
                const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
                // Face 2 points straight up and face 3 straight down, so each gets a single
                // colour.
                const float height = f == 2 ? 1.0f : f == 3 ? -1.0f : v;
                const Color top(0.85f, 0.9f, 1.0f), horizon(0.35f, 0.55f, 0.85f), ground(0.35f, 0.28f, 0.2f);
                // Blends from horizon to top above the middle and uses plain ground below, with a
                // sharp edge between. At 0.75 red is 0.35 + 0.5 * 0.75 = 0.725, stored as 184.
                Color c = height >= 0 ? Color(horizon.r + (top.r - horizon.r) * height,
                                              horizon.g + (top.g - horizon.g) * height,
                                              horizon.b + (top.b - horizon.b) * height)
                                      : ground;
                std::uint8_t* p = px.data() + (static_cast<std::size_t>(y) * size + x) * 4;
                p[0] = static_cast<std::uint8_t>(c.r * 255.0f);
                p[1] = static_cast<std::uint8_t>(c.g * 255.0f);
                p[2] = static_cast<std::uint8_t>(c.b * 255.0f);
                p[3] = 255;
            }
    }
    return sky;
}

}  // namespace content::demo
