/*
 * Draws interface quads with OpenGL in as few draw calls as their order allows. UiFrame records
 * quads as runs that share a texture and clip, SamePicture tells whether two recordings match, and
 * Draw replays one. Callers can also submit directly with DrawQuads and DrawGlyph, between Begin
 * and End. Both routes fill one batch in Impl, which Flush sends when the texture or clip changes
 * and at End. Glyph quads sample a font atlas whose upload waits until a flush needs it.
 */
#include "engine/sdl/CanvasRenderer.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/sdl/Gl.h"
#include "engine/sdl/GpuCache.h"

namespace engine::sdl {
namespace {

// Positions are pixels with the origin at the bottom left: on an 800 wide target x = 0, 400 and
// 800 become -1, 0 and 1.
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
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Bitwise, so values that compare equal but are stored differently count as different. In Add that
// costs an extra run, never a wrong merge.
bool SameBits(const Rect& a, const Rect& b) { return std::memcmp(&a, &b, sizeof(Rect)) == 0; }

}  // namespace

// Only the last run can be extended, so quads keep their submission order, which blending depends
// on. Textures A, A, B, A give three runs.
void UiFrame::Add(std::span<const UiVertex> corners, const Texture* texture, bool atlas, const Rect* clip) {
    // Corners past the last full group of four are dropped: 7 become 4, and 3 become 0, which
    // returns before an empty run is opened.
    const std::size_t whole = corners.size() / 4 * 4;
    if (whole == 0) return;
    const bool clipped = clip != nullptr;
    if (runs.empty() || runs.back().texture != texture || runs.back().atlas != atlas ||
        runs.back().clipped != clipped || (clipped && !SameBits(runs.back().clip, *clip))) {
        UiRun& run = runs.emplace_back();
        run.texture = texture;
        run.atlas = atlas;
        // Content version when the run opens. It lets SamePicture notice changed pixels behind an
        // unchanged texture pointer.
        run.stamp = atlas ? Fonts::AtlasVersion() : texture != nullptr ? texture->Version() : 0;
        run.clipped = clipped;
        if (clipped) run.clip = *clip;
        // Taken before the insert below, so it indexes this run's first vertex: after a run of 8
        // vertices the next has first = 8.
        run.first = static_cast<std::uint32_t>(vertices.size());
    }
    vertices.insert(vertices.end(), corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(whole));
    runs.back().count += static_cast<std::uint32_t>(whole);
}

// True only for identical vertices and runs, stamps included. Textures are compared by address,
// not by content.
bool UiFrame::SamePicture(const UiFrame& other) const {
    // UiVertex is eight floats with nothing between them.
    static_assert(sizeof(UiVertex) == 8 * sizeof(float));
    if (vertices.size() != other.vertices.size() || runs.size() != other.runs.size()) return false;
    if (!vertices.empty() &&
        std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(UiVertex)) != 0)
        return false;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const UiRun& a = runs[i];
        const UiRun& b = other.runs[i];
        if (a.texture != b.texture || a.stamp != b.stamp || a.atlas != b.atlas || a.clipped != b.clipped ||
            !SameBits(a.clip, b.clip) || a.first != b.first || a.count != b.count)
            return false;
    }
    return true;
}

// Corners go bottom left, top left, top right, bottom right. The first gets v1, the glyph's last
// atlas row, because screen y grows upwards while v grows downwards.
std::array<UiVertex, 4> GlyphQuad(const Glyph& glyph, const std::array<Vector2, 4>& corners, Color color) {
    // Atlas rows run top to bottom, so v grows downwards with the glyph.
    const float texel = 1.0f / static_cast<float>(Fonts::kAtlasSize);
    const float u0 = static_cast<float>(glyph.atlasX) * texel;
    const float v0 = static_cast<float>(glyph.atlasY) * texel;
    const float u1 = static_cast<float>(glyph.atlasX + glyph.width) * texel;
    const float v1 = static_cast<float>(glyph.atlasY + glyph.height) * texel;
    return {{{corners[0], {u0, v1}, color},
             {corners[1], {u0, v0}, color},
             {corners[2], {u1, v0}, color},
             {corners[3], {u1, v1}, color}}};
}

