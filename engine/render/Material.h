#pragma once
// Shaders found by name and materials as property bags. The game knows four
// lit roles; the names below are what Shader::Find answers to.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {

enum class ShaderRole {
    Diffuse,             // "Diffuse"
    ReflectiveDiffuse,   // "Reflective/Diffuse": diffuse plus a cube-map reflection
    ReflectiveSpecular,  // "Reflective/Specular": the same with a specular highlight
    TransparentDiffuse,  // "Transparent/Diffuse": blended, drawn after the opaque
    Unlit,               // "Unlit/Color": flat colour (workshop decals, arrows)
    ParticlesAdditive,   // "Particles/Additive"
};

class Shader final : public Asset {
public:
    Shader(std::string name, ShaderRole role) : Asset(std::move(name)), mRole(role) {}
    ShaderRole Role() const { return mRole; }
    bool IsTransparent() const {
        return mRole == ShaderRole::TransparentDiffuse || mRole == ShaderRole::ParticlesAdditive;
    }
    // Null (logged) for a name no shader has.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static std::shared_ptr<Shader> ForRole(ShaderRole role);

private:
    ShaderRole mRole;
};

// Property names of the four lit shaders.
namespace prop {
inline constexpr std::string_view Color = "_Color";
inline constexpr std::string_view MainTex = "_MainTex";
inline constexpr std::string_view Cube = "_Cube";
inline constexpr std::string_view ReflectColor = "_ReflectColor";
inline constexpr std::string_view SpecColor = "_SpecColor";
inline constexpr std::string_view Shininess = "_Shininess";
}  // namespace prop

class Material final : public Asset {
public:
    Material() : Material(Shader::ForRole(ShaderRole::Diffuse)) {}
    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
    Material(const Material& other) = default;  // an instance copies every property

    const std::shared_ptr<Shader>& GetShader() const { return mShader; }
    void SetShader(std::shared_ptr<Shader> shader);

    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color c);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t);
    std::shared_ptr<CubeMap> GetCubeMap(std::string_view name) const;
    void SetCubeMap(std::string_view name, std::shared_ptr<CubeMap> c);
    bool HasProperty(std::string_view name) const;

    // The usual shortcuts.
    Color MainColor() const { return GetColor(prop::Color); }
    void SetMainColor(Color c) { SetColor(prop::Color, c); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(prop::MainTex); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(prop::MainTex, std::move(t)); }

    std::uint64_t Version() const { return mVersion; }

private:
    std::shared_ptr<Shader> mShader;
    std::map<std::string, Color, std::less<>> mColors;
    std::map<std::string, float, std::less<>> mFloats;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> mTextures;
    std::map<std::string, std::shared_ptr<CubeMap>, std::less<>> mCubes;
    std::uint64_t mVersion = NewRenderStamp();
};

}  // namespace engine
