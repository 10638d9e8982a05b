// Vector maths for the whole engine: GLM types under the engine's names, plus the few helpers
// (Euler degrees, colours) that GLM does not phrase the way game code thinks.
//
// World axes: +X right, +Y up, +Z forward (the running direction). Rotations follow the usual
// game-engine convention: Euler angles in degrees applied Z, then X, then Y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

namespace axis {
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace axis

inline constexpr Quat IdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Rotation from Euler angles in degrees (Z first, then X, then Y).
Quat EulerRotation(const Vec3& degrees);
// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 EulerDegrees(const Quat& rotation);

// Wraps an angle in degrees into [0, 360).
float Repeat360(float degrees);
float MoveTowards(float current, float target, float maxDelta);

// An RGBA colour with components in [0, 1].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(const Color& from, const Color& to, float t);

}  // namespace engine
