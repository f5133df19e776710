// The mesh kit's shapes: closed, facing out, no empty triangles, and the
// size and shading each promises.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "content/mesh/MeshKit.h"

namespace {

using namespace content::mesh;
using engine::math::kPi;

// Runs a table of shapes through one common set of checks, then tries the kit's operations one by
// one on small meshes whose right answer can be worked out by hand. A ShapeCase holds a builder,
// which runs only when the test reaches it, and a volume to compare within a relative tolerance.
// Inspect is the judge in most tests, so one test hands it meshes broken on purpose to show that
// it notices. The last two tests cover leaving out faces that no eye on a ring can see, first on
// random triangles and then on boxes.
struct ShapeCase {
    std::string name;
    std::function<MeshData()> make;
    float volume;     // expected enclosed volume (m^3); 0 to skip
    float tolerance;  // relative
};

// Round shapes need a looser tolerance because flat facets cut inside the curve: a prism of 48
// sides inscribed in a cylinder holds about 0.3% less than the cylinder, well inside the 1%
// allowed.
std::vector<ShapeCase> Shapes() {
    return {
        {"cylinder", [] { return Cylinder(0.1f, 0.3f, 48); }, kPi * 0.01f * 0.3f, 0.01f},
        {"lathe_open_profile_is_capped",
         [] {
             // In a profile x is the distance from the axis and y the height. This one starts and
             // ends at radius 0.2, off the axis, so the mesh is closed only if Lathe caps both
             // ends.
             const std::vector<Vector2> p{{0.2f, 0.0f}, {0.25f, 0.05f}, {0.25f, 0.15f}, {0.2f, 0.2f}};
             return Lathe(p);
         },
         0.0f, 0.0f},
        {"lathe_profile_given_backwards",
         [] {
             // Runs from the top down, yet must still come out facing outward. Radius 0.1 and
             // height 0.2 give pi * 0.01 * 0.2, about 0.00628.
             const std::vector<Vector2> p{{0.0f, 0.2f}, {0.1f, 0.2f}, {0.1f, 0.0f}, {0.0f, 0.0f}};
             return Lathe(p, {.segments = 64});
         },
         kPi * 0.01f * 0.2f, 0.01f},
        {"lathe_ring_with_offsets",
         [] {
             const auto ring = Circle(0.05f, 12);
             std::vector<Vector2> p;
             // Moving the small circle 0.3 off the axis turns the lathed shape into a ring with a
             // hole. closeLoop then joins the last profile point to the first.
             for (const auto& q : ring) p.push_back(q + Vector2(0.3f, 0.0f));
             LatheOptions o;
             o.closeLoop = true;
             o.segments = 40;
             o.offset = [](std::size_t, float angle) { return std::sin(angle * 20.0f) > 0.0f ? 0.01f : 0.0f; };
             return Lathe(p, o);
         },
         0.0f, 0.0f},
        {"extrude_concave_bevelled",
         [] {
             // An L with its inner corner at (0.1, 0.1). The bevel of 0.008 is small beside the
             // 0.1 wide arms and the 0.05 depth, so opposite bevels do not meet.
             const std::vector<Vector2> l{{0, 0}, {0.3f, 0}, {0.3f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.3f}, {0, 0.3f}};
             return Extrude(l, 0.05f, {.bevel = 0.008f, .bevelSteps = 3});
         },
         0.0f, 0.0f},
        {"extrude_plain_square", [] { return Extrude(RoundedRect(0.2f, 0.1f, 0.0f), 0.5f); }, 0.01f, 1e-4f},
        {"rounded_box",
         [] {
             return RoundedBox({0.4f, 0.2f, 0.3f}, 0.03f, 4);
         },
         0.0f, 0.0f},
        {"rounded_box_as_sphere",
         [] {
             // The radius is half of every side, so no flat part is left and the box becomes a
             // sphere of radius 0.1.
             return RoundedBox({0.2f, 0.2f, 0.2f}, 0.1f, 8);
         },
         4.0f / 3.0f * kPi * 0.001f, 0.04f},
        {"box",
         [] {
             return Box({1, 2, 3});
         },
         6.0f, 1e-4f},
        {"tube_on_spline",
         [] {
             const std::vector<Vector3> c{{0, 0, 0}, {0.2f, 0.1f, 0}, {0.4f, 0.1f, 0.2f}, {0.5f, 0.3f, 0.4f}};
             return Tube(CatmullRom(c, 8), 0.02f);
         },
         0.0f, 0.0f},
        {"tube_tapered",
         [] {
             const std::vector<Vector3> c{{0, 0, 0}, {0, 0.5f, 0}};
             return Tube(c, 0.05f, {.sides = 24, .endRadius = 0.02f});
         },
         0.0f, 0.0f},
        {"spring_coil", [] { return Tube(Helix(0.06f, 0.03f, 6.0f), 0.006f, {.sides = 8}); }, 0.0f, 0.0f},
        {"tube_closed_loop",
         [] {
             const std::vector<Vector3> c{{0, 0, 0}, {0.3f, 0, 0}, {0.3f, 0.2f, 0.05f}, {0, 0.25f, 0}};
             return Tube(CatmullRom(c, 6, true), 0.01f, {.closedLoop = true});
         },
         0.0f, 0.0f},
        {"loft_of_superellipses_closing_to_a_point",
         [] {
             std::vector<std::vector<Vector3>> sections;
             for (int i = 0; i <= 6; ++i) {
                 // The scale falls from 1 to 2/7 over the first six rings, and the seventh is
                 // exactly 0. All 24 of its points coincide, so there is nothing to cap, and
                 // triangles without area at the tip would fail the degenerate check.
                 const float s = i == 6 ? 0.0f : 1.0f - static_cast<float>(i) / 7.0f;
                 std::vector<Vector3> ring;
                 for (const auto& q : Superellipse(0.8f * s, 0.5f * s, 4.0f, 24))
                     ring.emplace_back(q.x, q.y + 0.5f, static_cast<float>(i) * 0.4f);
                 sections.push_back(ring);
             }
             return Loft(sections, {.capEnd = false});
         },
         0.0f, 0.0f},
        {"hull_of_a_lathe", [] { return HullOf(Cylinder(0.3f, 0.2f, 64), 32); }, 0.0f, 0.0f},
        {"hull_cylinder_between_points",
         [] {
             return HullCylinder({0, 0, 0}, {1, 1, 0}, 0.1f, 8);
         },
         0.0f, 0.0f},
        {"hull_box_turned",
         [] {
             // Moving and turning leave the volume alone: 0.2 * 0.3 * 0.4 = 0.024.
             return HullBox({1, 0, 0}, {0.2f, 0.3f, 0.4f}, {0, 45, 10});
         },
         0.024f, 1e-3f},
        {"shell_of_a_panel",
         [] {
             std::vector<std::vector<Vector3>> rows;
             for (int i = 0; i < 5; ++i) {
                 std::vector<Vector3> row;
                 for (int j = 0; j < 6; ++j) {
                     // The points lie on a strip of a cylinder of radius 1, from 0 to 1 radian and
                     // 0.8 long, which is an open sheet.
                     const float a = 0.2f * static_cast<float>(j);
                     row.emplace_back(std::cos(a), std::sin(a), 0.2f * static_cast<float>(i));
                 }
                 rows.push_back(row);
             }
             // With closedSections off, a row's last point is not joined to its first. The sheet
             // has open edges until Shell gives it thickness.
             return Shell(Loft(rows, {.closedSections = false}), 0.01f);
         },
         0.0f, 0.0f},
    };
}

TEST(MeshKit, EveryShapeIsClosedOutwardAndHasNoEmptyTriangles) {
    for (const auto& c : Shapes()) {
        SCOPED_TRACE(c.name);
        const MeshData m = c.make();
        const MeshReport r = Inspect(m);
        EXPECT_GT(r.triangles, 0u);
        EXPECT_EQ(r.openEdges, 0u);
        EXPECT_EQ(r.misorientedEdges, 0u);
        // Closed() is not used here, so that a failure shows which count is wrong.
        EXPECT_EQ(r.nonManifoldEdges, 0u);
        EXPECT_EQ(r.degenerate, 0u);
        EXPECT_TRUE(r.Outward()) << r.volume;
        // Shapes without a simple formula carry 0 and skip the comparison; the other checks still
        // hold for them.
        if (c.volume > 0.0f) {
            EXPECT_NEAR(r.volume, c.volume, c.volume * c.tolerance);
        }
        // Has to stop the test on failure, since the checks rely on one normal for each position.
        ASSERT_EQ(m.normals.size(), m.positions.size());
        for (const auto& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-3f);
        // The renderer's mesh carries the same shape.
        EXPECT_EQ(Inspect(*ToMesh(m, c.name)).openEdges, 0u);
    }
}

// Vertex normals of a convex shape point away from its inside, so lighting
// matches the faces the renderer keeps.
TEST(MeshKit, NormalsOfConvexShapesPointOut) {
    // Only convex shapes belong in this list. On a concave one, a correct normal at an inner
    // corner can point towards the centre and fail the test.
    const std::vector<MeshData> convex{Cylinder(0.1f, 0.3f), RoundedBox({0.3f, 0.2f, 0.1f}, 0.02f, 4),
                                       Extrude(Circle(0.1f, 10), 0.1f, {.bevel = 0.01f})};
    for (const auto& m : convex) {
        const Vector3 centre = BoundsOf(m).center;
        for (std::size_t i = 0; i < m.positions.size(); ++i)
            EXPECT_GT(glm::dot(m.normals[i], m.positions[i] - centre), 0.0f) << i;
    }
}

TEST(MeshKit, CreaseAngleSplitsSharpEdgesOnly) {
    // A box: faces meet at right angles, so below 90 degrees every corner
    // shows each face's own normal, above it one shared diagonal normal.
    auto cornerNormals = [](float crease) {
        MeshData box = Box({1, 1, 1});
        CreaseNormals(box, crease);
        std::vector<Vector3> atCorner;
        // The box is centred on the origin, so this corner is at 0.5 on each axis. It may be
        // stored several times, once for each normal it carries, and all copies are gathered.
        for (std::size_t i = 0; i < box.positions.size(); ++i)
            if (glm::length(box.positions[i] - Vector3(0.5f)) < 1e-5f) atCorner.push_back(box.normals[i]);
        return atCorner;
    };
    // A unit vector whose largest component is 1 lies along an axis, so this holds only for a
    // face's own normal.
    for (const auto& n : cornerNormals(45.0f)) EXPECT_NEAR(std::max(n.x, std::max(n.y, n.z)), 1.0f, 1e-5f);
    for (const auto& n : cornerNormals(95.0f)) EXPECT_NEAR(glm::length(n - glm::normalize(Vector3(1.0f))), 0.0f, 1e-4f);
    // A fine cylinder keeps its side smooth but its rims sharp.
    const MeshData c = Cylinder(1.0f, 1.0f, 32);
    std::size_t sideNormals = 0;
    // Side normals are level while those of the caps point along y, so this counts the side alone.
    for (const auto& n : c.normals)
        if (std::fabs(n.y) < 1e-3f) ++sideNormals;
    // 32 points on each of two rims make 64. Separate corners for each of the 32 side faces would
    // make 128.
    EXPECT_EQ(sideNormals, 64u);  // one per side vertex on both rims, not one per face
}

TEST(MeshKit, MirroringKeepsFacesOutward) {
    MeshData m = Extrude(std::vector<Vector2>{{0, 0}, {0.3f, 0}, {0, 0.2f}}, 0.1f);
    // Scaling one axis by -1 reverses the winding of every triangle. Transform has to turn them
    // back, or the solid would be inside out.
    Transform(m, Placement({0.5f, 0, 0}, {0, 30, 0}, {-1, 1, 1}));
    EXPECT_TRUE(Inspect(m).Outward());
    EXPECT_TRUE(Inspect(m).Closed());
    MeshData merged = Box({1, 1, 1});
    Append(merged, Cylinder(0.2f, 1.0f), Placement({3, 0, 0}, {90, 0, 0}, {1, -1, 1}));
    EXPECT_TRUE(Inspect(merged).Closed());
    // The box reaches only to x = 0.5 and the cylinder sits at x = 3, so the volumes simply add
    // up. Measuring the cylinder with Inspect keeps its facets out of the comparison.
    EXPECT_NEAR(Inspect(merged).volume, 1.0f + Inspect(Cylinder(0.2f, 1.0f)).volume, 1e-3f);
    // The shading normals of a mirrored box still point out of it.
    MeshData box = Box({1, 1, 1});
    Transform(box, Placement({0, 0, 0}, {0, 0, 0}, {-1, 1, 1}));
    // The box is centred on the origin, so a position is also its outward direction. A normal on
    // an x face that was not mirrored would add -0.5 instead of 0.5.
    for (std::size_t i = 0; i < box.positions.size(); ++i) EXPECT_GT(glm::dot(box.positions[i], box.normals[i]), 0.0f);
}

TEST(MeshKit, HullHoldsEveryPointAndStaysLowPoly) {
    const MeshData tyre = Lathe(
        std::vector<Vector2>{{0.2f, -0.1f}, {0.3f, -0.1f}, {0.32f, 0}, {0.3f, 0.1f}, {0.2f, 0.1f}}, {.segments = 64});
    const MeshData hull = HullOf(tyre, 26);
    // A closed triangle hull of n points has at most 2n - 4 faces, which is 48 for 26 points and
    // so within this limit of 52.
    EXPECT_LE(hull.TriangleCount(), 2u * 26u);
    // The full hull is the one that must hold every point.
    const MeshData full = ConvexHull(tyre.positions);
    for (std::size_t t = 0; t + 2 < full.indices.size(); t += 3) {
        const Vector3 &a = full.positions[full.indices[t]], &b = full.positions[full.indices[t + 1]],
                      &c = full.positions[full.indices[t + 2]];
        const Vector3 n = glm::normalize(glm::cross(b - a, c - a));
        // A point on or behind every face plane is inside a convex hull. The small allowance takes
        // up rounding for points that lie on the plane.
        for (const auto& p : tyre.positions) ASSERT_LE(glm::dot(p - a, n), 1e-4f);
    }
    EXPECT_TRUE(Inspect(full).Closed());
    // Points on one plane have no hull; HullOf falls back to a thin box.
    MeshData flat;
    // The remainder and the integer division by 2 give the four corners of a unit square at y = 0.
    for (int i = 0; i < 4; ++i) flat.AddVertex({static_cast<float>(i % 2), 0, static_cast<float>(i / 2)});
    EXPECT_TRUE(ConvexHull(flat.positions).Empty());
    EXPECT_TRUE(Inspect(HullOf(flat)).Closed());
}

TEST(MeshKit, OcclusionDarkensCreviceNotOpenTop) {
    // A post standing on a slab: the foot of the post is in a crevice, its
    // top is open sky.
    MeshData scene = Box({2, 0.1f, 2});
    // The slab's top is at y = 0.05. A post 1 high centred at 0.55 spans 0.05 to 1.05, so it
    // stands exactly on the slab.
    Append(scene, Box({0.2f, 1, 0.2f}), Placement({0, 0.55f, 0}));
    // The box faces meet at 90 degrees, so at 30 each keeps its own normal. The filters below need
    // that to tell sides from tops.
    CreaseNormals(scene, 30.0f);
    BakeOcclusion(scene, {.rays = 32, .distance = 0.5f, .strength = 1.0f});
    // Each starts at the value that fails its check, so a filter that matched no vertex could not
    // pass unnoticed.
    float foot = 1.0f, top = 0.0f;
    for (std::size_t i = 0; i < scene.positions.size(); ++i) {
        const Vector3& p = scene.positions[i];
        // A level normal at the height of the slab's top fits both the post's foot and the slab's
        // own rim. The limit on x keeps the post at 0.1 and drops the rim corners at 1.
        if (std::fabs(scene.normals[i].y) < 1e-3f && std::fabs(p.y - 0.05f) < 1e-4f && std::fabs(p.x) < 0.2f)
            foot = std::min(foot, scene.colors[i].r);
        if (scene.normals[i].y > 0.9f && std::fabs(p.y - 1.05f) < 1e-4f) top = std::max(top, scene.colors[i].r);
    }
    EXPECT_LT(foot, 0.7f);
    EXPECT_FLOAT_EQ(top, 1.0f);
    // A floor darkens what faces it.
    MeshData bottom = Box({1, 0.1f, 1});
    // Puts the underside at y = 0.05, so the floor at 0 is well within the 0.3 the rays reach.
    Transform(bottom, Placement({0, 0.1f, 0}));
    BakeOcclusion(bottom, {.rays = 16, .distance = 0.3f, .strength = 1.0f, .floorHeight = 0.0f});
    for (std::size_t i = 0; i < bottom.positions.size(); ++i)
        if (bottom.normals[i].y < -0.9f) {
            EXPECT_LT(bottom.colors[i].r, 0.2f);
        }
}

TEST(MeshKit, TriangulateCoversConcaveOutlineEitherWay) {
    // The last point lies in the middle of a straight edge, so the outline also tests a corner
    // that does not turn.
    std::vector<Vector2> l{{0, 0}, {0.3f, 0}, {0.3f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.3f}, {0, 0.3f}, {0, 0.15f}};
    for (int pass = 0; pass < 2; ++pass) {
        const auto tris = Triangulate(l);
        // Seven points give at most five triangles. Fewer are allowed, since the point on the
        // straight edge adds no area.
        ASSERT_LE(tris.size(), 3u * (l.size() - 2));
        float area = 0.0f;
        for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
            const Vector2 a = l[tris[t]], b = l[tris[t + 1]], c = l[tris[t + 2]];
            const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            // Holds in the second pass too, where the outline itself runs clockwise.
            EXPECT_GT(cross, 0.0f);  // counter-clockwise
            area += cross * 0.5f;
        }
        // The two arms of the L give 0.03 + 0.02 = 0.05. A gap would make the sum smaller and an
        // overlap larger.
        EXPECT_NEAR(area, 0.3f * 0.1f + 0.1f * 0.2f, 1e-5f);
        std::reverse(l.begin(), l.end());
    }
}

