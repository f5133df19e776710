#pragma once
// The wrenches of the tool cabinet and the unscrewing station, and the
// pictures that name their sizes (Wrenches.cpp). Sizes are millimetres; the
// meshes lie flat in the x-z plane, their handle along +z from the end that
// grips the bolt at the origin, metres, faces out.

#include <memory>
#include <string>
#include <vector>

#include "content/mesh/MeshKit.h"

namespace engine {
class Texture;
}

namespace content::workshop {

// The cabinet's ten sizes: flat spanners 6 .. 14, socket wrenches 11 .. 19.
struct WrenchSize {
    bool socket;
    int millimetres;
    std::string plate;  // "Textures/Wrench/KluczPlaski_06"
    std::string name;   // the cabinet wrench's object, "KluczPlaski_6"
};
const std::vector<WrenchSize>& WrenchSizes();

// A combination spanner: a ring round the origin, its shaft along +z and an
// open jaw at the far end; real length for its size.
mesh::MeshData FlatSpanner(int millimetres);
// A T-handle socket wrench: the socket over the origin (axis y, open
// downwards), its shaft up and the bar across.
mesh::MeshData SocketWrench(int millimetres);
// The fitted wrench of a cabinet tier (1 plain, 2 longer with an offset, 3
// ratcheting), gripping a bolt at the origin with its handle along +z.
mesh::MeshData FittedFlat(int tier);
mesh::MeshData FittedSocket(int tier);
// The length of a fitted or empty-place wrench, metres (for its collider).
float FittedLength(bool socket, int tier);

// Registers the size pictures at their "Textures/Wrench/..." paths: the
// wrench's kind drawn at the left, its size in large figures at the right.
void RegisterWrenchPlates();

}  // namespace content::workshop
