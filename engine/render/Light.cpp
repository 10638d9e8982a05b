#include "engine/render/Light.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

std::vector<Ref<Light>>& Registry() {
    static std::vector<Ref<Light>> lights;
    return lights;
}

}  // namespace

void Light::SetIntensity(float intensity) {
    // Tested before clamping, so NaN or infinity leaves the old intensity in place, while -2
    // becomes 0.
    if (std::isfinite(intensity)) {
        intensity_ = std::max(intensity, 0.0f);
    }
}

Vec3 Light::Direction() const {
    return glm::normalize(GetTransform().Forward());
}

std::vector<Light*> Light::LiveLights(const Runtime& runtime) {
    auto& registry = Registry();
    // Dead references must go before the loop calls into each light.
    std::erase_if(registry, [](const Ref<Light>& light) { return !light; });
    std::vector<Light*> live;
    for (const Ref<Light>& light : registry) {
        if (&light->GetRuntime() == &runtime) {
            live.push_back(light.Get());
        }
    }
    return live;
}

Light* Light::Main(const Runtime& runtime) {
    const std::vector<Light*> live = LiveLights(runtime);
    return live.empty() ? nullptr : live.front();
}

Light* Light::ForCamera(const Runtime& runtime, uint32_t cameraMask) {
    const std::vector<Light*> live = LiveLights(runtime);
    const auto lit = std::find_if(live.begin(), live.end(), [cameraMask](const Light* light) {
        return (light->cullingMask_ & cameraMask) != 0;
    });
    return lit == live.end() ? nullptr : *lit;
}

void Light::HandleEnable() {
    Registry().emplace_back(this);
}

void Light::HandleDisable() {
    std::erase_if(Registry(), [this](const Ref<Light>& light) { return !light || light == this; });
}

}  // namespace engine