TEST(MeshKit, InspectFindsHolesFlipsAndSlivers) {
    MeshData box = Box({1, 1, 1});
    MeshData holed = box;
    // Dropping three indices removes one triangle and leaves its edges with a face on one side
    // only.
    holed.indices.resize(holed.indices.size() - 3);
    EXPECT_GT(Inspect(holed).openEdges, 0u);
    MeshData flipped = box;
    // Swapping two corners turns one triangle over, so it runs along its edges in the same
    // direction as its neighbours.
    std::swap(flipped.indices[1], flipped.indices[2]);
    EXPECT_GT(Inspect(flipped).misorientedEdges, 0u);
    MeshData inside = box;
    // With every face turned, neighbours still agree with each other, so it takes the Outward
    // check to notice.
    FlipFaces(inside);
    EXPECT_FALSE(Inspect(inside).Outward());
    MeshData sliver;
    sliver.AddTriangle(sliver.AddVertex({0, 0, 0}), sliver.AddVertex({1, 0, 0}), sliver.AddVertex({2, 0, 0}));
    EXPECT_EQ(Inspect(sliver).degenerate, 1u);
}

TEST(MeshKit, SuperellipseRunsCounterClockwiseOnItsCurve) {
    // An exponent of 2 is a plain ellipse; higher ones come closer to a rectangle.
    for (float n : {2.0f, 4.0f, 8.0f}) {
        const auto pts = Superellipse(0.9f, 0.6f, n, 32);
        ASSERT_EQ(pts.size(), 32u);
        float area = 0.0f;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const auto& p = pts[i];
            EXPECT_NEAR(std::pow(std::fabs(p.x / 0.9f), n) + std::pow(std::fabs(p.y / 0.6f), n), 1.0f, 1e-3f);
            const auto& q = pts[(i + 1) % pts.size()];
            // The shoelace sum, twice the signed area. It is positive only if the points run
            // counter-clockwise, and the wrapped index above closes the outline.
            area += p.x * q.y - q.x * p.y;
        }
        EXPECT_GT(area, 0.0f);
    }
}

