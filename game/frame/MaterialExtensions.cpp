/*
 * Turns each render mode into one complete row of blend settings and writes that row to the
 * material through a single helper. Since every row fills in the same settings, nothing listed
 * there carries over from the mode the material had before.
 */
#include "game/frame/MaterialExtensions.h"

namespace game {
namespace {

// The engine's blend-factor codes.
constexpr float BlendOne = 1.0f;
constexpr float BlendZero = 0.0f;
// With this pair the colours mix by alpha: at alpha 0.25 the result is a quarter of the surface
// and three quarters of what lies behind it.
constexpr float BlendSrcAlpha = 5.0f;
constexpr float BlendOneMinusSrcAlpha = 10.0f;

constexpr int CutoutQueue = 2450;
constexpr int TransparentQueue = 3000;

struct BlendSetup {
    const char* renderType;
    float srcBlend;
    float dstBlend;
    float zWrite;
    bool alphaTest;
    bool alphaBlend;
    bool alphaPremultiply;
    int renderQueue;
};

void Apply(engine::Material& material, const BlendSetup& setup) {
    material.SetOverrideTag("RenderType", setup.renderType);
    material.SetFloat("_SrcBlend", setup.srcBlend);
    material.SetFloat("_DstBlend", setup.dstBlend);
    material.SetFloat("_ZWrite", setup.zWrite);
    // Switching off matters as much as switching on: a keyword stays enabled on the material, so
    // going from Fade to Opaque has to clear "_ALPHABLEND_ON".
    const auto setKeyword = [&material](const char* keyword, bool on) {
        if (on) {
            material.EnableKeyword(keyword);
        } else {
            material.DisableKeyword(keyword);
        }
    };
    setKeyword("_ALPHATEST_ON", setup.alphaTest);
    setKeyword("_ALPHABLEND_ON", setup.alphaBlend);
    setKeyword("_ALPHAPREMULTIPLY_ON", setup.alphaPremultiply);
    material.SetRenderQueue(setup.renderQueue);
}

}  // namespace

void MaterialExtensions::ChangeRenderMode(engine::Material& material, RenderMode mode) {
    material.SetFloat("_Mode", static_cast<float>(mode));
    switch (mode) {
        case RenderMode::Opaque:
            Apply(material,
                  {"", BlendOne, BlendZero, 1.0f, false, false, false, engine::Material::ShaderQueue});
            break;
        case RenderMode::Cutout:
            Apply(material,
                  {"TransparentCutout", BlendOne, BlendZero, 1.0f, true, false, false, CutoutQueue});
            break;
        case RenderMode::Fade:
            Apply(material, {"Transparent", BlendSrcAlpha, BlendOneMinusSrcAlpha, 0.0f, false, true, false,
                             TransparentQueue});
            break;
        // The source factor is one because the premultiply keyword makes the shader scale the
        // colour by alpha itself.
        case RenderMode::Transparent:
            Apply(material, {"Transparent", BlendOne, BlendOneMinusSrcAlpha, 0.0f, false, false, true,
                             TransparentQueue});
            break;
    }
}

}  // namespace game
