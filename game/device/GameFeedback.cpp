#include "game/device/GameFeedback.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/camera/ImpulseSource.h"
#include "engine/core/Ref.h"
#include "engine/services/Services.h"
#include "game/device/IosVibrationManager.h"
#include "game/frame/SaveData.h"
#include "game/frame/SaveDataManager.h"

namespace game {
namespace {

constexpr int32_t PlatesPerOctave = 36;

engine::Ref<engine::ImpulseSource>& CameraShake() {
    static engine::Ref<engine::ImpulseSource> source;
    return source;
}

struct MomentFeedback {
    std::optional<ImpactFeedback> impact;
    std::optional<NotificationFeedback> notification;
    float gain = 1.0f;
    // Pulses that come in quick runs (a rail's grind every 0.075 s) would stack their sounds into a
    // roar: a sound sooner than this after the last one of its moment is left out.
    double minSoundInterval = 0.0;
    // A share of the camera shake's amplitude.
    float shake = 0.0f;
};

MomentFeedback FeedbackOf(FeedbackMoment moment) {
    using enum FeedbackMoment;
    switch (moment) {
        case BarbellCaught:
        case Landed:
        case MagneticField:
        case GoodDoor:
        case BadDoor:
        case ItemMagnet:
        case Diamond:
            return {ImpactFeedback::Medium, {}};
        case BonusEnemyBlown:
            return {ImpactFeedback::Medium, {}, 1.0f, 0.0, 0.5f};
        case Death:
            return {{}, NotificationFeedback::Error};
        case PlatePicked:
            return {ImpactFeedback::Heavy, {}};
        case EnemyBlown:
            return {ImpactFeedback::Heavy, {}, 1.0f, 0.0, 0.6f};
        case PlateKnockedOff:
        case MagnetPull:
            return {ImpactFeedback::Light, {}, 1.0f, 0.04};
        case RailGrind:
            return {ImpactFeedback::Light, {}, 0.7f, 0.14};
        case WallSmashed:
            return {{}, NotificationFeedback::Success, 1.0f, 0.0, 1.0f};
        case BonusPanel:
            return {{}, NotificationFeedback::Success, 1.0f, 0.0, 0.8f};
        case Coin:
            return {{}, {}, 0.8f, 0.05};
        case ResultCount:
            return {{}, {}, 0.6f, 0.06};
        case CrowdCheer:
            return {{}, {}, 1.0f, 1.0};
        case WallHolds:
            return {{}, {}, 1.0f, 0.0, 1.0f};
        case BeamCreak:
        case ButtonPress:
        case UpgradeBought:
        case GiftUnlocked:
            return {};
    }
    return {};
}

}  // namespace

void GameFeedback::Play(FeedbackMoment moment) {
    Play(moment, 1.0f);
}

void GameFeedback::Play(FeedbackMoment moment, float pitch) {
    const MomentFeedback feedback = FeedbackOf(moment);
    if (feedback.impact) {
        IosVibrationManager::Impact(*feedback.impact);
    }
    if (feedback.notification) {
        IosVibrationManager::Notification(*feedback.notification);
    }
    if (feedback.shake > 0.0f && CameraShake()) {
        CameraShake()->GenerateImpulse(feedback.shake);
    }
    engine::Services* services = engine::Services::Current();
    if (!services || !IsSoundEnabled()) {
        return;
    }
    services->Audio().Play(FeedbackMomentName(moment), feedback.gain, pitch, feedback.minSoundInterval);
}

float GameFeedback::StackPitch(int32_t plates) {
    const float climbed = static_cast<float>(std::clamp(plates, 0, PlatesPerOctave));
    return std::exp2(climbed / static_cast<float>(PlatesPerOctave));
}

void GameFeedback::SetCameraShake(engine::ImpulseSource* source) {
    CameraShake() = source;
}

bool GameFeedback::IsSoundEnabled() {
    if (const SaveDataManager* manager = SaveDataManager::Instance()) {
        return manager->Data().SoundsEnabled;
    }
    return SaveData{}.SoundsEnabled;
}

}  // namespace game
