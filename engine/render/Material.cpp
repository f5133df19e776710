/*
 * Holds the fixed shader table and the property maps of materials. Lookups hand out shared Shader
 * objects built once from the table. Material getters fall back to a default for an unknown name,
 * while setters take a new stamp, which tells a holder of an older Version that something changed.
 * Setters do not compare with the old value, so storing an equal one counts as a change too.
 */
#include "engine/render/Material.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ShaderRow {
    const char* name;
    ShaderRole role;
};

// Diffuse must stay first: ForRole falls back to row 0 when no row has the role.
constexpr std::array kShaders{
    ShaderRow{"Diffuse", ShaderRole::Diffuse},
    ShaderRow{"Reflective/Diffuse", ShaderRole::ReflectiveDiffuse},
    ShaderRow{"Reflective/Specular", ShaderRole::ReflectiveSpecular},
    ShaderRow{"Transparent/Diffuse", ShaderRole::TransparentDiffuse},
    ShaderRow{"Unlit/Color", ShaderRole::Unlit},
    ShaderRow{"Particles/Additive", ShaderRole::ParticlesAdditive},
};

const std::array<std::shared_ptr<Shader>, kShaders.size()>& AllShaders() {
    // Built on first call, so a material constructed during static initialisation elsewhere still
    // finds its shader.
    static const auto shaders = [] {
        std::array<std::shared_ptr<Shader>, kShaders.size()> out;
        for (std::size_t i = 0; i < kShaders.size(); ++i)
            out[i] = std::make_shared<Shader>(kShaders[i].name, kShaders[i].role);
        return out;
    }();
    return shaders;
}

}  // namespace

// The match is exact, case included. A null result passed to the Material constructor ends up as
// Diffuse.
std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    for (const auto& s : AllShaders())
        if (s->Name() == name) return s;
    Log::Info("Shader not found: " + std::string(name));
    return nullptr;
}

std::shared_ptr<Shader> Shader::ForRole(ShaderRole role) {
    for (const auto& s : AllShaders())
        if (s->Role() == role) return s;
    return AllShaders()[0];
}

// Replacing a null shader here, and ignoring null in SetShader, keeps mShader set.
Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : Asset(std::move(name)), mShader(shader ? std::move(shader) : Shader::ForRole(ShaderRole::Diffuse)) {
    mColors[std::string(prop::Color)] = Color::White();
    mColors[std::string(prop::ReflectColor)] = Color(1, 1, 1, 0.5f);
    mColors[std::string(prop::SpecColor)] = Color(0.5f, 0.5f, 0.5f, 1);
    mFloats[std::string(prop::Shininess)] = 0.078125f;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) return;
    mShader = std::move(shader);
    mVersion = NewRenderStamp();
}

Color Material::GetColor(std::string_view name) const {
    // The maps compare with std::less<>, so a string_view is looked up without building a
    // std::string; only the setters need one for the key.
    const auto it = mColors.find(name);
    return it == mColors.end() ? Color::White() : it->second;
}
void Material::SetColor(std::string_view name, Color c) {
    mColors[std::string(name)] = c;
    mVersion = NewRenderStamp();
}
float Material::GetFloat(std::string_view name) const {
    const auto it = mFloats.find(name);
    return it == mFloats.end() ? 0.0f : it->second;
}
void Material::SetFloat(std::string_view name, float v) {
    mFloats[std::string(name)] = v;
    mVersion = NewRenderStamp();
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto it = mTextures.find(name);
    return it == mTextures.end() ? nullptr : it->second;
}
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
    // Setting null keeps the key: GetTexture then returns null while HasProperty still says true.
    mTextures[std::string(name)] = std::move(t);
    mVersion = NewRenderStamp();
}
std::shared_ptr<CubeMap> Material::GetCubeMap(std::string_view name) const {
    const auto it = mCubes.find(name);
    return it == mCubes.end() ? nullptr : it->second;
}
void Material::SetCubeMap(std::string_view name, std::shared_ptr<CubeMap> c) {
    mCubes[std::string(name)] = std::move(c);
    mVersion = NewRenderStamp();
}
bool Material::HasProperty(std::string_view name) const {
    return mColors.count(name) || mFloats.count(name) || mTextures.count(name) || mCubes.count(name);
}

}  // namespace engine
