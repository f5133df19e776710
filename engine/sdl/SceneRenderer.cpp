/*
 * Draws lit meshes and camera-facing additive particles into a part of the framebuffer. Draw
 * clears, splits the items into opaque and transparent lists, works out which lights each layer
 * takes, and gives each item a program by its role and lights: a general one that loops, or one
 * whose source is put together for that exact row of light kinds and kept by key. Both kinds are
 * meant to shade alike, so a change to the lighting of one belongs in the other. The constructor
 * needs a current context. DrawParticles sets no viewport, so it relies on the one an earlier Draw
 * left.
 */
#include "engine/sdl/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <unordered_map>

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderLayers.h"
#include "engine/sdl/Gl.h"
#include "engine/sdl/GpuCache.h"

namespace engine::sdl {
namespace {

// The attribute locations must match the kAttrib constants that DescribeMeshVertex uses. The
// normal leaves here without unit length; the fragment stage normalises it after interpolation.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Lambert diffuse with ambient; the reflective roles add the cube map seen
// along the reflected view ray, weighted by the texture's alpha (the gloss
// map) and the reflect colour; the specular one adds a Blinn-Phong highlight.
// This general form loops over whatever lights it is given; it is what the
// unlit role draws with, and the reference the programs below match.
constexpr const char* kSurfaceInputs = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform samplerCube uCube;
uniform vec4 uReflectColor;
uniform vec4 uSpecColor;
uniform vec3 uCameraPosition;
uniform vec4 uAmbient;
out vec4 fragColor;
)";

// The fade is (1 - (d / range)²)²: at half the range that is 0.75 squared, or 0.5625, and at the
// range exactly 0. A cosine is never below -1, so testing the cone against -1.5 tells the -2 of a
// light without one apart. The array sizes must agree with kMaxLights, since uploadLooped sends
// that many entries.
constexpr const char* kLoopedFragment = R"(
uniform float uShininess;
uniform int uLightCount;
uniform vec4 uLightPosition[8];   // w 0: directional (xyz towards the light), 1: point or spot
uniform vec4 uLightColor[8];      // rgb times intensity
uniform vec4 uLightSpot[8];       // xyz the spot's direction, w cos of half the cone (-2: no cone)
uniform float uLightRange[8];
uniform bool uReflections;
void main() {
    vec4 tex = texture(uMainTex, vUv);
    vec4 albedo = tex * uColor * vColor;
#ifdef ROLE_UNLIT
    fragColor = albedo;
    return;
#else
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    vec3 light = uAmbient.rgb;
    vec3 specular = vec3(0.0);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 l;
        float attenuation = 1.0;
        if (uLightPosition[i].w == 0.0) {
            l = normalize(uLightPosition[i].xyz);
        } else {
            vec3 d = uLightPosition[i].xyz - vWorld;
            float dist = length(d);
            l = d / max(dist, 1e-4);
            float r = dist / max(uLightRange[i], 1e-4);
            attenuation = clamp(1.0 - r * r, 0.0, 1.0);
            attenuation *= attenuation;
            if (uLightSpot[i].w > -1.5) {
                float c = dot(-l, normalize(uLightSpot[i].xyz));
                attenuation *= smoothstep(uLightSpot[i].w, mix(uLightSpot[i].w, 1.0, 0.2), c);
            }
        }
        float ndl = max(dot(n, l), 0.0);
        light += uLightColor[i].rgb * ndl * attenuation;
#ifdef ROLE_SPECULAR
        vec3 h = normalize(l + toEye);
        float s = pow(max(dot(n, h), 0.0), max(uShininess * 128.0, 1.0));
        specular += uLightColor[i].rgb * s * attenuation * (ndl > 0.0 ? 1.0 : 0.0);
#endif
    }
    vec3 rgb = albedo.rgb * light;
#ifdef ROLE_SPECULAR
    rgb += specular * uSpecColor.rgb * tex.a;
#endif
#ifdef ROLE_REFLECTIVE
    if (uReflections) {
        vec3 r = reflect(-toEye, n);
        rgb += texture(uCube, r).rgb * uReflectColor.rgb * tex.a;
    }
#endif
    fragColor = vec4(rgb, albedo.a);
#endif
}
)";

// Particle corners are already in world space when they reach the buffer, so there is no model
// matrix, and the normal is not read.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The doubling makes a tint of 0.5 neutral. Colour is multiplied by alpha here because the blend
// adds the output as it is, so a pixel with alpha 0 adds nothing.
constexpr const char* kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
    vec4 c = texture(uMainTex, vUv) * vColor * uTint * 2.0;
    fragColor = vec4(c.rgb * c.a, 1.0);
}
)";

