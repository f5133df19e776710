/*
 * Compiles and links the GLSL programs the renderers use, and keeps the record of whether a GL
 * context is alive and which one it is. Destructors of GPU objects ask the first before they free
 * names; caches compare the second with the generation their objects were made in.
 */
#include "engine/sdl/Gl.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {
bool gAlive = false;
std::uint64_t gGeneration = 0;

GLuint Compile(GLenum type, std::string_view name, std::string_view defines, std::string_view body) {
    // GLSL wants #version ahead of everything else, and the defines must come before the body so
    // that its #ifdef lines see them.
    const std::string source = std::string("#version 330 core\n") + std::string(defines) + "\n" + std::string(body);
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed byte, so an empty log still reads as a terminated string.
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        Log::Error("GL: shader " + std::string(name) + " does not compile: " + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
}  // namespace

bool GlAlive() { return gAlive; }
void SetGlAlive(bool alive) {
    // Only the step from dead to alive counts as a new context; saying alive twice keeps the
    // generation.
    if (alive && !gAlive) ++gGeneration;
    gAlive = alive;
}
std::uint64_t GlContextGeneration() { return gGeneration; }

void FloatAttribute(GLuint location, GLint size, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

ShaderProgram::~ShaderProgram() {
    if (mId != 0 && GlAlive()) glDeleteProgram(mId);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertex, std::string_view fragment,
                          std::string_view defines) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, name, defines, vertex);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, name, defines, fragment);
    // Both stages compile before either is judged, so one run logs the errors of both.
    if (vs == 0 || fs == 0) {
        if (vs != 0) glDeleteShader(vs);
        if (fs != 0) glDeleteShader(fs);
        return false;
    }
    mId = glCreateProgram();
    glAttachShader(mId, vs);
    glAttachShader(mId, fs);
    glLinkProgram(mId);
    // GL only marks attached shaders for deletion here; they go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(mId, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(mId, sizeof log, nullptr, log);
        Log::Error("GL: shader " + std::string(name) + " does not link: " + log);
        glDeleteProgram(mId);
        mId = 0;
        return false;
    }
    return true;
}

}  // namespace engine::sdl
