#pragma once
// Triangles a view may draw (every sub-mesh handed to the rasteriser, as
// engine::FrameList counts them): on a software rasteriser the game
// thread's share of a frame follows its triangles (about 0.1 ms a thousand),
// so these keep the busiest views inside a 60 Hz frame. Models are held to
// them by their tests.

#include <cstdint>

namespace content {

// The workshop overview: the building at any grades with its equipment,
// and the car waiting in it.
inline constexpr std::int64_t kOverviewTriangles = 35000;
// Of that, the building and its equipment at their richest ...
inline constexpr std::int64_t kWorkshopTriangles = 11000;
// ... and the car as the overview draws it (its inner groups put away).
inline constexpr std::int64_t kOverviewCarTriangles = kOverviewTriangles - kWorkshopTriangles;
// The car view: the whole car in the studio, or any one group open.
inline constexpr std::int64_t kCarViewTriangles = 45000;

}  // namespace content