// The same shading for one set of lights, written out light by light: on a
// software rasteriser the loop over a runtime count (and a branch per light
// on its kind) costs as much for no light as for four. Per-light constants
// the loop works out for every pixel come worked out: the direction towards
// a directional light and a spot's axis at unit length, a range of at least
// 1e-4, the spot's two smoothstep edges.
constexpr const char* kUnrolledHead = R"(
uniform float uSpecPower;
)";

// LIGHTS becomes the number of lights. A program without lights leaves this block out, as GLSL has
// no arrays of length zero.
constexpr const char* kUnrolledLights = R"(
uniform vec4 uLightPosition[LIGHTS];  // directional: towards the light; point and spot: where it is
uniform vec4 uLightColor[LIGHTS];     // rgb times intensity
uniform vec4 uLightSpot[LIGHTS];      // xyz the spot's axis
uniform vec4 uLightFade[LIGHTS];      // x the range, y and z the cone's edges
)";

constexpr const char* kUnrolledStart = R"(
void main() {
#ifdef UNTEXTURED
    vec4 tex = vec4(1.0);  // what the white texel a material without a texture draws with reads
#else
    vec4 tex = texture(uMainTex, vUv);
#endif
    vec4 albedo = tex * uColor * vColor;
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    vec3 light = uAmbient.rgb;
    vec3 specular = vec3(0.0);
)";

// Pasted once per directional light with [I] replaced by its index. The braces give each copy its
// own scope, so the names inside can repeat. The direction is not normalised here, so it must
// arrive at unit length.
constexpr const char* kDirectionalTerm = R"(
    {
        vec3 l = uLightPosition[I].xyz;
        float ndl = max(dot(n, l), 0.0);
        light += uLightColor[I].rgb * ndl;
#ifdef ROLE_SPECULAR
        vec3 h = normalize(l + toEye);
        float s = pow(max(dot(n, h), 0.0), uSpecPower);
        specular += uLightColor[I].rgb * s * (ndl > 0.0 ? 1.0 : 0.0);
#endif
    }
)";

// Serves point and spot lights alike: the CONE line becomes the cone's fade for a spot and stays
// blank for a point light. The range is a plain divisor here, so it has to be above zero when
// uploaded.
constexpr const char* kPointTerm = R"(
    {
        vec3 d = uLightPosition[I].xyz - vWorld;
        float dist = length(d);
        vec3 l = d / max(dist, 1e-4);
        float r = dist / uLightFade[I].x;
        float attenuation = clamp(1.0 - r * r, 0.0, 1.0);
        attenuation *= attenuation;
CONE
        float ndl = max(dot(n, l), 0.0);
        light += uLightColor[I].rgb * ndl * attenuation;
#ifdef ROLE_SPECULAR
        vec3 h = normalize(l + toEye);
        float s = pow(max(dot(n, h), 0.0), uSpecPower);
        specular += uLightColor[I].rgb * s * attenuation * (ndl > 0.0 ? 1.0 : 0.0);
#endif
    }
)";

// Both smoothstep edges are cosines, the outer one first. The cosine grows towards the axis, so
// the light rises from 0 at the cone's rim to full strength inside.
constexpr const char* kSpotCone =
    "        attenuation *= smoothstep(uLightFade[I].y, uLightFade[I].z, dot(-l, uLightSpot[I].xyz));";

// The reflection hangs on a define where the looped shader tests a uniform, so a program without
// it never samples the cube map.
constexpr const char* kUnrolledEnd = R"(
    vec3 rgb = albedo.rgb * light;
#ifdef ROLE_SPECULAR
    rgb += specular * uSpecColor.rgb * tex.a;
#endif
#ifdef REFLECTIONS
    vec3 r = reflect(-toEye, n);
    rgb += texture(uCube, r).rgb * uReflectColor.rgb * tex.a;
#endif
    fragColor = vec4(rgb, albedo.a);
}
)";

// The search goes on after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the search would never run out of matches.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The lit roles other than unlit, as a program key holds them.
enum class LitRole : std::uint32_t { Diffuse, ReflectiveDiffuse, ReflectiveSpecular };

// Roles without a case of their own shade as plain diffuse.
LitRole LitRoleFor(ShaderRole role) {
    return role == ShaderRole::ReflectiveDiffuse    ? LitRole::ReflectiveDiffuse
           : role == ShaderRole::ReflectiveSpecular ? LitRole::ReflectiveSpecular
                                                    : LitRole::Diffuse;
}

// Meshes with the additive particle role also go through the unlit program when they come in by
// Draw.
bool IsUnlit(ShaderRole role) { return role == ShaderRole::Unlit || role == ShaderRole::ParticlesAdditive; }

// A program of the unrolled kind: its role (2 bits), whether it reflects
// (1), how many lights (4), each light's kind in order (2 bits each) and
// whether the material has no texture to read (bit 23).
constexpr std::uint32_t kUntextured = 1u << 23;

