/*
 * Keeps GPU copies of meshes, textures and cube maps in step with the assets they hang on. Each
 * Upload finds the copy through the asset's backend slot, drops it if it belongs to an earlier
 * context, and sends the data again only when the version differs. Textures and cube maps short of
 * pixels get a shared one-texel fallback, which ReleaseSharedTextures must forget before another
 * context is used. An upload changes the bound vertex array or the active unit's texture, so
 * callers bind what they draw with afterwards.
 */
#include "engine/sdl/GpuCache.h"

#include <memory>

namespace engine::sdl {

GpuMesh::~GpuMesh() {
    if (!GlAlive()) return;
    // GL ignores the name 0, so a copy that was never filled needs no test of its own.
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
}

GpuTexture::~GpuTexture() {
    if (GlAlive() && id != 0) glDeleteTextures(1, &id);
}

namespace {

template <class T>
T* SlotData(const BackendSlot& slot) {
    T* data = static_cast<T*>(slot.Get());
    if (data == nullptr) {
        auto made = std::make_shared<T>();
        data = made.get();
        slot.Set(std::move(made));
    }
    // A new copy holds generation 0 and the first context is 1, so new copies pass through here
    // too. The old names are overwritten, not deleted, and the temporary holds only zeros, so its
    // destructor frees nothing.
    if (data->context != GlContextGeneration()) {
        // Made in a context that is gone: its names mean nothing now.
        *data = T{};
        data->context = GlContextGeneration();
    }
    return data;
}

// Works on the texture bound to `target`. Its first level must be uploaded already, because the
// mipmaps are generated from it.
void SetSampling(GLenum target, FilterMode filter, WrapMode wrap, bool mipmaps) {
    const GLint wrapMode = wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrapMode);
    if (target == GL_TEXTURE_CUBE_MAP) glTexParameteri(target, GL_TEXTURE_WRAP_R, wrapMode);
    // A filter that reads mipmaps would leave a texture with a single level incomplete, so those
    // filters are chosen only when mipmaps get built.
    GLint minFilter = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    if (mipmaps)
        minFilter = filter == FilterMode::Point      ? GL_NEAREST_MIPMAP_NEAREST
                    : filter == FilterMode::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                     : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    if (mipmaps) glGenerateMipmap(target);
}

}  // namespace

void DescribeMeshVertex() {
    constexpr auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    FloatAttribute(kAttribPosition, 3, stride, offsetof(MeshVertex, position));
    FloatAttribute(kAttribNormal, 3, stride, offsetof(MeshVertex, normal));
    FloatAttribute(kAttribUv, 2, stride, offsetof(MeshVertex, uv));
    FloatAttribute(kAttribColor, 4, stride, offsetof(MeshVertex, color));
}

