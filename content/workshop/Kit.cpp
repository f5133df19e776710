/*
 * Collects simple shapes into a Piece and turns them into game objects, with the materials and
 * pictures they need. Each shape is coloured at its vertices and merged into one mesh per finish,
 * so a piece needs just one renderer for each finish it uses. Shapes, colliders and markers are
 * added first; Build then reads them into a tree of objects and leaves the Piece unchanged.
 * Materials are white, made on first request and shared by finish, while the surface pictures are
 * computed pixel by pixel from repeatable noise.
 */
#include "content/workshop/Kit.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "content/paint/Painter.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace content::workshop {

namespace {

namespace math = engine::math;

// Repeatable noise for the surface pictures.
float Hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps on overflow, so large products and negative coordinates are well
    // defined. The same x, y and seed give the same value in every run.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps 16 bits, so the result runs from 0 to 1 with both ends possible.
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// Smooth noise of the given cell size (pixels), wrapping at `period` cells.
float Noise(float x, float y, float cell, int period, int seed) {
    // Blends the hashes of the four surrounding cell corners, so the result stays within 0 to 1. A
    // picture meets itself without a step when cell times period equals its size, as 32 * 8 = 256
    // in ConcreteAt.
    const float fx = x / cell, fy = y / cell;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    // SmoothStep flattens the blend at the cell borders; a straight blend would show the grid as
    // creases.
    const float tx = math::SmoothStep(0.0f, 1.0f, fx - static_cast<float>(x0));
    const float ty = math::SmoothStep(0.0f, 1.0f, fy - static_cast<float>(y0));
    auto at = [&](int cx, int cy) {
        // The second modulo brings negative cells into range: for -1 with a period of 8, -1 % 8 is
        // -1, plus 8 is 7.
        return Hash(((cx % period) + period) % period, ((cy % period) + period) % period, seed);
    };
    const float a = math::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
    const float b = math::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return math::LerpUnclamped(a, b, ty);
}

Color Mix(Color a, Color b, float t) {
    // Callers rely on this clamp: PaintedFloorAt passes a negative t wherever the floor isn't
    // worn, and gets plain a back.
    t = math::Clamp01(t);
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f);
}
// Doesn't clamp, so a k above 1 brightens and can pass 1. Alpha is kept.
Color Scale(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

// A seamless picture: colour of the pixel at u, v in 0..1.
std::shared_ptr<engine::Texture> Picture(const std::string& name, int size,
                                         const std::function<Color(float u, float v, int x, int y)>& at) {
    // Made when first drawn: a headless start builds the workshop but draws none of it.
    auto texture = std::make_shared<engine::Texture>(name, size, size, [name, size, at] {
        // This runs after Picture has returned, which is why the lambda captures name, size and at
        // by value.
        engine::Texture made(name, size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Samples at pixel centres, so u and v never reach 0 or 1. The pattern functions
                // count on it: int(v * 14) can't become 14.
                const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
                const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
                made.SetPixel(x, y, at(u, v, x, y));
            }
        return std::move(made.MutablePixels());
    });
    // Surface hands out texture coordinates far outside 0 to 1, so the picture has to repeat.
    texture->SetWrap(engine::WrapMode::Repeat);
    texture->SetFilter(engine::FilterMode::Trilinear);
    // Trilinear filtering blends between mipmap levels, so it needs them.
    texture->SetMipmaps(true);
    return texture;
}

// One texture metre holds 4 bricks across and 14 courses.
Color BrickAt(float u, float v, int x, int y) {
    const float course = v * 14.0f;
    const int row = static_cast<int>(course);
    // Odd courses shift by half a brick. There, along reaches 4.5 and the cut brick at the right
    // edge gets index 4; brick & 3 turns that into 0, the brick at the left edge, so its two
    // halves match when the picture repeats.
    const float along = u * 4.0f + (row % 2 == 1 ? 0.5f : 0.0f);
    const int brick = static_cast<int>(std::floor(along));
    const float fu = along - std::floor(along), fv = course - static_cast<float>(row);
    const float grain = Noise(static_cast<float>(x), static_cast<float>(y), 3.0f, 86, 7) * 0.12f;
    // Both limits give joints of about 9 mm: 0.035 of a 25 cm brick and 0.13 of a course 1/14 m
    // high.
    if (fu < 0.035f || fv < 0.13f) return Scale(Rgb(168, 160, 148), 0.9f + grain);  // mortar
    const float shade = 0.82f + Hash(brick & 3, row, 3) * 0.3f;
    // About 15 in 100 bricks take the darker red. Its own seed keeps this choice independent of
    // the shade.
    const Color base = Hash(brick & 3, row, 11) > 0.85f ? Rgb(120, 62, 44) : Rgb(150, 74, 52);
    return Scale(base, shade + grain - 0.06f);
}

// Four ribs a metre with a seam at the panel's edge.
Color PanelAt(float u, float v, int /*x*/, int /*y*/) {
    // Across each rib a dark groove is followed by a light edge, with a softer shadow before the
    // next groove, which fakes relief on a flat surface.
    const float rib = std::fmod(u * 4.0f, 1.0f);
    float k = 1.0f;
    if (rib < 0.08f)
        k = 0.72f;
    else if (rib < 0.16f)
        k = 1.1f;
    else if (rib > 0.92f)
        k = 0.86f;
    // At 128 pixels this darkens two rows at each end, which meet as one seam when the picture
    // repeats.
    if (v < 0.012f || v > 0.988f) k *= 0.7f;
    return Scale(Rgb(184, 192, 200), k);
}

// Five 20 cm tiles a metre.
Color TileAt(float u, float v, int x, int y) {
    const float tu = std::fmod(u * 5.0f, 1.0f), tv = std::fmod(v * 5.0f, 1.0f);
    // Grout is drawn on two sides of each tile only; the neighbouring tile's line closes the
    // others.
    if (tu < 0.04f || tv < 0.04f) return Rgb(170, 174, 176);
    // Each tile darkens by up to 0.16 towards its far corner, so the tiles read as separate glazed
    // pieces.
    const float gloss =
        1.0f - 0.08f * (tu + tv) + Noise(static_cast<float>(x), static_cast<float>(y), 16.0f, 16, 5) * 0.04f;
    return Scale(Rgb(236, 238, 236), gloss);
}

Color ConcreteAt(float /*u*/, float /*v*/, int x, int y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // The weights add up to 1, so n stays within 0 to 1 and the brightness within 0.86 to 1.08.
    const float n = Noise(fx, fy, 32.0f, 8, 1) * 0.55f + Noise(fx, fy, 8.0f, 32, 2) * 0.3f + Hash(x, y, 3) * 0.15f;
    Color c = Scale(Rgb(138, 136, 130), 0.86f + n * 0.22f);
    // Old oil soaked in here and there.
    const float stain = Noise(fx, fy, 64.0f, 4, 9);
    // The mix starts from zero at the threshold, so stains have soft edges, and can't exceed (1 -
    // 0.72) * 2 = 0.56.
    if (stain > 0.72f) c = Mix(c, Rgb(84, 80, 74), (stain - 0.72f) * 2.0f);
    return c;
}

Color PaintedFloorAt(float /*u*/, float /*v*/, int x, int y) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float n = Noise(fx, fy, 24.0f, 11, 4) * 0.06f + Hash(x, y, 8) * 0.03f;
    // Worn lighter where wheels run.
    const float wear = Noise(fx, fy, 64.0f, 4, 12);
    // Wear below 0.6 gives a negative amount, which Mix turns into bare paint; the strongest wear
    // gives 0.48.
    return Mix(Scale(Rgb(92, 108, 122), 0.95f + n), Rgb(128, 136, 140), (wear - 0.6f) * 1.2f);
}

