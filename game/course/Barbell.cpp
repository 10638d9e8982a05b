#include "game/course/Barbell.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/course/BarbellFlash.h"
#include "game/course/PlateFitEffect.h"
#include "game/device/GameFeedback.h"
#include "game/frame/CharacterSetting.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameSetting.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/TagName.h"
#include "game/frame/TransformExtensions.h"

namespace game {
namespace {

// Degrees about z, half a turn apart, so that plates on the two sides face opposite ways.
constexpr float LeftPlateRoll = 270.0f;
constexpr float RightPlateRoll = 90.0f;
// Mirrored plates of a turned or moving barbell differ by rounding only; such a tie must still go
// to the right side. Distinct plates differ by far more (their squared distances by about 0.2).
constexpr float TieTolerance = 1e-4f;

}  // namespace

Barbell::Barbell(engine::Transform& leftPlates, engine::Transform& rightPlates,
                 engine::ObjectTemplate weightPlateTemplate, engine::ObjectTemplate plateFitSparkEffect,
                 engine::ObjectTemplate plateFitEffect)
    : _leftPlates(&leftPlates),
      _rightPlates(&rightPlates),
      _weightPlateTemplate(std::move(weightPlateTemplate)),
      _plateFitSparkEffect(std::move(plateFitSparkEffect)),
      _plateFitEffect(std::move(plateFitEffect)) {}

void Barbell::Awake() {
    InGameEvents::Subscribe(this);
    _rb = GetComponent<engine::RigidBody>();
    // The bar models may have woken before this behaviour and announced their skin already.
    _trail = GetSceneObject().GetComponentInChildren<engine::Trail>();
    // Counts the plates that are already in the containers on waking.
    RefreshPlateCount();
}

void Barbell::OnDestroy() {
    InGameEvents::Dispose(this);
}

// Gives null while there are no settings. Stacking then has no cap and no praise, and the torque
// is zero.
const CharacterSetting* Barbell::Tuning() {
    const GameSetting* settings = GameSetting::Instance();
    return settings ? settings->Character() : nullptr;
}

void Barbell::Stack(int32_t pickedCount) {
    pickedCount = std::max(pickedCount, 0);
    const CharacterSetting* tuning = Tuning();
    int64_t count = pickedCount;
    if (tuning) {
        const int64_t onBar = int64_t{_leftPlateCount} + _rightPlateCount;
        if (onBar + pickedCount > tuning->MuscleValueMax()) {
            count = tuning->MuscleValueMax() - onBar;
        }
    }
    int32_t leftAdded = 0;
    int32_t rightAdded = 0;
    for (int64_t i = 0; i < count; ++i) {
        ++(CreatePlate() ? leftAdded : rightAdded);
    }
    RepositionPlates();
    RefreshPlateCount();

    Run(ShowStackEffects(leftAdded, true));
    Run(ShowStackEffects(rightAdded, false));
    if (BarbellFlash* flash = GetComponent<BarbellFlash>(); flash && GetSceneObject().ActiveInHierarchy()) {
        flash->Play();
    }
    // The burst is felt for every plate picked, also those the cap turned away.
    Run(PlayStackFeedback(pickedCount));

    InGameEvents::Trigger(GameEventType::PlateStacked);
    InGameEvents::Trigger(GameEventType::PlateCountChanged);

    if (tuning) {
        _totalPickedPlateCount = static_cast<int32_t>(std::min<int64_t>(
            int64_t{_totalPickedPlateCount} + pickedCount, std::numeric_limits<int32_t>::max()));
        if (_totalPickedPlateCount >=
            int64_t{_plateCountWhenLastPraised} + tuning->RequiredPlateCountPerPraise()) {
            InGameEvents::Trigger(GameEventType::GotManyPlates);
            _plateCountWhenLastPraised = _totalPickedPlateCount;
        }
    }
}

// Replaces the load without flashes, vibration, cap or praise. A count of zero or less leaves the
// cleared bar as it is and still announces the change.
void Barbell::Place(int32_t count) {
    RemoveAllPlates();
    for (int32_t i = 0; i < count; ++i) {
        CreatePlate();
    }
    RepositionPlates();
    RefreshPlateCount();
    InGameEvents::Trigger(GameEventType::PlateCountChanged);
}

bool Barbell::CreatePlate() {
    // The shorter side gets the plate and a tie goes right, so an empty bar fills right, left,
    // right. The children are counted directly because the cached counts are not refreshed until
    // the whole batch is created.
    const bool toLeft = _leftPlates->ChildCount() < _rightPlates->ChildCount();
    engine::Transform& container = toLeft ? *_leftPlates : *_rightPlates;
    engine::SceneObject& plate = GetRuntime().Instantiate(_weightPlateTemplate, engine::Vec3{0.0f},
                                                          engine::IdentityRotation, &container);
    const float spin = GetRuntime().GetRandom().Range(0.0f, 360.0f);
    plate.GetTransform().SetLocalEulerAngles({spin, 0.0f, toLeft ? LeftPlateRoll : RightPlateRoll});
    plate.SetTag(TagName::STACKED_WEIGHT_PLATE);
    return toLeft;
}

void Barbell::RemoveAllPlates() {
    for (engine::Transform* container : {_leftPlates.Get(), _rightPlates.Get()}) {
        for (engine::Transform* plate : TransformExtensions::GetActiveChilds(*container)) {
            // Hiding alone is not enough: the counts and the layout go by children, so the plate
            // must also leave its container. The caller refreshes the cached counts.
            plate->SetParent(nullptr, true);
            plate->GetSceneObject().SetActive(false);
        }
    }
}

void Barbell::RepositionPlates() {
    const auto layOut = [](const engine::Transform& container, float direction) {
        for (int i = 0; i < container.ChildCount(); ++i) {
            // The first plate sits at the container's origin and the third two spacings outwards,
            // towards negative x on the left.
            container.GetChild(i).SetLocalPosition(
                {direction * PlateSpacing * static_cast<float>(i), 0.0f, 0.0f});
        }
    };
    layOut(*_leftPlates, -1.0f);
    layOut(*_rightPlates, 1.0f);
}

void Barbell::RefreshPlateCount() {
    _leftPlateCount = _leftPlates->ChildCount();
    _rightPlateCount = _rightPlates->ChildCount();
}

void Barbell::DetachPlate(engine::SceneObject& plate) {
    const engine::Transform* parent = plate.GetTransform().Parent();
    // A plate that is not directly in either container is ignored, so detaching the same plate
    // twice announces only one change.
    if (!parent || (parent != _leftPlates.Get() && parent != _rightPlates.Get())) {
        return;
    }
    plate.GetTransform().SetParent(nullptr, true);
    // The remaining plates are not moved up here; a gap stays until the next Stack or Place lays
    // the sides out again.
    RefreshPlateCount();
    InGameEvents::Trigger(GameEventType::PlateCountChanged);
}

// Releases the bar to physics with its plates still in their containers. Only colliders on the
// bar's own object are made solid.
void Barbell::Drop() {
    GetTransform().SetParent(nullptr, true);
    if (_rb) {
        _rb->SetKinematic(false);
    }
    // A trigger would let the falling bar sink through the floor.
    for (engine::Collider* collider : GetSceneObject().GetComponents<engine::Collider>()) {
        collider->SetTrigger(false);
    }
    GetSceneObject().SetTag(TagName::UNTAGGED);
}

engine::Vec3 Barbell::PlateEnd(bool left) const {
    const engine::Transform& side = left ? *_leftPlates : *_rightPlates;
    const float outermost = PlateSpacing * static_cast<float>(std::max(side.ChildCount() - 1, 0));
    return side.TransformPoint({left ? -outermost : outermost, 0.0f, 0.0f});
}

int32_t Barbell::GetCurrentPlateCount() const {
    return _leftPlates->ChildCount() + _rightPlates->ChildCount();
}

void Barbell::SetTrailVisible(bool isVisible) {
    if (_trail) {
        _trail->SetEnabled(isVisible);
    }
}

std::vector<engine::SceneObject*> Barbell::ActivePlates() const {
    std::vector<engine::SceneObject*> plates;
    for (const engine::Transform* container : {_leftPlates.Get(), _rightPlates.Get()}) {
        for (engine::Transform* plate : TransformExtensions::GetActiveChilds(*container)) {
            plates.push_back(&plate->GetSceneObject());
        }
    }
    return plates;
}

engine::SceneObject* Barbell::GetRandomPlate() {
    if (GetCurrentPlateCount() == 0) {
        return nullptr;
    }
    const std::vector<engine::SceneObject*> plates = ActivePlates();
    // The containers can hold children that are all inactive, so a count above zero does not
    // guarantee a plate to choose.
    if (plates.empty()) {
        return nullptr;
    }
    return plates[static_cast<size_t>(GetRuntime().GetRandom().Range(0, static_cast<int>(plates.size())))];
}

engine::SceneObject* Barbell::GetFarthestPlate() const {
    if (GetCurrentPlateCount() == 0) {
        return nullptr;
    }
    const engine::Vec3 centre = GetTransform().Position();
    engine::SceneObject* farthest = nullptr;
    // Starts below any squared distance, so that even a plate exactly at the centre is accepted.
    float farthestDistance = -1.0f;
    // Later plates win ties, and the right side comes last.
    for (engine::SceneObject* plate : ActivePlates()) {
        const engine::Vec3 offset = plate->GetTransform().Position() - centre;
        const float distance = glm::dot(offset, offset);
        if (distance >= farthestDistance - TieTolerance) {
            farthest = plate;
            // Keeping the larger value stops near-ties from lowering the bar step by step: after
            // 1.0, a plate at 0.99995 wins the tie, but one at 0.99987 is still refused.
            farthestDistance = std::max(farthestDistance, distance);
        }
    }
    return farthest;
}

float Barbell::GetTorquePower() const {
    const CharacterSetting* tuning = Tuning();
    if (!tuning) {
        return 0.0f;
    }
    // Positive when the left side is heavier: 5 plates left and 3 right give twice the torque per
    // plate, and a balanced bar gives zero.
    return tuning->HTorquePerWeightPlate() *
           static_cast<float>(_leftPlates->ChildCount() - _rightPlates->ChildCount());
}

engine::Routine Barbell::ShowStackEffects(int32_t count, bool isLeftPlates) {
    for (int32_t i = 0; i < count; ++i) {
        const engine::Transform& container = isLeftPlates ? *_leftPlates : *_rightPlates;
        // Counted from the end of the side as it is now; plates taken off meanwhile end the flashes.
        const int index = container.ChildCount() - count + i;
        if (index < 0 || index >= container.ChildCount()) {
            co_return;
        }
        // The plate is looked up again after every wait, because the side may have changed in the
        // meantime.
        engine::Transform& plate = container.GetChild(index);
        const engine::Vec3 where = plate.Position();
        if (_plateFitEffect) {
            engine::SceneObject& flash = GetRuntime().Instantiate(
                _plateFitEffect, where, engine::EulerRotation({0.0f, 0.0f, 90.0f}), &plate);
            if (PlateFitEffect* effect = flash.GetComponent<PlateFitEffect>()) {
                effect->Play();
            }
        }
        if (_plateFitSparkEffect) {
            GetRuntime().Instantiate(_plateFitSparkEffect, where, engine::IdentityRotation, &plate);
        }
        co_await engine::WaitForSeconds{FlashInterval};
    }
}

engine::Routine Barbell::PlayStackFeedback(int32_t count) {
    // Each clink of the burst rings a little higher, as the stack it lands on grows.
    const int32_t below = std::max(GetCurrentPlateCount() - count, 0);
    for (int32_t i = 0; i < count; ++i) {
        GameFeedback::Play(FeedbackMoment::PlatePicked, GameFeedback::StackPitch(below + i));
        co_await engine::WaitForSeconds{PulseInterval};
    }
}

void Barbell::Run(engine::Routine routine) {
    // A barbell of a hidden skin model hears the events too, but has nothing to show.
    if (GetSceneObject().ActiveInHierarchy()) {
        StartRoutine(std::move(routine));
    }
}

void Barbell::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::BarbellSkinLoaded:
            // The trail belongs to the bar's model, so a newly loaded skin requires a new search.
            _trail = GetSceneObject().GetComponentInChildren<engine::Trail>();
            break;
        case GameEventType::BarbellPickedUp:
            // Passing the full side count makes the flashes start at index 0 and run outwards over
            // the whole side.
            Run(ShowStackEffects(_leftPlateCount, true));
            Run(ShowStackEffects(_rightPlateCount, false));
            break;
        case GameEventType::PlayerLandedBonusPanel:
            Drop();
            break;
        default:
            break;
    }
}

}  // namespace game
