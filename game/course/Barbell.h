// The barbell the character carries: the stack of weight plates on its two ends, which is the
// character's strength. The plates on the bar are exactly the children of the two plate
// containers; new plates go to the side with fewer (the right one on a tie), so an empty bar fills
// right, left, right, left. Stacking is capped by the character's MuscleValueMax, flashes each new
// plate and the whole bar (BarbellFlash, on the same object) and pulses the haptics; the queries pick plates
// for obstacles and report the balance.
//
// While carried the barbell is a kinematic body whose own collider is a trigger (it pushes nothing
// and is found again when it flies back); dropped, it falls as a solid dynamic body.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Trail.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Transform.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class CharacterSetting;

class Barbell : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // Local distance between neighbouring plates along the bar.
    static constexpr float PlateSpacing = 0.17f;
    static constexpr float FlashInterval = 0.05f;
    static constexpr float PulseInterval = 0.075f;

    // weightPlateTemplate: one stacked plate (a WeightPlate, a rigid body and a collider on the
    // weight-plate layer); plateFitSparkEffect: sparks on a plate just stacked; plateFitEffect: a
    // flash object carrying a PlateFitEffect.
    Barbell(engine::Transform& leftPlates, engine::Transform& rightPlates,
            engine::ObjectTemplate weightPlateTemplate, engine::ObjectTemplate plateFitSparkEffect,
            engine::ObjectTemplate plateFitEffect);

    // Adds the picked plates up to MuscleValueMax, with flashes and one heavy pulse per picked
    // plate (capped or not), then PlateStacked, PlateCountChanged and, every
    // RequiredPlateCountPerPraise picked plates, GotManyPlates.
    void Stack(int32_t pickedCount);
    // Rebuilds the bar with exactly `count` plates, quietly: only PlateCountChanged.
    void Place(int32_t count);
    // Takes every active plate off the bar, leaving it where it is, inactive.
    void RemoveAllPlates();
    // Takes the plate off the bar where it is. The rest stay in place (a gap stays until the next
    // Stack or Place). A plate that is not on this bar is left alone.
    void DetachPlate(engine::SceneObject& plate);
    // Lets go of the barbell: it falls under physics and is no longer "Barbell".
    void Drop();
    void RefreshPlateCount();
    int32_t GetCurrentPlateCount() const;
    // Where the outermost plate of a side sits, in world space (the side's innermost place when it
    // is empty): the bar's end as the player sees it.
    engine::Vec3 PlateEnd(bool left) const;
    void SetTrailVisible(bool isVisible);
    // The trail of the visible bar model, shown while the barbell flies; null when it has none.
    engine::Trail* Trail() const { return _trail.Get(); }
    // Null on an empty bar.
    engine::SceneObject* GetRandomPlate();
    // The active plate farthest from the barbell's centre; the right side wins a tie. Null on an
    // empty bar.
    engine::SceneObject* GetFarthestPlate() const;
    // HTorquePerWeightPlate per plate that the left side carries more than the right.
    float GetTorquePower() const;
    // Flashes the newest `count` plates of one side, oldest first, one per FlashInterval.
    engine::Routine ShowStackEffects(int32_t count, bool isLeftPlates);
    // `count` heavy impacts, one per PulseInterval.
    engine::Routine PlayStackFeedback(int32_t count);
    // Lays every plate of each side out along the bar by its place among its siblings.
    void RepositionPlates();

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static const CharacterSetting* Tuning();
    // Puts one plate on the lighter side; true when it went left.
    bool CreatePlate();
    std::vector<engine::SceneObject*> ActivePlates() const;
    void Run(engine::Routine routine);

    engine::Ref<engine::Transform> _leftPlates;
    engine::Ref<engine::Transform> _rightPlates;
    engine::ObjectTemplate _weightPlateTemplate;
    engine::ObjectTemplate _plateFitSparkEffect;
    engine::ObjectTemplate _plateFitEffect;
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<engine::Trail> _trail;
    int32_t _leftPlateCount = 0;
    int32_t _rightPlateCount = 0;
    int32_t _totalPickedPlateCount = 0;
    int32_t _plateCountWhenLastPraised = 0;
};

}  // namespace game