struct CanvasRenderer::Impl {
    ShaderProgram program;
    GLint screen = -1, texture = -1;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLuint atlas = 0;
    std::uint64_t atlasVersion = 0;
    std::size_t iboQuads = 0;
    bool ready = false;
    int width = 0, height = 0;
    int originX = 0, originY = 0;
    // Whole quads not yet drawn, all using batchTexture and the current clip; changing either must
    // flush first.
    std::vector<UiVertex> batch;
    GLuint batchTexture = 0;
    bool clipped = false;
    Rect clip;
    DrawCounts counts;

    ~Impl() {
        // Without a live GL context the delete calls must not be made, so the names are simply let
        // go.
        if (!GlAlive()) return;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        if (atlas != 0) glDeleteTextures(1, &atlas);
    }

    // Grows the shared index buffer by doubling, from 1024 quads: with room for 1024, a request
    // for 3000 makes 4096. The vertex array must be bound, since it is what remembers the element
    // buffer binding.
    void EnsureIndices(std::size_t quads) {
        if (quads <= iboQuads) return;
        std::size_t size = std::max<std::size_t>(iboQuads * 2, 1024);
        while (size < quads) size *= 2;
        std::vector<std::uint32_t> indices;
        indices.reserve(size * 6);
        // Two triangles per quad, around the diagonal from corner 0 to 2; quad 1 gives 4, 5, 6, 4,
        // 6, 7.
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
        if (batchTexture == atlas) SyncAtlas();
        glBindVertexArray(vao);
        EnsureIndices(quads);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        // Replaces the whole buffer, so every batch starts at vertex 0 and the same indices fit.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(UiVertex)), batch.data(),
                     GL_STREAM_DRAW);
        glBindTexture(GL_TEXTURE_2D, batchTexture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
        counts.triangles += static_cast<std::int64_t>(quads * 2);
        ++counts.drawCalls;
        batch.clear();
    }

    // The texture switch flushes before the new quads are appended, so earlier quads are drawn
    // first and with their own texture.
    void Add(std::span<const UiVertex> corners, GLuint tex) {
        if (tex != batchTexture) {
            Flush();
            batchTexture = tex;
        }
        batch.insert(batch.end(), corners.begin(),
                     corners.begin() + static_cast<std::ptrdiff_t>(corners.size() / 4 * 4));
    }

    GLuint AtlasTexture() {
        if (atlas == 0) {
            glGenTextures(1, &atlas);
            glBindTexture(GL_TEXTURE_2D, atlas);
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            // No pixels are uploaded here; SyncAtlas does that at a flush once the font version
            // differs from this one.
            atlasVersion = 0;
        }
        return atlas;
    }

    // Glyphs rasterised since the last upload go up once per draw, not once each.
    void SyncAtlas() {
        if (atlas == 0 || atlasVersion == Fonts::AtlasVersion()) return;
        glBindTexture(GL_TEXTURE_2D, atlas);
        // Rows hold one byte per pixel with no padding, so they must be read with an alignment of
        // 1, not GL's default of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Fonts::kAtlasSize, Fonts::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     Fonts::AtlasPixels().data());
        atlasVersion = Fonts::AtlasVersion();
    }
};

CanvasRenderer::CanvasRenderer() : mImpl(std::make_unique<Impl>()) {
    Impl& m = *mImpl;
    // When the build fails, Draw, DrawQuads and DrawGlyph return without drawing.
    m.ready = m.program.Build("Canvas", kVertex, kFragment);
    m.screen = m.program.Uniform("uScreen");
    m.texture = m.program.Uniform("uTexture");
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    // Must be bound before the attributes are set: each attribute records the array buffer bound
    // at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    FloatAttribute(0, 2, stride, offsetof(UiVertex, position));
    FloatAttribute(1, 2, stride, offsetof(UiVertex, uv));
    FloatAttribute(2, 4, stride, offsetof(UiVertex, color));
    glBindVertexArray(0);
}

