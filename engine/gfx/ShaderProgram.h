// A linked GLSL program with its uniform locations looked up once by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"

namespace engine::gfx {

class ShaderProgram {
public:
    // Null with the compiler's or linker's log in `error`, prefixed with the program's name.
    static std::unique_ptr<ShaderProgram> Build(std::string_view name, std::string_view vertexSource,
                                                std::string_view fragmentSource, std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    // Uniforms the program does not have (or the compiler dropped) are ignored.
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, const Vec2& value);
    void Set(const char* name, const Vec3& value);
    void Set(const char* name, const Vec4& value);
    void Set(const char* name, const Mat4& value);

private:
    explicit ShaderProgram(uint32_t program) : program_(program) {}
    int Location(const char* name);

    uint32_t program_;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine::gfx
