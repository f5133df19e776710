#include "engine/sdl/CanvasRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/sdl/GpuCache.h"
#include "engine/sdl/Gl.h"

namespace engine::sdl {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The atlas is a one-channel texture swizzled to white with coverage as
// alpha, so text and sprites share this one program.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uAlphaCut;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (c.a <= uAlphaCut) discard;
    fragColor = c;
}
)";

}  // namespace

struct CanvasRenderer::Impl {
    ShaderProgram program;
    GLint screen = -1, texture = -1, alphaCut = -1;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLuint atlas = 0;
    std::uint64_t atlasVersion = 0;
    std::size_t iboQuads = 0;
    bool ready = false;
    int width = 0, height = 0;
    std::vector<UiVertex> batch;
    GLuint batchTexture = 0;
    int maskDepth = 0;
    struct MaskRecord {
        std::vector<UiVertex> corners;
        const Texture* texture;
    };
    std::vector<MaskRecord> masks;

    ~Impl() {
        if (!GlAlive()) return;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        if (atlas != 0) glDeleteTextures(1, &atlas);
    }

    void EnsureIndices(std::size_t quads) {
        if (quads <= iboQuads) return;
        std::size_t size = std::max<std::size_t>(iboQuads * 2, 1024);
        while (size < quads) size *= 2;
        std::vector<std::uint32_t> indices;
        indices.reserve(size * 6);
        for (std::uint32_t q = 0; q < size; ++q)
            for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                     GL_STATIC_DRAW);
        iboQuads = size;
    }

    void Flush() {
        if (batch.empty()) return;
        const std::size_t quads = batch.size() / 4;
        glBindVertexArray(vao);
        EnsureIndices(quads);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(UiVertex)), batch.data(),
                     GL_STREAM_DRAW);
        glBindTexture(GL_TEXTURE_2D, batchTexture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
        batch.clear();
    }

    void Add(std::span<const UiVertex> corners, GLuint tex) {
        if (tex != batchTexture) {
            Flush();
            batchTexture = tex;
        }
        batch.insert(batch.end(), corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(corners.size() / 4 * 4));
    }

    GLuint AtlasTexture() {
        const auto& pixels = Fonts::AtlasPixels();
        if (atlas == 0) {
            glGenTextures(1, &atlas);
            glBindTexture(GL_TEXTURE_2D, atlas);
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            atlasVersion = 0;
        }
        if (atlasVersion != Fonts::AtlasVersion()) {
            Flush();
            glBindTexture(GL_TEXTURE_2D, atlas);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Fonts::kAtlasSize, Fonts::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                         pixels.data());
            atlasVersion = Fonts::AtlasVersion();
        }
        return atlas;
    }

    // Writes the mask's shape into the stencil: in while going deeper,
    // out while coming back.
    void StencilPass(const MaskRecord& mask, bool entering, bool showGraphic, GLuint tex) {
        Flush();
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, maskDepth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, entering ? GL_INCR : GL_DECR);
        if (!showGraphic) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // Transparent texels of the mask's sprite do not let children through.
        glUniform1f(alphaCut, 0.001f);
        Add(mask.corners, tex);
        Flush();
        glUniform1f(alphaCut, -1.0f);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        maskDepth += entering ? 1 : -1;
        glStencilFunc(GL_EQUAL, maskDepth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        if (maskDepth == 0) glDisable(GL_STENCIL_TEST);
    }
};

CanvasRenderer::CanvasRenderer() : mImpl(std::make_unique<Impl>()) {
    Impl& m = *mImpl;
    m.ready = m.program.Build("Canvas", kVertex, kFragment);
    m.screen = m.program.Uniform("uScreen");
    m.texture = m.program.Uniform("uTexture");
    m.alphaCut = m.program.Uniform("uAlphaCut");
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

CanvasRenderer::~CanvasRenderer() = default;
bool CanvasRenderer::Ready() const { return mImpl->ready; }
int CanvasRenderer::MaskDepth() const { return mImpl->maskDepth; }

void CanvasRenderer::Begin(int framebufferWidth, int framebufferHeight) {
    Impl& m = *mImpl;
    m.width = framebufferWidth;
    m.height = framebufferHeight;
    m.batch.clear();
    m.batchTexture = 0;
    m.maskDepth = 0;
    m.masks.clear();
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearStencil(0);
    glStencilMask(0xFF);
    glClear(GL_STENCIL_BUFFER_BIT);
    glDisable(GL_STENCIL_TEST);
    glUseProgram(m.program.Id());
    glUniform2f(m.screen, static_cast<float>(framebufferWidth), static_cast<float>(framebufferHeight));
    glUniform1i(m.texture, 0);
    glUniform1f(m.alphaCut, -1.0f);
    glActiveTexture(GL_TEXTURE0);
}

void CanvasRenderer::DrawQuads(std::span<const UiVertex> corners, const Texture* texture) {
    if (!mImpl->ready) return;
    mImpl->Add(corners, texture != nullptr ? Upload(*texture) : WhiteTexture());
}

void CanvasRenderer::DrawText(const TextLayout& layout, const TextPlacement& placement, Color color) {
    Impl& m = *mImpl;
    if (!m.ready || layout.glyphs.empty()) return;
    const GLuint atlas = m.AtlasTexture();
    if (atlas != m.batchTexture) {
        m.Flush();
        m.batchTexture = atlas;
    }
    const float texel = 1.0f / static_cast<float>(Fonts::kAtlasSize);
    for (const PlacedGlyph& g : layout.glyphs) {
        const float w = static_cast<float>(g.glyph.width) * g.scale;
        const float h = static_cast<float>(g.glyph.height) * g.scale;
        const Vector2 p0 = placement.origin + placement.axisX * g.x + placement.axisY * g.y;
        const Vector2 dx = placement.axisX * w, dy = placement.axisY * h;
        // Atlas rows run top to bottom, so v grows downwards with the glyph.
        const float u0 = static_cast<float>(g.glyph.atlasX) * texel;
        const float v0 = static_cast<float>(g.glyph.atlasY) * texel;
        const float u1 = static_cast<float>(g.glyph.atlasX + g.glyph.width) * texel;
        const float v1 = static_cast<float>(g.glyph.atlasY + g.glyph.height) * texel;
        m.batch.push_back({p0 + dy, {u0, v1}, color});
        m.batch.push_back({p0, {u0, v0}, color});
        m.batch.push_back({p0 + dx, {u1, v0}, color});
        m.batch.push_back({p0 + dx + dy, {u1, v1}, color});
    }
}

void CanvasRenderer::PushMask(std::span<const UiVertex> corners, const Texture* texture, bool showGraphic) {
    Impl& m = *mImpl;
    if (!m.ready) return;
    m.masks.push_back({std::vector<UiVertex>(corners.begin(), corners.end()), texture});
    m.StencilPass(m.masks.back(), true, showGraphic, texture != nullptr ? Upload(*texture) : WhiteTexture());
}

void CanvasRenderer::PopMask() {
    Impl& m = *mImpl;
    if (!m.ready || m.masks.empty()) return;
    const Impl::MaskRecord mask = std::move(m.masks.back());
    m.masks.pop_back();
    m.StencilPass(mask, false, false, mask.texture != nullptr ? Upload(*mask.texture) : WhiteTexture());
}

void CanvasRenderer::End() {
    Impl& m = *mImpl;
    m.Flush();
    while (!m.masks.empty()) PopMask();
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine::sdl