// Defined here because the unique_ptr needs the complete Impl to delete it.
CanvasRenderer::~CanvasRenderer() = default;
bool CanvasRenderer::Ready() const { return mImpl->ready; }
const DrawCounts& CanvasRenderer::Counts() const { return mImpl->counts; }
void CanvasRenderer::ResetCounts() { mImpl->counts = {}; }

void CanvasRenderer::Draw(const UiFrame& frame, int framebufferWidth, int framebufferHeight) {
    Impl& m = *mImpl;
    if (frame.runs.empty() || !m.ready) return;
    Begin(framebufferWidth, framebufferHeight);
    const std::span<const UiVertex> vertices(frame.vertices);
    for (const UiRun& run : frame.runs) {
        // Set before the run's quads are added, so a clip change flushes the previous run under
        // its old scissor.
        SetClip(run.clipped ? &run.clip : nullptr);
        const GLuint texture = run.atlas                ? m.AtlasTexture()
                               : run.texture != nullptr ? Upload(*run.texture)
                                                        : WhiteTexture();
        m.Add(vertices.subspan(run.first, run.count), texture);
    }
    End();
}

void CanvasRenderer::Begin(int framebufferWidth, int framebufferHeight) {
    Impl& m = *mImpl;
    m.width = framebufferWidth;
    m.height = framebufferHeight;
    // Quads left from a pass that never reached End are discarded.
    m.batch.clear();
    m.batchTexture = 0;
    m.clipped = false;
    glViewport(m.originX, m.originY, framebufferWidth, framebufferHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha uses a source factor of one so an opaque target stays opaque: drawing alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(m.program.Id());
    glUniform2f(m.screen, static_cast<float>(framebufferWidth), static_cast<float>(framebufferHeight));
    glUniform1i(m.texture, 0);
    glActiveTexture(GL_TEXTURE0);
}

// Call before Begin: the viewport takes the origin there, while the scissor takes it at each clip
// change.
void CanvasRenderer::SetOrigin(int x, int y) {
    mImpl->originX = x;
    mImpl->originY = y;
}

void CanvasRenderer::DrawQuads(std::span<const UiVertex> corners, const Texture* texture) {
    if (!mImpl->ready) return;
    mImpl->Add(corners, texture != nullptr ? Upload(*texture) : WhiteTexture());
}

void CanvasRenderer::DrawGlyph(const Glyph& glyph, const std::array<Vector2, 4>& corners, Color color) {
    Impl& m = *mImpl;
    // Glyphs without pixels add nothing to the batch.
    if (!m.ready || glyph.width == 0 || glyph.height == 0) return;
    m.Add(GlyphQuad(glyph, corners, color), m.AtlasTexture());
}

void CanvasRenderer::SetClip(const Rect* clip) {
    Impl& m = *mImpl;
    // An unchanged clip returns early, so repeated calls don't split the batch.
    if (clip == nullptr ? !m.clipped : (m.clipped && *clip == m.clip)) return;
    m.Flush();
    m.clipped = clip != nullptr;
    if (!m.clipped) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    m.clip = *clip;
    // Whole pixels whose centres lie inside.
    const auto x0 = static_cast<GLint>(std::lround(clip->x)), y0 = static_cast<GLint>(std::lround(clip->y));
    // Clipping x from 10.6 to 20.4 gives 11 and 20, so pixels 11 to 19, with centres 11.5 to 19.5.
    const auto x1 = static_cast<GLint>(std::lround(clip->xMax())), y1 = static_cast<GLint>(std::lround(clip->yMax()));
    glEnable(GL_SCISSOR_TEST);
    // Scissor boxes are in framebuffer coordinates and ignore the viewport, hence the added
    // origin. Negative sizes are a GL error, so an inverted clip becomes empty.
    glScissor(m.originX + x0, m.originY + y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

void CanvasRenderer::End() {
    Impl& m = *mImpl;
    // Must come before the state changes below, as the last batch still needs its scissor and
    // blending.
    m.Flush();
    glDisable(GL_SCISSOR_TEST);
    m.clipped = false;
    glDisable(GL_BLEND);
    // Depth clears obey this mask too, so leaving it off would stop a later clear from working.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine::sdl
