#pragma once
// GPU copies of meshes, textures and cube maps, hung on the assets' backend
// slots and made again when an asset's version moves on.

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/sdl/Gl.h"

namespace engine::sdl {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    std::uint64_t version = 0;
    std::uint64_t context = 0;
    struct Range {
        GLsizei offset;  // in indices
        GLsizei count;
    };
    std::vector<Range> submeshes;
    // Around every vertex of the copy (not the mesh's own, which may lag).
    Bounds bounds;
    ~GpuMesh();
};

struct GpuTexture {
    GLuint id = 0;
    std::uint64_t version = 0;
    std::uint64_t context = 0;
    ~GpuTexture();
};

// Vertex layout of every 3D mesh (and of particle quads): position, normal,
// uv, colour.
inline constexpr GLuint kAttribPosition = 0, kAttribNormal = 1, kAttribUv = 2, kAttribColor = 3;
struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};
// Points the bound vertex array at MeshVertex data in the bound buffer.
void DescribeMeshVertex();

// Null meshes or empty ones give null.
const GpuMesh* Upload(const Mesh& mesh);
GLuint Upload(const Texture& texture);
GLuint Upload(const CubeMap& cube);
// A white texel, for materials without a texture.
GLuint WhiteTexture();
GLuint GreyCube();
// Frees the shared fallbacks (before the context goes).
void ReleaseSharedTextures();

}  // namespace engine::sdl
