#pragma once
// The mesh kit every model of the game is made with: see each header.
//   MeshData.h  geometry under construction, placing and merging, ToMesh
//   Shapes.h    lathe, bevelled extrude, rounded box, tubes on splines, loft
//   Surface.h   crease-angle normals, baked occlusion, shells from surfaces
//   Hull.h      low-poly closed collision hulls
//   Check.h     closed, outward, degenerate: what the model tests ask
//   Visibility.h  the faces no eye of a known ring of places can see

#include "content/mesh/Check.h"
#include "content/mesh/Hull.h"
#include "content/mesh/MeshData.h"
#include "content/mesh/Shapes.h"
#include "content/mesh/Surface.h"
#include "content/mesh/Visibility.h"
