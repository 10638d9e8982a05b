/*
 * Puts together GLSL 3.30 source text, one function per shader stage, by joining the version line,
 * the shared fog code where a fragment stage uses it, and the stage's own body. The lit and unlit
 * vertex stages hand eye depth on as vDepth, which their fragment stages feed to FogAmount before
 * writing a colour. The sky pair uses no vertex attributes and no fog. Attribute locations,
 * uniform names and the outputs matched by name between stages form a contract with the code that
 * fills the buffers and sets the uniforms.
 */
#include "engine/gfx/SceneShaders.h"

namespace engine::gfx::shaders {
namespace {

// GLSL wants the version directive ahead of all other code, so each source starts with this and
// the fog text follows it.
constexpr const char* Version = "#version 330 core\n";

// The same fog as RenderSettings::FogAmount, by eye depth.
constexpr const char* Fog = R"(
uniform int uFogMode;
uniform vec3 uFogParams;
uniform vec3 uFogColor;
float FogAmount(float depth) {
    depth = max(depth, 0.0);
    if (uFogMode == 1) {
        if (uFogParams.y <= uFogParams.x) {
            return depth > uFogParams.x ? 1.0 : 0.0;
        }
        return clamp((depth - uFogParams.x) / (uFogParams.y - uFogParams.x), 0.0, 1.0);
    }
    if (uFogMode == 2) {
        return 1.0 - exp(-uFogParams.z * depth);
    }
    if (uFogMode == 3) {
        float thickness = uFogParams.z * depth;
        return 1.0 - exp(-thickness * thickness);
    }
    return 0.0;
}
)";

}  // namespace

// A matrix attribute takes one location per column: iModel fills 3 to 6 and iNormal 7 to 9, which
// is why iColor sits at 10. The view looks down negative z, so vDepth is negated to grow with
// distance.
std::string LitVertex() {
    return std::string(Version) + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 iModel;
layout(location = 7) in mat3 iNormal;
layout(location = 10) in vec4 iColor;
uniform mat4 uViewProjection;
uniform mat4 uView;
out vec3 vNormal;
out vec4 vColor;
out float vDepth;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vNormal = iNormal * aNormal;
    vColor = aColor * iColor;
    vDepth = -(uView * world).z;
}
)";
}

// Back faces are lit with the flipped normal. uLightDirection is used as it comes, so it must be
// of unit length and point towards the light. Fog is mixed in before the alpha multiply, so a
// fogged 0.8 at alpha 0.5 leaves as 0.4.
std::string LitFragment() {
    return std::string(Version) + Fog + R"(
in vec3 vNormal;
in vec4 vColor;
in float vDepth;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uPremultiply;
out vec4 fragColor;
void main() {
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float diffuse = max(dot(normal, uLightDirection), 0.0);
    vec3 rgb = vColor.rgb * (uAmbient + uLightColor * diffuse);
    rgb = mix(rgb, uFogColor, FogAmount(vDepth));
    fragColor = uPremultiply == 1 ? vec4(rgb * vColor.a, vColor.a) : vec4(rgb, vColor.a);
}
)";
}

// Positions must already be in world space, as no model matrix is applied.
std::string UnlitVertex() {
    return std::string(Version) + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aCorner;
uniform mat4 uViewProjection;
uniform mat4 uView;
out vec4 vColor;
out vec2 vCorner;
out float vDepth;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = aColor;
    vCorner = aCorner;
    vDepth = -(uView * vec4(aPosition, 1.0)).z;
}
)";
}

// Alpha is whole up to a corner length of 0.7 and gone at 1.0; at 0.85 half is left. Vertices that
// all carry a zero corner get no fading.
std::string UnlitFragment() {
    return std::string(Version) + Fog + R"(
in vec4 vColor;
in vec2 vCorner;
in float vDepth;
out vec4 fragColor;
void main() {
    float alpha = vColor.a * (1.0 - smoothstep(0.7, 1.0, length(vCorner)));
    fragColor = vec4(mix(vColor.rgb, uFogColor, FogAmount(vDepth)), alpha);
}
)";
}

// Vertices 0, 1 and 2 land on (-1,-1), (3,-1) and (-1,3), one triangle that covers the whole
// screen. Its depth is the far plane's, so a strict less-than test against a buffer cleared to 1
// would reject it.
std::string SkyVertex() {
    return std::string(Version) + R"(
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec2 uSpread;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    vDirection = uForward + corner.x * uSpread.x * uRight + corner.y * uSpread.y * uUp;
}
)";
}

// The direction is normalised per pixel, making height the sine of the elevation: 30 degrees up
// gives 0.5, halfway from horizon to top colour.
std::string SkyFragment() {
    return std::string(Version) + R"(
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    float height = normalize(vDirection).y;
    vec3 rgb = height >= 0.0 ? mix(uHorizon, uTop, height) : mix(uHorizon, uBottom, -height);
    fragColor = vec4(rgb, 1.0);
}
)";
}

}  // namespace engine::gfx::shaders