Color EpoxyAt(float /*u*/, float /*v*/, int x, int y) {
    // One hash per pixel scatters the flakes: about 7 in 100 are darker and 5 in 100 lighter.
    const float flake = Hash(x, y, 21);
    Color c = Rgb(196, 200, 204);
    if (flake > 0.93f)
        c = Rgb(150, 156, 164);
    else if (flake < 0.05f)
        c = Rgb(230, 232, 236);
    return Scale(c, 0.97f + Noise(static_cast<float>(x), static_cast<float>(y), 32.0f, 8, 6) * 0.06f);
}

// Eight boards across two metres, with grain along them.
Color BoardsAt(float u, float v, int x, int y) {
    const float board = u * 8.0f;
    const int index = static_cast<int>(board);
    const float f = board - static_cast<float>(index);
    if (f < 0.04f) return Rgb(52, 40, 30);
    // Scaling x up and y down stretches the noise: a cell is 2 pixels across the board but 32
    // along it. Adding index to the seed gives each board its own grain.
    const float grain = Noise(static_cast<float>(x) * 4.0f, static_cast<float>(y) * 0.25f, 8.0f, 32, 13 + index);
    (void)v;
    return Scale(Rgb(122, 96, 70), 0.8f + grain * 0.3f + Hash(index, 0, 5) * 0.15f);
}

