/*
 * Fills in the default sky gradient and turns the stored fog values into a blend factor. The
 * setters drop NaN and infinity before they reach the members, so FogAmount can calculate without
 * checking them again. Start and end are stored independently and compared only when the fog is
 * evaluated, so they can be set in either order.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

RenderSettings::RenderSettings() : skyMaterial_(Material::Create("Sky", "Skybox/Gradient")) {
    skyMaterial_->SetColor(SkyColorProperty, Color::FromBytes(84, 156, 235));
    skyMaterial_->SetColor(EquatorColorProperty, Color::FromBytes(214, 232, 245));
    skyMaterial_->SetColor(GroundColorProperty, Color::FromBytes(120, 112, 110));
}

RenderSettings& RenderSettings::Active() {
    static RenderSettings settings;
    return settings;
}

RenderSettings::SkyGradient RenderSettings::Sky() const {
    if (!skyMaterial_) {
        return {Color::White(), Color::White(), Color::White()};
    }
    return {skyMaterial_->GetColor(SkyColorProperty), skyMaterial_->GetColor(EquatorColorProperty),
            skyMaterial_->GetColor(GroundColorProperty)};
}

void RenderSettings::SetFogStart(float distance) {
    if (std::isfinite(distance)) {
        fogStart_ = distance;
    }
}

void RenderSettings::SetFogEnd(float distance) {
    if (std::isfinite(distance)) {
        fogEnd_ = distance;
    }
}

void RenderSettings::SetFogDensity(float density) {
    if (std::isfinite(density)) {
        fogDensity_ = std::max(density, 0.0f);
    }
}

float RenderSettings::FogAmount(float distance) const {
    if (!fog_) {
        return 0.0f;
    }
    distance = std::max(distance, 0.0f);
    switch (fogMode_) {
        case FogMode::Linear:
            // Catches an empty or reversed range before the division below, which would divide by
            // zero when both are equal.
            if (fogEnd_ <= fogStart_) {
                return distance > fogStart_ ? 1.0f : 0.0f;
            }
            // With the default range of 0 to 300, a distance of 75 gives 0.25.
            return std::clamp((distance - fogStart_) / (fogEnd_ - fogStart_), 0.0f, 1.0f);
        case FogMode::Exponential:
            return 1.0f - std::exp(-fogDensity_ * distance);
        case FogMode::ExponentialSquared: {
            // At density 0.01 and distance 50 this is 0.5, giving about 0.22 where the plain
            // exponential mode gives 0.39.
            const float thickness = fogDensity_ * distance;
            return 1.0f - std::exp(-thickness * thickness);
        }
    }
    return 0.0f;
}

}  // namespace engine
