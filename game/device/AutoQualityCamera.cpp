#include "game/device/AutoQualityCamera.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/platform/Logger.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "game/device/AutoQuality.h"

namespace game {
namespace {

float FarClipFor(DeviceRank rank) {
    switch (rank) {
        case DeviceRank::VERY_LOW_END:
            return 100.0f;
        case DeviceRank::LOW_END:
            return 250.0f;
        case DeviceRank::MID_END:
        case DeviceRank::HIGH_END:
            return 350.0f;
    }
    return 350.0f;
}

// The haze begins 230 short of the far clip but never nearer than 120, so the road ahead stays
// clear; on the shortest view that would start it past the far clip, so there it begins at 60 %.
constexpr float FogLead = 230.0f;
constexpr float NearestFogStart = 120.0f;
constexpr float ShortViewFogShare = 0.6f;

}  // namespace

AutoQualityCamera::ViewDistance AutoQualityCamera::ViewDistanceFor(DeviceRank rank) {
    const float farClip = FarClipFor(rank);
    const float fogStart =
        std::min(std::max(farClip - FogLead, NearestFogStart), farClip * ShortViewFogShare);
    // Whole fog at the far plane: anything beyond it is already the fog colour when it is clipped.
    return {farClip, fogStart, farClip};
}

void AutoQualityCamera::Start() {
    const ViewDistance view = ViewDistanceFor(AutoQuality::DeviceQuality());
    engine::Logger::Info(fmt::format("AutoQuality Helper: camera farclipplane -> {}", view.farClip));
    for (engine::VirtualCamera* camera :
         GetSceneObject().GetComponentsInChildren<engine::VirtualCamera>(/*includeInactive=*/true)) {
        engine::CameraLens lens = camera->Lens();
        lens.farClip = view.farClip;
        camera->SetLens(lens);
    }
    engine::RenderSettings& settings = engine::RenderSettings::Active();
    settings.SetFogMode(engine::FogMode::Linear);
    settings.SetFogStart(view.fogStart);
    settings.SetFogEnd(view.fogEnd);
}

}  // namespace game