// Specular (2) with reflections (4), a texture and two lights (2 << 3 = 16) gives 22 before the
// kinds, which start at bit 7. Eight lights fill bits 7 to 22, which leaves bit 23 free for the
// texture flag. The order of the kinds counts: the same kinds in another order make another
// program.
std::uint32_t UnrolledKey(LitRole role, bool reflections, bool textured, std::span<const LightKind> kinds) {
    std::uint32_t key = static_cast<std::uint32_t>(role) | (reflections ? 4u : 0u) | (textured ? 0u : kUntextured) |
                        static_cast<std::uint32_t>(kinds.size()) << 3;
    for (std::size_t i = 0; i < kinds.size(); ++i) key |= static_cast<std::uint32_t>(kinds[i]) << (7 + 2 * i);
    return key;
}

// The defines and the fragment source of a key.
std::string UnrolledDefines(std::uint32_t key) {
    const auto role = static_cast<LitRole>(key & 3u);
    std::string defines;
    // The diffuse and reflective diffuse roles differ only through REFLECTIONS, so neither needs a
    // define of its own.
    if (role == LitRole::ReflectiveSpecular) defines += "#define ROLE_SPECULAR\n";
    if ((key & 4u) != 0) defines += "#define REFLECTIONS\n";
    if ((key & kUntextured) != 0) defines += "#define UNTEXTURED\n";
    return defines;
}

// Rebuilds the source from the key alone, so whatever alters the shader's text has to be part of
// the key; otherwise two different shaders would share one entry.
std::string UnrolledFragment(std::uint32_t key) {
    const std::uint32_t count = key >> 3 & 15u;
    std::string source = std::string(kSurfaceInputs) + kUnrolledHead;
    if (count > 0) {
        std::string lights = kUnrolledLights;
        ReplaceAll(lights, "LIGHTS", std::to_string(count));
        source += lights;
    }
    source += kUnrolledStart;
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto kind = static_cast<LightKind>(key >> (7 + 2 * i) & 3u);
        std::string term = kind == LightKind::Directional ? kDirectionalTerm : kPointTerm;
        // The cone goes in before the index, because its own text holds [I] markers that the next
        // step has to fill.
        ReplaceAll(term, "CONE", kind == LightKind::Spot ? kSpotCone : "");
        ReplaceAll(term, "[I]", "[" + std::to_string(i) + "]");
        source += term;
    }
    source += kUnrolledEnd;
    return source;
}

// Whether a point or spot light's range reaches a box: beyond its range a
// light adds nothing (its fade is exactly zero there), so leaving it out
// changes no pixel. The margin covers the rounding between the box worked
// out here and the positions the rasteriser interpolates.
bool Reaches(const LightItem& light, const Bounds& box) {
    // Written as a negated comparison so that a range of zero, below zero or NaN counts as
    // reaching, and the light is left to the shader.
    if (light.kind == LightKind::Directional || !(light.range > 0.0f)) return true;
    // How far the light lies outside the box on each axis, 0 where it is within. A light 5 from
    // the centre along x, with an extent of 2, is 3 outside; with range 3 the reach is 3.004, so
    // it is kept.
    const Vector3 outside = glm::max(glm::abs(light.position - box.center) - box.extents, Vector3(0.0f));
    const float reach = light.range * 1.001f + 1e-3f;
    return glm::dot(outside, outside) <= reach * reach;
}

// The first three values must stay in step with LitRole, which indexes the same array, and all
// four with the define and name lists in the constructor.
enum ProgramIndex { kDiffuse, kReflectiveDiffuse, kReflectiveSpecular, kUnlit, kProgramCount };

// One set of locations serves both kinds of program. A uniform a program lacks is found as -1, and
// GL ignores writes to -1, so Draw can set them all without asking which kind it has.
struct LitUniforms {
    GLint model, viewProjection, normalMatrix, color, mainTex, cube, reflectColor, specColor, shininess, camera,
        ambient, lightCount, lightPosition, lightColor, lightSpot, lightRange, reflections, specPower, lightFade;
    void Find(const ShaderProgram& p) {
        specPower = p.Uniform("uSpecPower");
        lightFade = p.Uniform("uLightFade");
        model = p.Uniform("uModel");
        viewProjection = p.Uniform("uViewProjection");
        normalMatrix = p.Uniform("uNormalMatrix");
        color = p.Uniform("uColor");
        mainTex = p.Uniform("uMainTex");
        cube = p.Uniform("uCube");
        reflectColor = p.Uniform("uReflectColor");
        specColor = p.Uniform("uSpecColor");
        shininess = p.Uniform("uShininess");
        camera = p.Uniform("uCameraPosition");
        ambient = p.Uniform("uAmbient");
        lightCount = p.Uniform("uLightCount");
        lightPosition = p.Uniform("uLightPosition");
        lightColor = p.Uniform("uLightColor");
        lightSpot = p.Uniform("uLightSpot");
        lightRange = p.Uniform("uLightRange");
        reflections = p.Uniform("uReflections");
    }
};

