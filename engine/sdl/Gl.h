#pragma once
// OpenGL 3.3 core through libepoxy, and the few helpers every renderer here
// shares. Only engine/sdl includes this.

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine::sdl {

// Whether a GL context is current. GPU objects hung on assets outlive the
// window when the registry is cleared late; they free their names only
// while the context that made them is alive.
bool GlAlive();
void SetGlAlive(bool alive);
// Moves on with every new context, so objects made in an older one are made again.
std::uint64_t GlContextGeneration();

class ShaderProgram {
public:
    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();
    // Compiles and links; on failure logs the driver's message and returns false.
    bool Build(std::string_view name, std::string_view vertex, std::string_view fragment,
               std::string_view defines = {});
    GLuint Id() const { return mId; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(mId, name); }

private:
    GLuint mId = 0;
};

// A float attribute of the bound vertex buffer: `size` floats at `offset`
// bytes into a vertex of `stride` bytes.
void FloatAttribute(GLuint location, GLint size, GLsizei stride, std::size_t offset);

// The engine's colour as a GL vector.
inline Vector4 ToVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace engine::sdl