// A face left out must face away from every eye of the ring: checked on
// random triangles against eyes all round it, on the ring and at its edges.
TEST(MeshKit, FacesLeftOutAreBackFacesFromEveryEyeOfTheRing) {
    // The axis is given a height of 9 on purpose apart from the eyes: the loop below uses only its
    // x and z, and takes y from ring.height.
    const EyeRing ring{{0.3f, 9.0f, -0.2f}, 4.3f, 2.6f, 0.1f};
    // A fixed seed gives the same triangles on every run of a build, so a failure can be repeated.
    std::uint32_t state = 12345;
    const auto next = [&] {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits divided by 2^24 give a value from 0 up to but not including 1, and a
        // float holds 24 bits exactly.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    int seen = 0, unseen = 0;
    for (int t = 0; t < 4000; ++t) {
        Vector3 corner[3];
        // Centres spread from -7 to 7 in x and z and from 0 to 4 in y, so triangles fall inside
        // and outside the ring, below and above the eyes.
        const Vector3 centre{next() * 14.0f - 7.0f, next() * 4.0f, next() * 14.0f - 7.0f};
        for (auto& c : corner) c = centre + Vector3(next() - 0.5f, next() - 0.5f, next() - 0.5f);
        if (SeenFrom(ring, corner[0], corner[1], corner[2])) {
            // Only counted. Keeping a face that nobody sees costs triangles but leaves no hole, so
            // this test does not object to it.
            ++seen;
            continue;
        }
        ++unseen;
        // Not normalised, because only the sign of the dot product below matters.
        const Vector3 n = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
        for (int k = 0; k < 720; ++k) {
            // Half a degree per step, so 720 steps go once round the ring.
            const float a = static_cast<float>(k) * kPi / 360.0f;
            for (float out : {-ring.slack, 0.0f, ring.slack})
                for (float up : {-ring.slack, 0.0f, ring.slack}) {
                    const Vector3 eye{ring.axis.x + (ring.radius + out) * std::cos(a), ring.height + up,
                                      ring.axis.z + (ring.radius + out) * std::sin(a)};
                    // Zero is allowed: an eye in the triangle's own plane sees it edge on.
                    ASSERT_LE(glm::dot(eye - corner[0], n), 0.0f) << "triangle " << t << " faces the eye at " << k;
                }
        }
    }
    // Both kinds occur, so the check above checked something.
    EXPECT_GT(seen, 300);
    EXPECT_GT(unseen, 300);
}

// A box on the floor seen from a ring above it: its underside goes, its top
// and sides stay; a box above the eyes keeps its underside instead.
TEST(MeshKit, ABoxKeepsTheFacesTheRingCanSee) {
    const EyeRing ring{{0.0f, 0.0f, 0.0f}, 4.3f, 2.6f, 0.1f};
    MeshData low = Box(Vector3(1.0f));
    Transform(low, Placement(Vector3(0.0f, 0.5f, 0.0f)));
    // One square side is two triangles. The ring runs all round the box, so each upright side is
    // seen from somewhere and only the underside goes.
    EXPECT_EQ(RemoveUnseenFaces(low, std::span(&ring, 1)), 2u);
    // The y part of the cross product is positive for the top, about 0 for the sides and -1 for
    // the underside, so the small negative limit lets only rounding through.
    for (std::size_t i = 0; i < low.indices.size(); i += 3)
        EXPECT_GT(glm::cross(low.positions[low.indices[i + 1]] - low.positions[low.indices[i]],
                             low.positions[low.indices[i + 2]] - low.positions[low.indices[i]])
                      .y,
                  -1e-6f);
    MeshData high = Box(Vector3(1.0f));
    // Spans y from 3.5 to 4.5, above the ring, so this time the two triangles of the top are the
    // ones removed.
    Transform(high, Placement(Vector3(0.0f, 4.0f, 0.0f)));
    EXPECT_EQ(RemoveUnseenFaces(high, std::span(&ring, 1)), 2u);
    MeshData flat;
    flat.AddTriangle(flat.AddVertex({0, 0, 0}), flat.AddVertex({1, 0, 0}), flat.AddVertex({2, 0, 0}));
    EXPECT_EQ(RemoveUnseenFaces(flat, std::span(&ring, 1)), 1u) << "no area, nothing to see";
}

}  // namespace
