#include "game/course/ObstacleMagnet.h"

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/course/ObstaclePlates.h"
#include "game/course/WeightPlate.h"
#include "game/device/GameFeedback.h"

namespace game {

void ObstacleMagnet::OnTriggerEnter(engine::Collider& other) {
    if (WeightPlate* plate = ObstaclePlates::StackedPlate(other)) {
        Attract(plate->GetSceneObject());
    }
}

void ObstacleMagnet::Attract(engine::SceneObject& plate) {
    ObstaclePlates::TakeOffBar(plate);
    engine::Transform& transform = plate.GetTransform();
    transform.SetParent(&GetTransform(), true);

    engine::TweenManager& tweens = GetRuntime().Tweens();
    const engine::Vec3 target = _magnet ? _magnet->Position() : GetTransform().Position();
    tweens.Move(transform, target, PullSeconds).SetEase(engine::Ease::InCubic);
    engine::Random& random = GetRuntime().GetRandom();
    const engine::Vec3 tumble{random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f),
                              random.Range(0.0f, 360.0f)};
    tweens.LocalRotate(transform, tumble, PullSeconds).SetEase(engine::Ease::InCubic);
    GameFeedback::Play(FeedbackMoment::MagnetPull);
}

}  // namespace game
