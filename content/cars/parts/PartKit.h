#pragma once
// Small pieces the mechanical part models share, over the mesh kit: turning
// a lathe onto another axis, bolts and nuts, pulleys, bellows, the premium
// badge, tube hulls, the vertex palette and the finish every look gets.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/cars/parts/PartShapes.h"
#include "content/mesh/MeshKit.h"

namespace content::cars::kit {

using engine::Color;
using engine::Matrix4x4;
using engine::Vector2;
using engine::Vector3;
using mesh::MeshData;

// Vertex colours. Looks on a coloured material keep them near white; looks
// on the painted materials take their whole colour from them.
inline constexpr Color kWhite{0.95f, 0.95f, 0.95f, 1.0f};
inline constexpr Color kSteel{0.58f, 0.60f, 0.63f, 1.0f};
inline constexpr Color kBrightSteel{0.76f, 0.77f, 0.80f, 1.0f};
inline constexpr Color kDarkSteel{0.42f, 0.44f, 0.47f, 1.0f};
inline constexpr Color kIron{0.30f, 0.31f, 0.33f, 1.0f};
inline constexpr Color kBlack{0.13f, 0.13f, 0.14f, 1.0f};
inline constexpr Color kRubber{0.09f, 0.09f, 0.10f, 1.0f};
inline constexpr Color kAluminium{0.62f, 0.63f, 0.66f, 1.0f};
inline constexpr Color kCast{0.50f, 0.51f, 0.53f, 1.0f};
inline constexpr Color kFriction{0.36f, 0.27f, 0.21f, 1.0f};
inline constexpr Color kRust{0.50f, 0.36f, 0.27f, 1.0f};
inline constexpr Color kCopper{0.74f, 0.46f, 0.27f, 1.0f};
inline constexpr Color kRed{0.78f, 0.11f, 0.10f, 1.0f};
inline constexpr Color kDarkRed{0.45f, 0.06f, 0.06f, 1.0f};
inline constexpr Color kYellow{0.96f, 0.78f, 0.20f, 1.0f};
inline constexpr Color kOrange{0.95f, 0.52f, 0.12f, 1.0f};
inline constexpr Color kBlue{0.18f, 0.42f, 0.80f, 1.0f};
inline constexpr Color kGreen{0.20f, 0.55f, 0.30f, 1.0f};
inline constexpr Color kGold{1.00f, 0.80f, 0.15f, 1.0f};
inline constexpr Color kTeal{0.25f, 0.85f, 0.80f, 1.0f};
inline constexpr Color kScreen{0.10f, 0.30f, 0.26f, 1.0f};

// The badge of a premium variant, in the colours of its picture's star.
Color BadgeColor(UnitBadge badge);
// The finish a variant of that brand wears where its base is plain metal.
Color PremiumColor(UnitBadge badge);

// White materials for looks that carry their colours in the vertices.
const std::shared_ptr<engine::Material>& PaintedMetal();
const std::shared_ptr<engine::Material>& PaintedPlastic();

// A lathe's axis (y) laid along x or z, its base at `at`.
Matrix4x4 AlongX(const Vector3& at = Vector3(0.0f));
Matrix4x4 AlongZ(const Vector3& at = Vector3(0.0f));
Matrix4x4 At(const Vector3& at, const Vector3& euler = Vector3(0.0f), const Vector3& scale = Vector3(1.0f));

// Appends a piece painted one colour.
void Add(MeshData& into, MeshData piece, Color color, const Matrix4x4& where = Matrix4x4(1.0f));

// A hexagon nut or bolt head along y from 0 to height.
MeshData Nut(float radius, float height);
// A round pulley along y from 0 to width, with V grooves round its rim.
MeshData Pulley(float radius, float width, int grooves);
// A rubber boot along y from 0 to length, rippled in `folds`.
MeshData Bellows(float radius, float length, int folds, int segments = 12);
// A five-pointed star plate facing +z, `depth` thick, centred on the origin.
MeshData Star(float radius, float depth);
// A low-poly ball.
MeshData Sphere(float radius, int segments = 8);
// A cylinder along y from 0 to height with a ring of fins or ribs.
MeshData Ribbed(float radius, float height, int ribs, float depth, int segments = 24);

// Low-poly closed hulls for long shapes: a chain of at most `pieces`
// cylinders along the path, so a long pipe still costs a ray little.
MeshData TubeHull(std::span<const Vector3> path, float radius, int pieces = 6, int sides = 6);
// The convex hull of several shapes together.
MeshData HullOfAll(std::initializer_list<const MeshData*> shapes, int directions = 26);

// Bakes the occlusion into a finished look; `reach` is how far crevices
// darken (a few centimetres for small parts).
void Finish(MeshData& m, float reach);

PartLook Look(std::string name, MeshData mesh, const std::shared_ptr<engine::Material>& material, float reach = 0.04f);

// A part of one look, tapped on its collision object ("Kolizja"): the
// look's convex hull, or the hull given.
PartShape Tapped(std::string name, MeshData&& mesh, const std::shared_ptr<engine::Material>& material, float reach);
PartShape Tapped(std::string name, MeshData&& mesh, const std::shared_ptr<engine::Material>& material, float reach,
                 MeshData&& hull);
// A construction piece: its look, nothing to tap.
PartShape Shown(std::string name, MeshData&& mesh, const std::shared_ptr<engine::Material>& material, float reach);

// The badge star on a variant, painted in its brand's colour, at `where`
// (its face looking along the matrix's +z).
void AddBadge(MeshData& into, UnitBadge badge, float radius, const Matrix4x4& where);

}  // namespace content::cars::kit
