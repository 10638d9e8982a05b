#include "engine/gfx/UiShaders.h"

namespace engine::gfx::shaders {

std::string UiVertex() {
    return R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec4 aRect;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec2 aUv;
layout(location = 6) in vec2 aFillEnd;
uniform mat4 uViewProjection;
out vec2 vLocal;
flat out vec4 vRect;
flat out vec4 vShape;
flat out vec2 vFillEnd;
out vec4 vColor;
out vec2 vUv;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vLocal = aLocal;
    vRect = aRect;
    vShape = aShape;
    vFillEnd = aFillEnd;
    vColor = aColor;
    vUv = aUv;
}
)";
}

// Shapes are signed distances in the element's own units (negative inside), so that edges are
// smoothed over one screen pixel whatever the element's scale or rotation. A software rasteriser
// runs every branch for every pixel, so the costly parts are kept out of them: the radial fill's
// end comes as a direction worked out once per quad, and the texture is read once for any kind.
std::string UiFragment() {
    return R"(#version 330 core
in vec2 vLocal;
flat in vec4 vRect;
flat in vec4 vShape;
flat in vec2 vFillEnd;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;

float RoundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// Clockwise from the top around the centre, the share `amount` of a full turn; `pastEnd` points
// from the fill's end edge away from the filled side.
float Sector(vec2 p, float amount, vec2 pastEnd) {
    float beforeStart = -p.x;
    float beyondEnd = dot(p, pastEnd);
    float sector = amount <= 0.5 ? max(beforeStart, beyondEnd) : min(beforeStart, beyondEnd);
    return amount >= 1.0 ? -1e9 : sector;
}

void main() {
    int kind = int(vShape.w + 0.5);
    vec4 sampled = texture(uTexture, kind == 2 ? clamp(vUv, vRect.xy, vRect.zw) : vUv);
    vec4 texel = kind == 0 ? vec4(1.0) : kind == 1 ? vec4(sampled.rgb * sampled.a, sampled.a) : sampled;

    vec2 halfSize = vRect.zw * 0.5;
    vec2 p = vLocal - (vRect.xy + halfSize);
    float radius = min(vShape.x, min(halfSize.x, halfSize.y));
    float d = RoundedBox(p, halfSize, radius);
    int method = int(vShape.y + 0.5);
    float amount = vShape.z;
    float cut = method == 1 ? vLocal.x - (vRect.x + vRect.z * amount)
              : method == 2 ? vLocal.y - (vRect.y + vRect.w * amount)
              : method == 3 ? Sector(p, amount, vFillEnd)
                            : -1e9;
    d = max(d, cut);
    float pixel = max(length(fwidth(vLocal)) * 0.70710678, 1e-6);
    float coverage = kind == 2 ? 1.0 : clamp(0.5 - d / pixel, 0.0, 1.0);
    fragColor = texel * vec4(vColor.rgb * vColor.a, vColor.a) * coverage;
}
)";
}

}  // namespace engine::gfx::shaders