// Two 60 cm tiles a 1.2 m texture, in a white T-bar grid.
Color CeilingGridAt(float u, float v, int x, int y) {
    const float tu = std::fmod(u * 2.0f, 1.0f), tv = std::fmod(v * 2.0f, 1.0f);
    if (tu < 0.025f || tv < 0.025f) return Rgb(248, 248, 246);
    const float pits = Hash(x, y, 17) > 0.9f ? 0.9f : 1.0f;
    return Scale(Rgb(226, 226, 222), pits);
}

// Holes every 2.5 cm.
Color PegboardAt(float u, float v, int /*x*/, int /*y*/) {
    const float hu = std::fmod(u * 20.0f, 1.0f) - 0.5f, hv = std::fmod(v * 20.0f, 1.0f) - 0.5f;
    // The holes have a radius of about 0.22 of their spacing. That spacing is 2.5 cm only where
    // one picture covers 0.5 m, as in ToolWall.
    if (hu * hu + hv * hv < 0.05f) return Rgb(40, 40, 42);
    return Rgb(170, 172, 166);
}

// Four portrait posters side by side: a tyre maker, motor oil, a car, safety first.
std::shared_ptr<engine::Texture> PosterTexture() {
    using namespace content::paint;
    // The order of the posters is the index that PosterUv takes: 0 tyre, 1 oil, 2 car, 3 safety.
    // Each has a strip 128 pixels wide, and its frame leaves 4 pixels clear on every side. Later
    // fills cover earlier ones, so backgrounds come first.
    auto texture = Painter::Deferred("Workshop/Posters", 512, 256, YAxis::Up, [](Painter& p) {
        const auto frame = [&](float x0, Color background) {
            p.Fill(Box({x0 + 64.0f, 128.0f}, {60.0f, 124.0f}, 4.0f), background);
        };
        // Tyres.
        frame(0.0f, Rgb(28, 30, 36));
        p.Fill(Ring({64.0f, 150.0f}, 40.0f, 22.0f), Rgb(20, 20, 20));
        p.Fill(Outline(Circle({64.0f, 150.0f}, 51.0f), 3.0f), Rgb(90, 90, 96));
        p.Fill(Circle({64.0f, 150.0f}, 22.0f), Rgb(180, 184, 190));
        p.Fill(Box({64.0f, 70.0f}, {44.0f, 9.0f}), Rgb(230, 200, 40));
        p.Fill(Box({64.0f, 46.0f}, {34.0f, 5.0f}), Rgb(200, 200, 200));
        // Oil.
        frame(128.0f, Rgb(236, 188, 30));
        // A circle joined with a triangle whose tip points up makes the drop.
        p.Fill(Union(Circle({192.0f, 136.0f}, 34.0f), Polygon({{162.0f, 150.0f}, {222.0f, 150.0f}, {192.0f, 212.0f}})),
               Rgb(40, 32, 20));
        p.Fill(Circle({182.0f, 130.0f}, 9.0f), Rgb(120, 100, 60));
        p.Fill(Box({192.0f, 62.0f}, {46.0f, 12.0f}), Rgb(180, 30, 24));
        // A car.
        frame(256.0f, Rgb(36, 76, 140));
        p.Fill(Box({320.0f, 132.0f}, {48.0f, 14.0f}, 8.0f), Rgb(220, 60, 40));
        p.Fill(Box({316.0f, 152.0f}, {26.0f, 12.0f}, 8.0f), Rgb(220, 60, 40));
        p.Fill(Box({316.0f, 154.0f}, {18.0f, 7.0f}, 3.0f), Rgb(170, 210, 235));
        p.Fill(Circle({292.0f, 118.0f}, 11.0f), Rgb(20, 20, 20));
        p.Fill(Circle({348.0f, 118.0f}, 11.0f), Rgb(20, 20, 20));
        p.Fill(Box({320.0f, 60.0f}, {40.0f, 8.0f}), Rgb(240, 240, 240));
        // Safety first.
        frame(384.0f, Rgb(236, 236, 232));
        p.Fill(Circle({448.0f, 150.0f}, 42.0f), Rgb(30, 140, 70));
        p.Fill(Box({448.0f, 150.0f}, {8.0f, 28.0f}), Rgb(250, 250, 250));
        p.Fill(Box({448.0f, 150.0f}, {28.0f, 8.0f}), Rgb(250, 250, 250));
        p.Fill(Box({448.0f, 70.0f}, {44.0f, 10.0f}), Rgb(30, 140, 70));
        p.Fill(Box({448.0f, 46.0f}, {30.0f, 5.0f}), Rgb(60, 60, 60));
    });
    texture->SetFilter(engine::FilterMode::Trilinear);
    texture->SetMipmaps(true);
    return texture;
}

