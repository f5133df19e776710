#pragma once
// What every workshop model is put together with: a few shared materials
// (vertex-coloured lit paint, unlit glow for lamps, glass, and the painted
// surface textures of walls, floors and ceilings), quads with world-scaled
// texture coordinates, and a piece builder that gathers geometry per
// material and makes one drawn child per material plus box colliders.
//
// Units are metres; the workshop's frame is the scene's: y up, the car
// stands at the origin with its nose towards -z, the door is at +z.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/mesh/MeshKit.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
}

namespace content::workshop {

using engine::Color;
using engine::Matrix4x4;
using engine::Vector2;
using engine::Vector3;
using mesh::MeshData;
using MaterialPtr = std::shared_ptr<engine::Material>;

// Shared materials (made once per process).
enum class Finish {
    Paint,         // lit, colour from the vertices
    Glow,          // unlit, colour from the vertices: lamps, signs
    Glass,         // see-through
    Brick,         // the old garage's walls
    Panel,         // ribbed metal wall panels
    Tile,          // glazed wall tiles
    Concrete,      // bare floor
    PaintedFloor,  // floor paint
    Epoxy,         // epoxy floor
    Boards,        // timber ceiling boards
    CeilingGrid,   // suspended ceiling tiles
    Pegboard,      // perforated tool board
    Poster,        // the posters' pictures, side by side
};
MaterialPtr MaterialOf(Finish finish);

// Bytes as a colour.
constexpr Color Rgb(int r, int g, int b) { return Color::FromBytes(r, g, b, 255); }

// A flat rectangle from corner o along u (width) and v (height), facing
// v x u. Texture coordinates are metres / tile, so a texture repeats at its
// real size; rows > 1 splits it up the v side for shading gradients.
MeshData Quad(const Vector3& o, const Vector3& u, const Vector3& v, float tile = 1.0f, int rows = 1);
// Darkens towards the floor and the ceiling corners, as light falls off
// into them (a cheap stand-in for baked occlusion on big flat surfaces).
void ShadeByHeight(MeshData& m, float floorDark, float height, float topDark);
// The poster texture holds several pictures side by side; this maps a
// quad's texture coordinates onto picture `index` of `count`.
void PosterUv(MeshData& m, int index, int count);

class Piece {
public:
    explicit Piece(std::string name) : mName(std::move(name)) {}

    // Adds a shape in the given colour (vertex colours multiply, so occlusion already baked stays).
    void Add(Finish finish, MeshData shape, Color color, const Matrix4x4& place = Matrix4x4(1.0f));
    void Add(Finish finish, const MeshData& shape, const Matrix4x4& place = Matrix4x4(1.0f));
    // Shorthands, centred or based where they say, turned by yaw degrees.
    void Box(const Vector3& center, const Vector3& size, Color color, float yaw = 0.0f, Finish finish = Finish::Paint);
    void Rounded(const Vector3& center, const Vector3& size, float radius, Color color, float yaw = 0.0f);
    // Along local y from its base, then turned by euler degrees about the base.
    void Cylinder(const Vector3& base, float radius, float height, Color color, int segments = 12,
                  const Vector3& euler = Vector3(0.0f));
    // A textured rectangle (see Quad), shaded towards floor and ceiling when height > 0.
    void Surface(Finish finish, const Vector3& o, const Vector3& u, const Vector3& v, float tile, Color color,
                 float height = 0.0f);

    // The only places the piece is ever seen from: Build leaves out the
    // faces none of them sees the front of.
    void SeenFrom(std::vector<mesh::EyeRing> rings) { mSeenFrom = std::move(rings); }

    // A box collider child (taps land on the floor and walls, not through them).
    void Collider(const Vector3& center, const Vector3& size);
    // An empty child at a pose (the equipment markers).
    void Marker(std::string name, const Vector3& position, float yawDegrees);

    // The object tree (for a prefab's build): a root named like the piece,
    // one drawn child per finish, the colliders and markers.
    engine::GameObject* Build() const;
    std::size_t TriangleCount() const;

private:
    struct Block {
        Vector3 center, size;
    };
    struct Mark {
        std::string name;
        Vector3 position;
        float yaw;
    };
    std::string mName;
    std::map<Finish, MeshData> mLayers;
    std::vector<Block> mColliders;
    std::vector<Mark> mMarkers;
    std::vector<mesh::EyeRing> mSeenFrom;
};

}  // namespace content::workshop
