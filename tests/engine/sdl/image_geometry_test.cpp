/*
 * Checks the quads that BuildImageQuads makes for filled, simple, sliced and tiled images, without
 * drawing anything. Each test sets up an Image, builds its corners into a vector and hands them to
 * Measure, which reduces them to an area and a centroid. The fill table compares those two numbers
 * with the share of the rectangle and the side it should lie on, so it does not depend on how a
 * shape is cut into quads. The other test also counts corners, four to a quad. The vector is
 * emptied between builds so that each count covers one build.
 */
#include <gtest/gtest.h>

#include "engine/sdl/ImageGeometry.h"
#include "engine/ui/Graphic.h"

using namespace engine;
using namespace engine::sdl;

namespace {

// Area and centroid of the quads (a quad may repeat a corner to make a triangle).
struct Shape {
    float area = 0.0f;
    // Stays at the origin when the area is zero, which is what the empty fill case expects.
    Vector2 centroid{0.0f};
};

// Splits each quad into two triangles that share its first corner and sums them. Overlapping quads
// would be counted twice, so an area that matches also speaks against overlap.
Shape Measure(const std::vector<LocalVertex>& quads) {
    Shape s;
    Vector2 weighted{0.0f};
    // Steps by whole quads; the bound leaves out a trailing group of fewer than four corners.
    for (std::size_t q = 0; q + 3 < quads.size(); q += 4)
        for (std::size_t t : {std::size_t{1}, std::size_t{2}}) {
            const Vector2 a = quads[q].position, b = quads[q + t].position, c = quads[q + t + 1].position;
            // Half the cross product of two edges. The absolute value makes winding irrelevant,
            // and a repeated corner adds a triangle of zero area.
            const float area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
            s.area += area;
            weighted += (a + b + c) / 3.0f * area;
        }
    // The guard avoids dividing by zero for an empty shape.
    if (s.area > 0.0f) s.centroid = weighted / s.area;
    return s;
}

struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;    // fraction of the rect
    Vector2 side;  // the sign of the centroid's offset from the middle (0: centred)
};

TEST(ImageGeometry, FillsCoverTheirShareOfTheRectFromTheirOrigin) {
    // Centred on the origin, so the sign of a centroid coordinate says directly which side the
    // filled part lies on.
    const Rect rect{-50, -50, 100, 100};
    const FillCase cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.25f, 0.25f, {-1, 0}},
        {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {1, 0}},
        {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.5f, 0.5f, {0, -1}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.5f, 0.5f, {0, 1}},
        {"radial 360 from the top, clockwise", FillMethod::Radial360, 2, true, 0.25f, 0.25f, {1, 1}},
        {"radial 360 from the top, anticlockwise", FillMethod::Radial360, 2, false, 0.25f, 0.25f, {-1, 1}},
        {"radial 360 from the bottom, clockwise", FillMethod::Radial360, 0, true, 0.5f, 0.5f, {-1, 0}},
        {"radial 360 full", FillMethod::Radial360, 1, true, 1.0f, 1.0f, {0, 0}},
        {"radial 90 from bottom left, clockwise", FillMethod::Radial90, 0, true, 0.5f, 0.5f, {-1, 1}},
        {"radial 90 from bottom left, anticlockwise", FillMethod::Radial90, 0, false, 0.5f, 0.5f, {1, -1}},
        {"radial 90 from top right, clockwise", FillMethod::Radial90, 2, true, 0.5f, 0.5f, {1, -1}},
        {"radial 180 from the bottom, clockwise", FillMethod::Radial180, 0, true, 0.5f, 0.5f, {-1, 0}},
        {"radial 180 from the left, anticlockwise", FillMethod::Radial180, 1, false, 0.5f, 0.5f, {0, -1}},
        {"empty", FillMethod::Radial360, 0, true, 0.0f, 0.0f, {0, 0}},
    };
    for (const auto& c : cases) {
        Image image;
        image.type = ImageType::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        std::vector<LocalVertex> quads;
        BuildImageQuads(image, rect, 1.0f, quads);
        const Shape s = Measure(quads);
        // Dividing by the full 10000 turns the area into a fraction: a quarter fill measures 2500
        // and gives 0.25.
        EXPECT_NEAR(s.area / (rect.width * rect.height), c.area, 1e-3f) << c.name;
        for (int axis = 0; axis < 2; ++axis) {
            const float offset = s.centroid[axis];
            if (c.side[axis] == 0.0f)
                EXPECT_NEAR(offset, 0.0f, 0.5f) << c.name << " axis " << axis;
            else
                EXPECT_GT(offset * c.side[axis], 1.0f) << c.name << " axis " << axis;
        }
        // Texture coordinates follow the positions over the whole rect.
        for (const auto& v : quads) {
            // A corner at x -50 must have u 0 and one at x 50 must have u 1. A partial fill
            // therefore shows a cut piece of the picture and not a squeezed whole.
            EXPECT_NEAR(v.uv.x, (v.position.x - rect.x) / rect.width, 1e-4f) << c.name;
            EXPECT_NEAR(v.uv.y, (v.position.y - rect.y) / rect.height, 1e-4f) << c.name;
        }
    }
}

TEST(ImageGeometry, SimpleKeepsAspectAndSlicedSkipsAnEmptyCentre) {
    auto texture = std::make_shared<Texture>("t", 40, 20);
    Image image;
    image.sprite = Sprite::Create("s", texture, Vector4(5.0f));
    image.preserveAspect = true;
    std::vector<LocalVertex> quads;
    // The 40 by 20 texture grows to 100 by 50, which leaves 25 free below and above and an area of
    // 5000.
    BuildImageQuads(image, {0, 0, 100, 100}, 1.0f, quads);
    // A 2:1 picture centred in a square.
    float low = INFINITY, high = -INFINITY;
    for (const auto& v : quads) low = std::min(low, v.position.y), high = std::max(high, v.position.y);
    EXPECT_FLOAT_EQ(low, 25.0f);
    EXPECT_FLOAT_EQ(high, 75.0f);
    EXPECT_NEAR(Measure(quads).area, 5000.0f, 1e-2f);

    image.type = ImageType::Sliced;
    quads.clear();
    BuildImageQuads(image, {0, 0, 100, 100}, 1.0f, quads);
    // A three by three grid of patches, each with its own four corners.
    EXPECT_EQ(quads.size(), 9u * 4u);
    image.fillCenter = false;
    quads.clear();
    BuildImageQuads(image, {0, 0, 100, 100}, 1.0f, quads);
    // Leaving out the centre removes exactly one patch.
    EXPECT_EQ(quads.size(), 8u * 4u);
    // Too small for its borders: they shrink together and still meet.
    quads.clear();
    // Borders of 5 on both sides need 10 units but have 6, so they shrink to 3 each. The centre is
    // still switched off, so the full area of 36 comes from the borders alone.
    BuildImageQuads(image, {0, 0, 6, 6}, 1.0f, quads);
    EXPECT_NEAR(Measure(quads).area, 36.0f, 1e-3f);

    image.type = ImageType::Tiled;
    quads.clear();
    BuildImageQuads(image, {0, 0, 100, 50}, 1.0f, quads);  // 40x20 tiles: 3 by 3, the last ones cut
    EXPECT_EQ(quads.size(), 9u * 4u);
    // Columns of 40, 40 and 20 by rows of 20, 20 and 10 add up to 100 by 50. Tiles left uncut
    // would come to 120 by 60.
    EXPECT_NEAR(Measure(quads).area, 5000.0f, 1e-2f);
}

}  // namespace