// The main colour stays white so that the tint comes from the mesh's vertices. A null texture is
// allowed and gives plain paint.
MaterialPtr Lit(std::shared_ptr<engine::Texture> texture) {
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Diffuse"));
    material->SetMainColor(Color::White());
    if (texture) material->SetMainTexture(std::move(texture));
    return material;
}

MaterialPtr Make(Finish finish) {
    switch (finish) {
        case Finish::Paint:
            return Lit(nullptr);
        case Finish::Glow: {
            auto m = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
            m->SetMainColor(Color::White());
            return m;
        }
        case Finish::Glass: {
            auto m = std::make_shared<engine::Material>(engine::Shader::Find("Transparent/Diffuse"));
            // The alpha of 0.35 makes the glass mostly see-through.
            m->SetMainColor(Color(0.75f, 0.88f, 0.95f, 0.35f));
            return m;
        }
        case Finish::Brick:
            return Lit(Picture("Workshop/Brick", 256, BrickAt));
        case Finish::Panel:
            return Lit(Picture("Workshop/Panel", 128, PanelAt));
        case Finish::Tile:
            return Lit(Picture("Workshop/Tile", 256, TileAt));
        case Finish::Concrete:
            return Lit(Picture("Workshop/Concrete", 256, ConcreteAt));
        case Finish::PaintedFloor:
            return Lit(Picture("Workshop/PaintedFloor", 256, PaintedFloorAt));
        case Finish::Epoxy:
            return Lit(Picture("Workshop/Epoxy", 256, EpoxyAt));
        case Finish::Boards:
            return Lit(Picture("Workshop/Boards", 256, BoardsAt));
        case Finish::CeilingGrid:
            return Lit(Picture("Workshop/CeilingGrid", 128, CeilingGridAt));
        case Finish::Pegboard:
            return Lit(Picture("Workshop/Pegboard", 128, PegboardAt));
        case Finish::Poster:
            return Lit(PosterTexture());
    }
    // Reached only for a value outside the cases above; it falls back to plain paint.
    return Lit(nullptr);
}

}  // namespace

