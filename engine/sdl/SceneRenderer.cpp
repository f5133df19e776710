#include "engine/sdl/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/RenderLayers.h"
#include "engine/sdl/Gl.h"
#include "engine/sdl/GpuCache.h"

namespace engine::sdl {
namespace {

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
constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform samplerCube uCube;
uniform vec4 uReflectColor;
uniform vec4 uSpecColor;
uniform float uShininess;
uniform vec3 uCameraPosition;
uniform vec4 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPosition[8];   // w 0: directional (xyz towards the light), 1: point or spot
uniform vec4 uLightColor[8];      // rgb times intensity
uniform vec4 uLightSpot[8];       // xyz the spot's direction, w cos of half the cone (-2: no cone)
uniform float uLightRange[8];
uniform bool uReflections;
out vec4 fragColor;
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

enum ProgramIndex { kDiffuse, kReflectiveDiffuse, kReflectiveSpecular, kUnlit, kProgramCount };

ProgramIndex ProgramFor(ShaderRole role) {
    switch (role) {
        case ShaderRole::ReflectiveDiffuse:
            return kReflectiveDiffuse;
        case ShaderRole::ReflectiveSpecular:
            return kReflectiveSpecular;
        case ShaderRole::Unlit:
        case ShaderRole::ParticlesAdditive:
            return kUnlit;
        case ShaderRole::Diffuse:
        case ShaderRole::TransparentDiffuse:
            break;
    }
    return kDiffuse;
}

struct LitUniforms {
    GLint model, viewProjection, normalMatrix, color, mainTex, cube, reflectColor, specColor, shininess, camera,
        ambient, lightCount, lightPosition, lightColor, lightSpot, lightRange, reflections;
    void Find(const ShaderProgram& p) {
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

}  // namespace

struct SceneRenderer::Impl {
    std::array<ShaderProgram, kProgramCount> programs;
    std::array<LitUniforms, kProgramCount> uniforms{};
    ShaderProgram particles;
    GLint particleViewProjection = -1, particleTex = -1, particleTint = -1;
    GLuint particleVao = 0, particleVbo = 0;
    GLint originX = 0, originY = 0;
    bool ready = false;
    // Reused every frame so drawing does not allocate once warm.
    struct Sorted {
        const DrawItem* item;
        float depth;
        std::size_t order;  // equal depths keep the list's order
    };
    std::vector<Sorted> opaque, transparent;
    std::vector<MeshVertex> particleVertices;
    DrawCounts counts;

