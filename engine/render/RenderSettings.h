// How the world around the scene looks: the sky gradient (three colours on the sky material), the
// fog and the ambient light. Game code changes the active settings; the renderer reads them.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
public:
    // The sky material's colour properties: straight up, at the horizon and straight down.
    static constexpr std::string_view SkyColorProperty = "_SkyColor";
    static constexpr std::string_view EquatorColorProperty = "_EquatorColor";
    static constexpr std::string_view GroundColorProperty = "_GroundColor";

    struct SkyGradient {
        Color top;
        Color horizon;
        Color bottom;
    };

    // Starts with a gradient sky material of its own, no fog and a soft grey ambient light.
    RenderSettings();

    // The settings the game changes and the app draws with.
    static RenderSettings& Active();

    // Null means no sky: cameras that clear to the sky clear to their background colour instead.
    const std::shared_ptr<Material>& SkyMaterial() const { return skyMaterial_; }
    void SetSkyMaterial(std::shared_ptr<Material> material) { skyMaterial_ = std::move(material); }
    // The sky material's three colours; a colour it does not set reads as white.
    SkyGradient Sky() const;

    bool Fog() const { return fog_; }
    void SetFog(bool enabled) { fog_ = enabled; }
    const Color& FogColor() const { return fogColor_; }
    void SetFogColor(const Color& color) { fogColor_ = color; }
    FogMode GetFogMode() const { return fogMode_; }
    void SetFogMode(FogMode mode) { fogMode_ = mode; }
    // Linear fog: none up to the start distance, full fog colour from the end distance on.
    float FogStart() const { return fogStart_; }
    float FogEnd() const { return fogEnd_; }
    // Values that are not finite numbers are ignored.
    void SetFogStart(float distance);
    void SetFogEnd(float distance);
    // Exponential fog: the share of light lost per unit of distance. Kept at 0 or more.
    float FogDensity() const { return fogDensity_; }
    void SetFogDensity(float density);

    // How much fog colour covers a surface this far in front of the camera: 0 none, 1 all. With
    // linear fog an end at or before the start fogs everything past the start completely.
    float FogAmount(float distance) const;

    const Color& AmbientLight() const { return ambientLight_; }
    void SetAmbientLight(const Color& color) { ambientLight_ = color; }

private:
    std::shared_ptr<Material> skyMaterial_;
    bool fog_ = false;
    Color fogColor_{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode_ = FogMode::Linear;
    float fogStart_ = 0.0f;
    float fogEnd_ = 300.0f;
    float fogDensity_ = 0.01f;
    Color ambientLight_{0.45f, 0.45f, 0.5f, 1.0f};
};

}  // namespace engine