const GpuMesh* Upload(const Mesh& mesh) {
    if (mesh.vertices.empty()) return nullptr;
    GpuMesh* gpu = SlotData<GpuMesh>(mesh.Backend());
    // A new copy starts at version 0, so an asset has to be past 0 for its first upload to happen.
    if (gpu->version == mesh.Version()) return gpu;
    if (gpu->vao == 0) {
        glGenVertexArrays(1, &gpu->vao);
        glGenBuffers(1, &gpu->vbo);
        glGenBuffers(1, &gpu->ibo);
    }
    const std::size_t n = mesh.vertices.size();
    std::vector<MeshVertex> vertices(n);
    Vector3 low = mesh.vertices[0], high = mesh.vertices[0];
    for (std::size_t i = 0; i < n; ++i) {
        MeshVertex& v = vertices[i];
        const Vector3& p = mesh.vertices[i];
        low = glm::min(low, p);
        high = glm::max(high, p);
        // Attribute lists may be shorter than the vertex list: the rest get an upward normal, a
        // zero uv and white, which leaves the material's colour as it is.
        const Vector3 normal = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
        const Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2(0.0f);
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        v = {{p.x, p.y, p.z}, {normal.x, normal.y, normal.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
    }
    std::vector<std::uint32_t> indices;
    gpu->submeshes.clear();
    for (const auto& sub : mesh.submeshes) {
        // All submeshes share one index buffer. Submeshes of 6 and 3 indices become the ranges {0,
        // 6} and {6, 3}.
        gpu->submeshes.push_back({static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(sub.size())});
        for (std::uint32_t index : sub) indices.push_back(index < n ? index : 0);  // a bad index must not read past
    }
    // The vertex array records the index buffer binding as well as the attributes, so it is bound
    // before both and unbound before other code can alter them.
    glBindVertexArray(gpu->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    DescribeMeshVertex();
    glBindVertexArray(0);
    gpu->bounds = Bounds::FromMinMax(low, high);
    gpu->version = mesh.Version();
    return gpu;
}

GLuint Upload(const Texture& texture) {
    // Four bytes a pixel: a 2 by 2 texture needs 16. The cast comes before the products, so they
    // are worked out in std::size_t and not in int.
    if (texture.Width() <= 0 || texture.Height() <= 0 ||
        texture.Pixels().size() < static_cast<std::size_t>(texture.Width()) * texture.Height() * 4)
        return WhiteTexture();
    GpuTexture* gpu = SlotData<GpuTexture>(texture.Backend());
    if (gpu->version == texture.Version()) return gpu->id;
    if (gpu->id == 0) glGenTextures(1, &gpu->id);
    glBindTexture(GL_TEXTURE_2D, gpu->id);
    // Rows are tightly packed. Under an alignment of 8, a row of three pixels (12 bytes) would be
    // read as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    SetSampling(GL_TEXTURE_2D, texture.Filter(), texture.Wrap(), texture.Mipmaps());
    gpu->version = texture.Version();
    return gpu->id;
}

GLuint Upload(const CubeMap& cube) {
    const int size = cube.Size();
    // All six faces are checked before the slot is touched, since a cube map with a face missing
    // could not be sampled.
    for (int f = 0; f < 6; ++f)
        if (size <= 0 || cube.Face(f).size() < static_cast<std::size_t>(size) * size * 4) return GreyCube();
    GpuTexture* gpu = SlotData<GpuTexture>(cube.Backend());
    if (gpu->version == cube.Version()) return gpu->id;
    if (gpu->id == 0) glGenTextures(1, &gpu->id);
    glBindTexture(GL_TEXTURE_CUBE_MAP, gpu->id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int f = 0; f < 6; ++f)
        glTexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f), 0, GL_RGBA8, size, size, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, cube.Face(f).data());
    SetSampling(GL_TEXTURE_CUBE_MAP, FilterMode::Bilinear, WrapMode::Clamp, false);
    gpu->version = cube.Version();
    return gpu->id;
}

namespace {
GLuint gWhite = 0;
GLuint gGreyCube = 0;
}  // namespace

GLuint WhiteTexture() {
    // Made on first use. White times the material's colour is that colour, so shaders need no case
    // for a missing texture.
    if (gWhite == 0) {
        const std::uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &gWhite);
        glBindTexture(GL_TEXTURE_2D, gWhite);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        SetSampling(GL_TEXTURE_2D, FilterMode::Point, WrapMode::Repeat, false);
    }
    return gWhite;
}

GLuint GreyCube() {
    if (gGreyCube == 0) {
        const std::uint8_t grey[4] = {128, 128, 128, 255};
        glGenTextures(1, &gGreyCube);
        glBindTexture(GL_TEXTURE_CUBE_MAP, gGreyCube);
        for (int f = 0; f < 6; ++f)
            glTexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f), 0, GL_RGBA8, 1, 1, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, grey);
        SetSampling(GL_TEXTURE_CUBE_MAP, FilterMode::Point, WrapMode::Clamp, false);
    }
    return gGreyCube;
}

void ReleaseSharedTextures() {
    // Without a live context the names went with it, so they are only forgotten.
    if (GlAlive()) {
        if (gWhite != 0) glDeleteTextures(1, &gWhite);
        if (gGreyCube != 0) glDeleteTextures(1, &gGreyCube);
    }
    gWhite = gGreyCube = 0;
}

}  // namespace engine::sdl
