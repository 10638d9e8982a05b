/*
 * Compiles and links a vertex and fragment shader pair into a GL program, owns that program and
 * sets its uniforms by name. Build either returns a linked program or deletes what it made and
 * reports the log. Set writes to whichever program is bound, so Use must come before it. Each
 * name's location is asked of GL once and kept, which holds because a program is not linked again
 * here.
 */
#include "engine/gfx/ShaderProgram.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <vector>

namespace engine::gfx {
namespace {

// GL's length counts the terminating null and is 0 when there is no log; the minimum of one byte
// keeps the result a valid empty string.
std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    return text.data();
}

// Returns 0 with the log in `error` on failure, the shader object already deleted, so the caller
// has nothing to free.
GLuint Compile(GLenum stage, std::string_view source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a null, so the length is passed along.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + ShaderLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(std::string_view name, std::string_view vertexSource,
                                                    std::string_view fragmentSource, std::string& error) {
    std::string problem;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, problem);
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentSource, problem) : 0;
    if (!vertex || !fragment) {
        // The fragment shader is 0 in both failing cases, and GL ignores deleting 0, so this one
        // call covers them.
        glDeleteShader(vertex);
        error = std::string(name) + ": " + problem;
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program, length, nullptr, text.data());
        error = std::string(name) + ": link: " + text.data();
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

// A missing uniform's -1 is stored too, so it is looked up just once, and GL silently ignores
// writes to -1.
int ShaderProgram::Location(const char* name) {
    auto it = locations_.find(name);
    if (it == locations_.end()) {
        it = locations_.emplace(name, glGetUniformLocation(program_, name)).first;
    }
    return it->second;
}

// The overload has to match the GLSL type: an int literal meant for a float uniform lands here and
// GL raises an error instead of converting.
void ShaderProgram::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}

void ShaderProgram::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}

void ShaderProgram::Set(const char* name, const Vec2& value) {
    glUniform2fv(Location(name), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* name, const Vec3& value) {
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* name, const Vec4& value) {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}

// Both glm and GL store matrices by column, hence no transpose.
void ShaderProgram::Set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine::gfx