// A built program with what a pass last gave it.
struct LitProgram {
    ShaderProgram program;
    LitUniforms u{};
    bool built = false;
    // Draw raises its own count before using a program, so the 0 here makes a new program set up
    // on first use.
    std::uint64_t pass = 0;  // the pass its per-pass values were set for
    bool lightsSet = false;
    std::uint32_t lights = 0;  // the light list bits uploaded in that pass
};

// A light as the unrolled programs read it.
struct PackedLight {
    // `fade` carries the range in x and the cone's two edges in y and z; directional lights leave
    // it and `spot` at zero, as their term reads neither.
    Vector4 position, color, spot, fade;
};

}  // namespace

struct SceneRenderer::Impl {
    // The general programs by role, the unlit one among them.
    std::array<LitProgram, kProgramCount> programs;
    // The unrolled programs by key, built when a set of lights first asks for one.
    std::unordered_map<std::uint32_t, std::unique_ptr<LitProgram>> unrolled;
    // Unrolled unless SetLightingPrograms says otherwise; the choice is read once in each Draw, so
    // a change shows from the next one.
    LightingPrograms lighting = LightingPrograms::Unrolled;
    std::uint64_t pass = 0;
    ShaderProgram particles;
    GLint particleViewProjection = -1, particleTex = -1, particleTint = -1;
    GLuint particleVao = 0, particleVbo = 0;
    GLint originX = 0, originY = 0;
    bool ready = false;
    // Reused every frame so drawing does not allocate once warm.
    struct Sorted {
        // Points into the span given to Draw, so these entries mean something only during that
        // call.
        const DrawItem* item;
        float depth;
        std::size_t order;  // equal depths keep the list's order
    };
    std::vector<Sorted> opaque, transparent;
    std::vector<MeshVertex> particleVertices;
    DrawCounts counts;

    ~Impl() {
        // The vertex array and buffer are plain names and are freed by hand; the programs free
        // themselves under the same check.
        if (GlAlive() && particleVao != 0) {
            glDeleteVertexArrays(1, &particleVao);
            glDeleteBuffers(1, &particleVbo);
        }
    }
};

SceneRenderer::SceneRenderer() : mImpl(std::make_unique<Impl>()) {
    Impl& m = *mImpl;
    const std::array<const char*, kProgramCount> defines{
        "", "#define ROLE_REFLECTIVE", "#define ROLE_REFLECTIVE\n#define ROLE_SPECULAR", "#define ROLE_UNLIT"};
    const std::array<const char*, kProgramCount> names{"Diffuse", "Reflective/Diffuse", "Reflective/Specular",
                                                       "Unlit/Color"};
    m.ready = true;
    for (int i = 0; i < kProgramCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        LitProgram& p = m.programs[index];
        // A failure does not end the loop, so the log names each program that would not build. One
        // failure is enough to make the renderer not ready.
        p.built =
            p.program.Build(names[index], kLitVertex, std::string(kSurfaceInputs) + kLoopedFragment, defines[index]);
        p.u.Find(p.program);
        m.ready = p.built && m.ready;
    }
    // Build stands to the left of &&, so it runs even when an earlier program failed.
    m.ready = m.particles.Build("Particles/Additive", kMeshVertex, kParticleFragment) && m.ready;
    m.particleViewProjection = m.particles.Uniform("uViewProjection");
    m.particleTex = m.particles.Uniform("uMainTex");
    m.particleTint = m.particles.Uniform("uTint");
    glGenVertexArrays(1, &m.particleVao);
    glGenBuffers(1, &m.particleVbo);
    glBindVertexArray(m.particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.particleVbo);
    // The buffer is still empty. Its name is recorded in the vertex array, so DrawParticles can
    // refill it without describing the layout again.
    DescribeMeshVertex();
    glBindVertexArray(0);
}

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::Ready() const { return mImpl->ready; }
void SceneRenderer::SetLightingPrograms(LightingPrograms programs) { mImpl->lighting = programs; }
std::size_t SceneRenderer::UnrolledProgramCount() const { return mImpl->unrolled.size(); }
const DrawCounts& SceneRenderer::Counts() const { return mImpl->counts; }
void SceneRenderer::ResetCounts() { mImpl->counts = {}; }

// In framebuffer pixels, added to viewport and scissor alike in each later Draw.
void SceneRenderer::SetOrigin(int x, int y) {
    mImpl->originX = x;
    mImpl->originY = y;
}

