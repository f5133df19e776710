#pragma once
// A tiny anti-aliased 2D painter for the interface art. Shapes are signed
// distance functions in pixels (y up, like the textures); coverage comes
// from the distance at each pixel centre, so edges stay smooth at any size.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace content {

using engine::Color;
using engine::Vector2;

// Signed distance in pixels: negative inside, positive outside.
using Shape = std::function<float(Vector2)>;

namespace sdf {
Shape Circle(Vector2 centre, float radius);
Shape Ring(Vector2 centre, float radius, float width);
// Axis-aligned box given by its centre and half size, corners rounded.
Shape RoundedBox(Vector2 centre, Vector2 half, float radius);
// A stroke of the given width with round caps.
Shape Segment(Vector2 a, Vector2 b, float width);
// Convex or concave polygon, corners in either winding order.
Shape Polygon(std::vector<Vector2> points);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
// Rotated copy of a shape about a point, degrees counter-clockwise.
Shape Rotate(Shape shape, Vector2 pivot, float degrees);
}  // namespace sdf

class Painter {
public:
    Painter(int width, int height);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    // Blends the colour over what is there, weighted by the shape's coverage.
    void Fill(const Shape& shape, Color color);
    // Fills with a vertical gradient from bottom to top colour.
    void FillGradient(const Shape& shape, Color bottom, Color top);
    // Cuts the shape out (coverage removes alpha).
    void Erase(const Shape& shape);

    std::shared_ptr<engine::Texture> ToTexture(std::string name) const;

private:
    template <class F>
    void Blend(const Shape& shape, F colourAt);

    int mWidth;
    int mHeight;
    std::vector<Color> mPixels;  // straight alpha
};

}  // namespace content