// Each material is made once and kept until the program ends. Callers share it, so changing a
// returned material changes everything with that finish. The map has no lock, so calls must not
// overlap between threads.
MaterialPtr MaterialOf(Finish finish) {
    static std::map<Finish, MaterialPtr> made;
    MaterialPtr& m = made[finish];
    if (!m) m = Make(finish);
    return m;
}

// Seen from the front, o is the bottom-left corner, u points right and v up. The tile is the
// length one picture covers: a width of 3 with a tile of 1.2 gives 2.5 repeats. Neither edge may
// have zero length, and tile must not be zero.
MeshData Quad(const Vector3& o, const Vector3& u, const Vector3& v, float tile, int rows) {
    MeshData m;
    const Vector3 normal = glm::normalize(glm::cross(v, u));
    const float width = glm::length(u) / tile, height = glm::length(v) / tile;
    // At least one row, since t divides by it.
    rows = std::max(1, rows);
    for (int r = 0; r <= rows; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rows);
        m.AddVertex(o + v * t, Vector2(0.0f, height * t), normal);
        m.AddVertex(o + u + v * t, Vector2(width, height * t), normal);
    }
    for (int r = 0; r < rows; ++r) {
        // Each row added a left and a right vertex, so a and a + 1 are this row's and a + 2 and a
        // + 3 the next one's.
        const auto a = static_cast<std::uint32_t>(r * 2);
        // Bottom-left, top-left, top-right, bottom-right: clockwise from the front.
        m.AddQuad(a, a + 2, a + 3, a + 1);
    }
    return m;
}

// Darkens the lowest 0.6 and the topmost 0.5. It works per vertex, so a tall surface needs rows in
// between: a wall 3 high in four rows, with Surface's values, gets 0.65, 1, 1, 1 and 0.75 from the
// floor up.
void ShadeByHeight(MeshData& m, float floorDark, float height, float topDark) {
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        const float y = m.positions[i].y;
        float k = 1.0f;
        if (y < 0.6f) k = math::LerpUnclamped(1.0f - floorDark, 1.0f, y / 0.6f);
        if (y > height - 0.5f) k *= math::LerpUnclamped(1.0f, 1.0f - topDark, (y - (height - 0.5f)) / 0.5f);
        m.colors[i] = Scale(m.colors[i], k);
    }
}

// Treats any coordinate above zero as the far edge, so it suits only a single-row quad fresh from
// Quad. Index 2 of 4 spans u from 0.5 to 0.75.
void PosterUv(MeshData& m, int index, int count) {
    for (Vector2& uv : m.uvs) {
        const float u = uv.x > 0.0f ? 1.0f : 0.0f, v = uv.y > 0.0f ? 1.0f : 0.0f;
        uv = Vector2((static_cast<float>(index) + u) / static_cast<float>(count), v);
    }
}

void Piece::Add(Finish finish, MeshData shape, Color color, const Matrix4x4& place) {
    // The shape is taken by value, so tinting it leaves the caller's mesh alone; AddDetails adds
    // one drum in several colours this way.
    mesh::Tint(shape, color);
    mesh::Append(mLayers[finish], shape, place);
}

// Keeps the colours already in the mesh, for shapes coloured or shaded beforehand.
void Piece::Add(Finish finish, const MeshData& shape, const Matrix4x4& place) {
    mesh::Append(mLayers[finish], shape, place);
}