Matrix4x4 SceneRenderer::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    // Left-handed with depth from -1 to 1 as GL clips it: view z grows away from the camera, which
    // the sorting in Draw relies on.
    return glm::perspectiveLH_NO(fovYDegrees * math::kDeg2Rad, aspect, nearPlane, farPlane);
}

Matrix4x4 SceneRenderer::Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
    const float halfWidth = halfHeight * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, farPlane);
}

void SceneRenderer::Draw(const RenderView& view, int framebufferWidth, int framebufferHeight,
                         std::span<const DrawItem> items, std::span<const LightItem> lights, Color ambient,
                         int qualityLevel) {
    Impl& m = *mImpl;
    // The view's rect is in fractions of the framebuffer: 0.25 of 1280 becomes pixel 320.
    const auto px = [](float f, int size) { return static_cast<GLint>(std::lround(f * static_cast<float>(size))); };
    const GLint vx = px(view.viewport.x, framebufferWidth), vy = px(view.viewport.y, framebufferHeight);
    const GLint vw = px(view.viewport.width, framebufferWidth), vh = px(view.viewport.height, framebufferHeight);
    glViewport(m.originX + vx, m.originY + vy, vw, vh);
    // glClear ignores the viewport, so without the scissor a small view would wipe the whole
    // framebuffer.
    glEnable(GL_SCISSOR_TEST);
    glScissor(m.originX + vx, m.originY + vy, vw, vh);
    GLbitfield clear = 0;
    if (view.clearColor) {
        glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (view.clearDepth) clear |= GL_DEPTH_BUFFER_BIT;
    // glClear obeys the depth mask; with writes off the old depths would survive the clear.
    glDepthMask(GL_TRUE);
    if (clear != 0) glClear(clear);
    glDisable(GL_SCISSOR_TEST);
    // Even when a program failed to build, the view has been cleared to its background by now.
    if (!m.ready) return;

    const Matrix4x4 viewProjection = view.projection * view.view;
    m.opaque.clear();
    m.transparent.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (item.mesh == nullptr || item.material == nullptr) continue;
        // The sort key is the view-space z of the centre of the mesh's bounds, one depth for the
        // whole item.
        const Vector4 c = view.view * item.model * Vector4(item.mesh->GetBounds().center, 1.0f);
        const bool transparent = item.material->GetShader()->IsTransparent();
        (transparent ? m.transparent : m.opaque).push_back({&item, c.z, i});
    }
    // std::sort with the list order as the tie-break: stable without the
    // buffer std::stable_sort would allocate every frame.
    std::sort(m.opaque.begin(), m.opaque.end(),
              [](const auto& a, const auto& b) { return a.depth != b.depth ? a.depth < b.depth : a.order < b.order; });
    // Farthest first, because blending mixes each surface over what is already drawn. The opaque
    // list goes nearest first, so that hidden pixels fail the depth test early.
    std::sort(m.transparent.begin(), m.transparent.end(),
              [](const auto& a, const auto& b) { return a.depth != b.depth ? a.depth > b.depth : a.order < b.order; });

    // Quality: low keeps two lights and no reflections, medium four, high eight.
    const int lightBudget = qualityLevel <= 0 ? 2 : qualityLevel == 1 ? 4 : kMaxLights;
    // A set of lights is held as the bits of one 32-bit number, so lights past the 32nd are not
    // looked at.
    const std::size_t considered = std::min<std::size_t>(lights.size(), 32);
    // Which lights (bits of the list) light each layer, worked out once a pass.
    std::array<std::uint32_t, 32> layerLights{};
    std::uint32_t layersKnown = 0;
    // Takes the first lights of the list whose mask holds the layer, until the budget is full, so
    // the list's order is its priority. With a budget of 2 and lights 1, 3 and 4 matching, the
    // bits are 2 + 8 = 10.
    const auto lightsFor = [&](int layer) -> std::uint32_t {
        const auto l = static_cast<std::size_t>(std::clamp(layer, 0, 31));
        if ((layersKnown >> l & 1u) == 0) {
            std::uint32_t bits = 0;
            int taken = 0;
            for (std::size_t i = 0; i < considered && taken < lightBudget; ++i)
                if (LayerInMask(static_cast<int>(l), lights[i].cullingMask)) bits |= 1u << i, ++taken;
            layerLights[l] = bits;
            layersKnown |= 1u << l;
        }
        return layerLights[l];
    };
    // The lights as both kinds of program read them, worked out once a pass.
    std::array<PackedLight, 32> packed{};
    for (std::size_t i = 0; i < considered; ++i) {
        const LightItem& l = lights[i];
        PackedLight& p = packed[i];
        p.color = Vector4(l.color.r, l.color.g, l.color.b, 1.0f) * l.intensity;
        if (l.kind == LightKind::Directional) {
            // Turned round to point towards the light, and normalised here because the unrolled
            // term uses it as it is. A direction of zero length has no unit vector, so lights must
            // not carry one.
            p.position = Vector4(-glm::normalize(l.direction), 0.0f);
        } else {
            p.position = Vector4(l.position, 1.0f);
            // The cosine of half the cone: a 60 degree spot gives cos 30, about 0.866. The inner
            // edge then lies a fifth of the way to 1, at about 0.893.
            const float edge = l.kind == LightKind::Spot ? std::cos(l.spotAngle * 0.5f * math::kDeg2Rad) : -2.0f;
            p.spot = Vector4(l.kind == LightKind::Spot ? glm::normalize(l.direction) : Vector3(0.0f, 0.0f, 1.0f), edge);
            // The small floor keeps the shader's division by the range finite.
            p.fade = Vector4(std::max(l.range, 1e-4f), edge, glm::mix(edge, 1.0f, 0.2f), 0.0f);
        }
    }
    // The general programs take the list as it is, for a runtime loop.
    const auto uploadLooped = [&](const LitUniforms& u, std::uint32_t bits) {
        // The chosen lights are packed to the front. The budget never exceeds kMaxLights, so `k`
        // stays inside the arrays.
        std::array<Vector4, kMaxLights> position{}, color{}, spot{};
        std::array<float, kMaxLights> range{};
        int n = 0;
        for (std::size_t i = 0; i < considered; ++i) {
            if ((bits >> i & 1u) == 0) continue;
            const LightItem& l = lights[i];
            const auto k = static_cast<std::size_t>(n++);
            position[k] = packed[i].position;
            color[k] = packed[i].color;
            // The spot's direction goes up as given, since the looped shader normalises it. The
            // other kinds get -2, which turns the cone off.
            spot[k] =
                l.kind == LightKind::Spot ? Vector4(l.direction, packed[i].spot.w) : Vector4(0.0f, 0.0f, 1.0f, -2.0f);
            range[k] = l.range;
        }
        glUniform1i(u.lightCount, n);
        glUniform4fv(u.lightPosition, kMaxLights, glm::value_ptr(position[0]));
        glUniform4fv(u.lightColor, kMaxLights, glm::value_ptr(color[0]));
        glUniform4fv(u.lightSpot, kMaxLights, glm::value_ptr(spot[0]));
        glUniform1fv(u.lightRange, kMaxLights, range.data());
    };
    // Lights go up in rising bit order, the same order in which programFor lists their kinds. Slot
    // k must hold a light of the k-th kind in the key, or a point light would be read as a
    // direction.
    const auto uploadUnrolled = [&](const LitUniforms& u, std::uint32_t bits) {
        std::array<Vector4, kMaxLights> position{}, color{}, spot{}, fade{};
        GLsizei n = 0;
        for (std::size_t i = 0; i < considered; ++i) {
            if ((bits >> i & 1u) == 0) continue;
            const auto k = static_cast<std::size_t>(n++);
            position[k] = packed[i].position;
            color[k] = packed[i].color;
            spot[k] = packed[i].spot;
            fade[k] = packed[i].fade;
        }
        // A program without lights has no arrays to fill.
        if (n == 0) return;
        glUniform4fv(u.lightPosition, n, glm::value_ptr(position[0]));
        glUniform4fv(u.lightColor, n, glm::value_ptr(color[0]));
        glUniform4fv(u.lightSpot, n, glm::value_ptr(spot[0]));
        glUniform4fv(u.lightFade, n, glm::value_ptr(fade[0]));
    };
    // The program an item draws with, and the lights it takes.
    const bool unrolled = m.lighting == LightingPrograms::Unrolled;
    const auto programFor = [&](const DrawItem& item, const GpuMesh& gpu, std::uint32_t& bits) -> LitProgram& {
        const ShaderRole role = item.material->GetShader()->Role();
        if (IsUnlit(role)) {
            bits = 0;
            return m.programs[kUnlit];
        }
        bits = lightsFor(item.layer);
        const LitRole lit = LitRoleFor(role);
        // Also the fallback when the unrolled program does not build.
        LitProgram& general = m.programs[static_cast<std::size_t>(lit)];
        if (!unrolled) return general;
        // Uses the bounds of the uploaded vertices, as those are what gets drawn.
        const Bounds box = TransformBounds(gpu.bounds, item.model);
        std::array<LightKind, kMaxLights> kinds{};
        std::size_t n = 0;
        for (std::size_t i = 0; i < considered; ++i) {
            if ((bits >> i & 1u) == 0) continue;
            // A light out of reach gives up its place without another moving in, so the result
            // stays what the looped program would draw with the same budget. Dropping it also lets
            // more items share a program.
            if (!Reaches(lights[i], box))
                bits &= ~(1u << i);
            else
                kinds[n++] = lights[i].kind;
        }
        // At the lowest quality reflective roles lose the cube map but keep any highlight, as
        // uReflections does for the looped form.
        const bool reflections = lit != LitRole::Diffuse && qualityLevel > 0;
        const bool textured = item.material->MainTexture() != nullptr;
        const std::uint32_t key = UnrolledKey(lit, reflections, textured, std::span(kinds).first(n));
        // The lookup adds an empty entry for a new key. Entries stay even when building fails, so
        // a bad program is tried once and not for each draw. The pointer keeps the program's
        // address fixed when the map grows.
        std::unique_ptr<LitProgram>& entry = m.unrolled[key];
        if (!entry) {
            entry = std::make_unique<LitProgram>();
            const std::string name = "Lit " + std::to_string(key);
            entry->built = entry->program.Build(name, kLitVertex, UnrolledFragment(key), UnrolledDefines(key));
            entry->u.Find(entry->program);
        }
        // A program that would not build (the log says why) leaves the general one to draw.
        if (!entry->built) {
            // The reach test has taken bits away, so the layer's full set is put back for the
            // looped program.
            bits = lightsFor(item.layer);
            return general;
        }
        return *entry;
    };

    glEnable(GL_DEPTH_TEST);
    // Equal depths pass, so a surface drawn again at the same place still shows.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the runtime's front faces wind clockwise
    // Makes the per-pass values of all programs stale at once.
    ++m.pass;
    // No built program has the name 0, so the first item selects its program whatever was in use
    // before.
    GLuint bound = 0;
    const auto drawList = [&](const std::vector<Impl::Sorted>& list) {
        for (const Impl::Sorted& s : list) {
            const DrawItem& item = *s.item;
            // Comes before the vertex array is bound below, since an upload leaves none bound.
            const GpuMesh* gpu = Upload(*item.mesh);
            if (gpu == nullptr || item.submesh < 0 || item.submesh >= static_cast<int>(gpu->submeshes.size())) continue;
            const auto& range = gpu->submeshes[static_cast<std::size_t>(item.submesh)];
            // Fewer than three indices make no triangle.
            if (range.count < 3) continue;
            const Material& mat = *item.material;
            std::uint32_t bits = 0;
            LitProgram& program = programFor(item, *gpu, bits);
            const LitUniforms& u = program.u;
            if (program.program.Id() != bound) {
                bound = program.program.Id();
                glUseProgram(bound);
            }
            // GL keeps uniform values with the program, so the view, camera and ambient need
            // setting only once per program and pass.
            if (program.pass != m.pass) {
                program.pass = m.pass;
                program.lightsSet = false;
                glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
                glUniform3fv(u.camera, 1, glm::value_ptr(view.position));
                glUniform4f(u.ambient, ambient.r, ambient.g, ambient.b, 1.0f);
                glUniform1i(u.reflections, qualityLevel > 0 ? 1 : 0);
                // The two samplers differ in type, and GL refuses a draw when such samplers point
                // at the same unit, so the colour texture takes unit 0 and the cube map unit 1.
                glUniform1i(u.mainTex, 0);
                glUniform1i(u.cube, 1);
            }
            // Neighbouring items with the same program and lights skip the upload. The bits mean
            // positions in this pass's list, so they are not compared across passes.
            if (!program.lightsSet || program.lights != bits) {
                // Only a looped program has a light count to find. The unlit one has none either
                // and goes the other way, where its empty set uploads nothing.
                if (u.lightCount >= 0)
                    uploadLooped(u, bits);
                else
                    uploadUnrolled(u, bits);
                program.lights = bits;
                program.lightsSet = true;
            }
            glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.model));
            // The inverse transpose keeps normals at right angles to surfaces under uneven scale:
            // a model stretched by 2 along x halves the normal's x. The fragment stage restores
            // the length.
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
            glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
            glUniform4fv(u.color, 1, glm::value_ptr(ToVec4(mat.MainColor())));
            glUniform4fv(u.reflectColor, 1, glm::value_ptr(ToVec4(mat.GetColor(prop::ReflectColor))));
            glUniform4fv(u.specColor, 1, glm::value_ptr(ToVec4(mat.GetColor(prop::SpecColor))));
            const float shininess = mat.GetFloat(prop::Shininess);
            glUniform1f(u.shininess, shininess);
            // The exponent the loop works out for itself: a shininess of 0.25 gives 32, and values
            // too small are held at 1.
            glUniform1f(u.specPower, std::max(shininess * 128.0f, 1.0f));
            // An upload binds to the active unit, so the unit is chosen before Upload may run.
            glActiveTexture(GL_TEXTURE0);
            const auto tex = mat.MainTexture();
            glBindTexture(GL_TEXTURE_2D, tex ? Upload(*tex) : WhiteTexture());
            glActiveTexture(GL_TEXTURE1);
            const auto cube = mat.GetCubeMap(prop::Cube);
            glBindTexture(GL_TEXTURE_CUBE_MAP, cube ? Upload(*cube) : GreyCube());
            glActiveTexture(GL_TEXTURE0);
            glBindVertexArray(gpu->vao);
            // The offset counts indices while GL wants bytes, four to an index: offset 6 starts at
            // byte 24.
            glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::size_t>(range.offset) * 4));
            m.counts.triangles += range.count / 3;
            ++m.counts.drawCalls;
        }
    };
    // Opaque items go first, with depth writes on, so the transparent ones can be tested against
    // them.
    glDisable(GL_BLEND);
    drawList(m.opaque);
    glEnable(GL_BLEND);
    // Alpha adds up by coverage instead of being scaled by itself: 0.5 over 0.5 leaves 0.75 in the
    // target.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent items are still hidden by solid ones but write no depth, so they cannot cut
    // holes in each other.
    glDepthMask(GL_FALSE);
    drawList(m.transparent);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void SceneRenderer::DrawParticles(const RenderView& view, std::span<const ParticleItem> particles,
                                  const Material& material) {
    Impl& m = *mImpl;
    if (!m.ready || particles.empty()) return;
    // Billboards face the camera: its right and up axes in the world.
    const Matrix4x4 cameraToWorld = glm::inverse(view.view);
    // The first two columns of the camera's matrix are its right and up axes; normalising drops
    // any scale in the view.
    const Vector3 right = glm::normalize(Vector3(cameraToWorld[0]));
    const Vector3 up = glm::normalize(Vector3(cameraToWorld[1]));
    m.particleVertices.clear();
    for (const ParticleItem& p : particles) {
        const float c = std::cos(p.rotation * math::kDeg2Rad), s = std::sin(p.rotation * math::kDeg2Rad);
        // Half the size along each axis, turned by the rotation. For size 2 at 90 degrees, `r`
        // becomes the camera's up and `u` its left.
        const Vector3 r = (right * c + up * s) * (p.size * 0.5f);
        const Vector3 u = (up * c - right * s) * (p.size * 0.5f);
        const std::array<Vector3, 4> corners{p.position - r - u, p.position - r + u, p.position + r + u,
                                             p.position + r - u};
        const std::array<Vector2, 4> uvs{Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
        // Two triangles share the diagonal from corner 0 to corner 2, so each particle takes six
        // vertices and no index buffer.
        for (int k : {0, 1, 2, 0, 2, 3}) {
            const auto i = static_cast<std::size_t>(k);
            // The normal only fills its place in the shared vertex layout.
            m.particleVertices.push_back({{corners[i].x, corners[i].y, corners[i].z},
                                          {0, 0, 0},
                                          {uvs[i].x, uvs[i].y},
                                          {p.color.r, p.color.g, p.color.b, p.color.a}});
        }
    }
    glUseProgram(m.particles.Id());
    const Matrix4x4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(m.particleViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(m.particleTex, 0);
    // Half grey at half alpha is the neutral tint, as the shader doubles the product: 0.5 times 2
    // leaves texture and particle colour unchanged.
    const Color tint =
        material.HasProperty("_TintColor") ? material.GetColor("_TintColor") : Color(0.5f, 0.5f, 0.5f, 0.5f);
    glUniform4f(m.particleTint, tint.r, tint.g, tint.b, tint.a);
    glActiveTexture(GL_TEXTURE0);
    const auto tex = material.MainTexture();
    glBindTexture(GL_TEXTURE_2D, tex ? Upload(*tex) : WhiteTexture());
    glBindVertexArray(m.particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.particleVbo);
    // The whole buffer is replaced on each call, so its size follows the number of particles.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.particleVertices.size() * sizeof(MeshVertex)),
                 m.particleVertices.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    // Particles are hidden by what is already in the depth buffer but leave no depth of their own.
    glDepthMask(GL_FALSE);
    // Draw turns culling on and leaves it on; billboards are to show whichever way their corners
    // wind.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Plain addition gives the same sum in any order, which is why particles are not sorted.
    glBlendFunc(GL_ONE, GL_ONE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m.particleVertices.size()));
    m.counts.triangles += static_cast<std::int64_t>(m.particleVertices.size() / 3);
    ++m.counts.drawCalls;
    // Blending and depth writes go back to the state Draw also leaves behind.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine::sdl
