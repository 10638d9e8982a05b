#include "game/course/ObstacleMagneticField.h"

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/course/Barbell.h"
#include "game/device/GameFeedback.h"
#include "game/frame/TagName.h"

namespace game {

void ObstacleMagneticField::Attract(engine::SceneObject* plate) {
    if (!plate) {
        return;
    }
    if (Barbell* barbell = plate->GetComponentInParent<Barbell>()) {
        barbell->DetachPlate(*plate);
    }
    plate->SetTag(TagName::REMOVED_WEIGHT_PLATE);
    // The plate stays kinematic and unparented: it lies where the pull leaves it.
    engine::Transform& transform = plate->GetTransform();
    engine::TweenManager& tweens = GetRuntime().Tweens();
    engine::Random& random = GetRuntime().GetRandom();
    tweens.Move(transform, GetTransform().Position() + RestOffset, AttractSeconds)
        .SetEase(engine::Ease::Linear);
    const engine::Vec3 tumble{random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f),
                              random.Range(0.0f, 360.0f)};
    tweens.LocalRotate(transform, tumble, AttractSeconds).SetEase(engine::Ease::Linear);
    GameFeedback::Play(FeedbackMoment::MagneticField);
}

}  // namespace game
