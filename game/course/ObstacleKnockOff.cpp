#include "game/course/ObstacleKnockOff.h"

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/course/ObstaclePlates.h"
#include "game/course/WeightPlate.h"
#include "game/device/GameFeedback.h"

namespace game {

void ObstacleKnockOff::OnTriggerEnter(engine::Collider& other) {
    if (WeightPlate* plate = ObstaclePlates::StackedPlate(other)) {
        RemovePlate(*plate);
    }
}

void ObstacleKnockOff::RemovePlate(WeightPlate& plate) {
    ObstaclePlates::TakeOffBar(plate.GetSceneObject());
    plate.SetKinematic(false);
    GameFeedback::Play(FeedbackMoment::PlateKnockedOff);
}

engine::Tween ObstacleKnockOff::SpinForever(engine::Transform& part, const engine::Vec3& turnDegrees,
                                            float secondsPerTurn) {
    // A part at Y 30 turned by 360 gets the target 390; FullTurn makes it go all the way round
    // instead of treating that as no change.
    return GetRuntime()
        .Tweens()
        .LocalRotate(part, part.LocalEulerAngles() + turnDegrees, secondsPerTurn,
                     engine::RotateMode::FullTurn)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace game