    ~Impl() {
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
        m.ready = m.programs[index].Build(names[index], kLitVertex, kLitFragment, defines[index]) && m.ready;
        m.uniforms[index].Find(m.programs[index]);
    }
    m.ready = m.particles.Build("Particles/Additive", kMeshVertex, kParticleFragment) && m.ready;
    m.particleViewProjection = m.particles.Uniform("uViewProjection");
    m.particleTex = m.particles.Uniform("uMainTex");
    m.particleTint = m.particles.Uniform("uTint");
    glGenVertexArrays(1, &m.particleVao);
    glGenBuffers(1, &m.particleVbo);
    glBindVertexArray(m.particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.particleVbo);
    DescribeMeshVertex();
    glBindVertexArray(0);
}

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::Ready() const { return mImpl->ready; }
const DrawCounts& SceneRenderer::Counts() const { return mImpl->counts; }
void SceneRenderer::ResetCounts() { mImpl->counts = {}; }

void SceneRenderer::SetOrigin(int x, int y) {
    mImpl->originX = x;
    mImpl->originY = y;
}

Matrix4x4 SceneRenderer::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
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
    const auto px = [](float f, int size) { return static_cast<GLint>(std::lround(f * static_cast<float>(size))); };
    const GLint vx = px(view.viewport.x, framebufferWidth), vy = px(view.viewport.y, framebufferHeight);
    const GLint vw = px(view.viewport.width, framebufferWidth), vh = px(view.viewport.height, framebufferHeight);
    glViewport(m.originX + vx, m.originY + vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    glScissor(m.originX + vx, m.originY + vy, vw, vh);
    GLbitfield clear = 0;
    if (view.clearColor) {
        glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (view.clearDepth) clear |= GL_DEPTH_BUFFER_BIT;
    glDepthMask(GL_TRUE);
    if (clear != 0) glClear(clear);
    glDisable(GL_SCISSOR_TEST);
    if (!m.ready) return;

    const Matrix4x4 viewProjection = view.projection * view.view;
    m.opaque.clear();
    m.transparent.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (item.mesh == nullptr || item.material == nullptr) continue;
        const Vector4 c = view.view * item.model * Vector4(item.mesh->GetBounds().center, 1.0f);
        const bool transparent = item.material->GetShader()->IsTransparent();
        (transparent ? m.transparent : m.opaque).push_back({&item, c.z, i});
    }
    // std::sort with the list order as the tie-break: stable without the
    // buffer std::stable_sort would allocate every frame.
    std::sort(m.opaque.begin(), m.opaque.end(),
              [](const auto& a, const auto& b) { return a.depth != b.depth ? a.depth < b.depth : a.order < b.order; });
    std::sort(m.transparent.begin(), m.transparent.end(),
              [](const auto& a, const auto& b) { return a.depth != b.depth ? a.depth > b.depth : a.order < b.order; });

    // Quality: low keeps two lights and no reflections, medium four, high eight.
    const int lightBudget = qualityLevel <= 0 ? 2 : qualityLevel == 1 ? 4 : kMaxLights;
    const std::size_t considered = std::min<std::size_t>(lights.size(), 32);
    // Which lights (bits of the list) light each layer, worked out once a pass.
    std::array<std::uint32_t, 32> layerLights{};
    std::uint32_t layersKnown = 0;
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
    // Lights as the shader reads them, uploaded to a program when its set changes.
    std::array<std::uint32_t, kProgramCount> uploaded{};
    std::array<bool, kProgramCount> anyUploaded{};
    const auto uploadLights = [&](const LitUniforms& u, std::uint32_t bits) {
        std::array<Vector4, kMaxLights> position{}, color{}, spot{};
        std::array<float, kMaxLights> range{};
        int n = 0;
        for (std::size_t i = 0; i < considered; ++i) {
            if ((bits >> i & 1u) == 0) continue;
            const LightItem& l = lights[i];
            const auto k = static_cast<std::size_t>(n++);
            position[k] = l.kind == LightKind::Directional ? Vector4(-glm::normalize(l.direction), 0.0f)
                                                           : Vector4(l.position, 1.0f);
            color[k] = Vector4(l.color.r, l.color.g, l.color.b, 1.0f) * l.intensity;
            spot[k] = l.kind == LightKind::Spot ? Vector4(l.direction, std::cos(l.spotAngle * 0.5f * math::kDeg2Rad))
                                                : Vector4(0.0f, 0.0f, 1.0f, -2.0f);
            range[k] = l.range;
        }
        glUniform1i(u.lightCount, n);
        glUniform4fv(u.lightPosition, kMaxLights, glm::value_ptr(position[0]));
        glUniform4fv(u.lightColor, kMaxLights, glm::value_ptr(color[0]));
        glUniform4fv(u.lightSpot, kMaxLights, glm::value_ptr(spot[0]));
        glUniform1fv(u.lightRange, kMaxLights, range.data());
    };

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the runtime's front faces wind clockwise
    GLuint bound = 0;
    const auto drawList = [&](const std::vector<Impl::Sorted>& list) {
        for (const Impl::Sorted& s : list) {
            const DrawItem& item = *s.item;
            const GpuMesh* gpu = Upload(*item.mesh);
            if (gpu == nullptr || item.submesh < 0 || item.submesh >= static_cast<int>(gpu->submeshes.size())) continue;
            const auto& range = gpu->submeshes[static_cast<std::size_t>(item.submesh)];
            if (range.count < 3) continue;
            const Material& mat = *item.material;
            const auto index = static_cast<std::size_t>(ProgramFor(mat.GetShader()->Role()));
            const ShaderProgram& program = m.programs[index];
            const LitUniforms& u = m.uniforms[index];
            if (program.Id() != bound) {
                bound = program.Id();
                glUseProgram(bound);
                glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
                glUniform3fv(u.camera, 1, glm::value_ptr(view.position));
                glUniform4f(u.ambient, ambient.r, ambient.g, ambient.b, 1.0f);
                glUniform1i(u.reflections, qualityLevel > 0 ? 1 : 0);
                glUniform1i(u.mainTex, 0);
                glUniform1i(u.cube, 1);
            }
            if (const std::uint32_t bits = lightsFor(item.layer); !anyUploaded[index] || uploaded[index] != bits) {
                uploadLights(u, bits);
                uploaded[index] = bits;
                anyUploaded[index] = true;
            }
            glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.model));
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
            glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
            glUniform4fv(u.color, 1, glm::value_ptr(ToVec4(mat.MainColor())));
            glUniform4fv(u.reflectColor, 1, glm::value_ptr(ToVec4(mat.GetColor(prop::ReflectColor))));
            glUniform4fv(u.specColor, 1, glm::value_ptr(ToVec4(mat.GetColor(prop::SpecColor))));
            glUniform1f(u.shininess, mat.GetFloat(prop::Shininess));
            glActiveTexture(GL_TEXTURE0);
            const auto tex = mat.MainTexture();
            glBindTexture(GL_TEXTURE_2D, tex ? Upload(*tex) : WhiteTexture());
            glActiveTexture(GL_TEXTURE1);
            const auto cube = mat.GetCubeMap(prop::Cube);
            glBindTexture(GL_TEXTURE_CUBE_MAP, cube ? Upload(*cube) : GreyCube());
            glActiveTexture(GL_TEXTURE0);
            glBindVertexArray(gpu->vao);
            glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::size_t>(range.offset) * 4));
            m.counts.triangles += range.count / 3;
            ++m.counts.drawCalls;
        }
    };
    glDisable(GL_BLEND);
    drawList(m.opaque);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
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
    const Vector3 right = glm::normalize(Vector3(cameraToWorld[0]));
    const Vector3 up = glm::normalize(Vector3(cameraToWorld[1]));
    m.particleVertices.clear();
    for (const ParticleItem& p : particles) {
        const float c = std::cos(p.rotation * math::kDeg2Rad), s = std::sin(p.rotation * math::kDeg2Rad);
        const Vector3 r = (right * c + up * s) * (p.size * 0.5f);
        const Vector3 u = (up * c - right * s) * (p.size * 0.5f);
        const std::array<Vector3, 4> corners{p.position - r - u, p.position - r + u, p.position + r + u,
                                             p.position + r - u};
        const std::array<Vector2, 4> uvs{Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};
        for (int k : {0, 1, 2, 0, 2, 3}) {
            const auto i = static_cast<std::size_t>(k);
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
    const Color tint =
        material.HasProperty("_TintColor") ? material.GetColor("_TintColor") : Color(0.5f, 0.5f, 0.5f, 0.5f);
    glUniform4f(m.particleTint, tint.r, tint.g, tint.b, tint.a);
    glActiveTexture(GL_TEXTURE0);
    const auto tex = material.MainTexture();
    glBindTexture(GL_TEXTURE_2D, tex ? Upload(*tex) : WhiteTexture());
    glBindVertexArray(m.particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.particleVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.particleVertices.size() * sizeof(MeshVertex)),
                 m.particleVertices.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m.particleVertices.size()));
    m.counts.triangles += static_cast<std::int64_t>(m.particleVertices.size() / 3);
    ++m.counts.drawCalls;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace engine::sdl