void Piece::Box(const Vector3& center, const Vector3& size, Color color, float yaw, Finish finish) {
    Add(finish, mesh::Box(size), color, mesh::Placement(center, Vector3(0.0f, yaw, 0.0f)));
}

void Piece::Rounded(const Vector3& center, const Vector3& size, float radius, Color color, float yaw) {
    Add(Finish::Paint, mesh::RoundedBox(size, radius, 2), color, mesh::Placement(center, Vector3(0.0f, yaw, 0.0f)));
}

// The position is the centre of the bottom end, and euler turns the cylinder about that point, not
// about its middle.
void Piece::Cylinder(const Vector3& base, float radius, float height, Color color, int segments, const Vector3& euler) {
    Add(Finish::Paint, mesh::Cylinder(radius, height, segments), color, mesh::Placement(base, euler));
}

void Piece::Surface(Finish finish, const Vector3& o, const Vector3& u, const Vector3& v, float tile, Color color,
                    float height) {
    // A height above zero asks for shading and so for extra rows; zero leaves the surface evenly
    // coloured.
    MeshData quad = Quad(o, u, v, tile, height > 0.0f ? 4 : 1);
    // Texture coordinates from where the surface lies, so pieces of one wall line up.
    const Vector3 du = glm::normalize(u), dv = glm::normalize(v);
    // Replaces Quad's own coordinates, which start from zero at each corner. Two wall pieces that
    // meet at x = 2 both get 2 / tile there, so the bricks run on across the joint.
    for (std::size_t i = 0; i < quad.positions.size(); ++i)
        quad.uvs[i] = Vector2(glm::dot(quad.positions[i], du), glm::dot(quad.positions[i], dv)) / tile;
    mesh::SetColor(quad, color);
    // Must follow SetColor, because shading multiplies the colours already there.
    if (height > 0.0f) ShadeByHeight(quad, 0.35f, height, 0.25f);
    Add(finish, quad);
}

void Piece::Collider(const Vector3& center, const Vector3& size) { mColliders.push_back({center, size}); }

void Piece::Marker(std::string name, const Vector3& position, float yawDegrees) {
    mMarkers.push_back({std::move(name), position, yawDegrees});
}

// Counts what was added, before Build drops unseen faces, so the built meshes may hold fewer.
std::size_t Piece::TriangleCount() const {
    std::size_t n = 0;
    for (const auto& [finish, data] : mLayers) n += data.TriangleCount();
    return n;
}

engine::GameObject* Piece::Build() const {
    using engine::GameObject;
    GameObject* root = GameObject::Create(mName);
    int index = 0;
    for (const auto& [finish, made] : mLayers) {
        // Works on a copy, because removing faces would otherwise change the Piece.
        MeshData data = made;
        // With no viewpoints given, every face is kept.
        if (!mSeenFrom.empty()) mesh::RemoveUnseenFaces(data, mSeenFrom);
        // Skipped before index moves on, so the Mesh names stay numbered without gaps.
        if (data.Empty()) continue;
        GameObject* child = GameObject::Create("Mesh" + std::to_string(index++), root->transform());
        child->AddComponent<engine::MeshFilter>(mesh::ToMesh(data, mName + "/" + child->Name()));
        child->AddComponent<engine::MeshRenderer>(MaterialOf(finish));
    }
    for (std::size_t i = 0; i < mColliders.size(); ++i) {
        GameObject* child = GameObject::Create("Collider" + std::to_string(i), root->transform());
        child->AddComponent<engine::BoxCollider>(mColliders[i].center, mColliders[i].size);
    }
    // Markers become empty children carrying just a name, a position and a yaw relative to the
    // root.
    for (const Mark& mark : mMarkers) {
        GameObject* child = GameObject::Create(mark.name, root->transform());
        child->transform()->SetLocalPosition(mark.position);
        child->transform()->SetLocalEulerAngles(Vector3(0.0f, mark.yaw, 0.0f));
    }
    return root;
}

}  // namespace content::workshop
