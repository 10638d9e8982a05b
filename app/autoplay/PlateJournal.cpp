#include "app/autoplay/PlateJournal.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/autoplay/CourseSights.h"
#include "game/course/Barbell.h"
#include "game/course/DestructibleWall.h"
#include "game/course/ObstacleCube.h"
#include "game/course/ObstacleMagnet.h"
#include "game/course/ObstacleRotateGear.h"
#include "game/course/ObstacleRotatePlank.h"
#include "game/course/ObstacleWallLift.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/TagName.h"

namespace app {
namespace {

// The bar reaches this far along the track either side of its middle, and a turning plank sweeps
// about as far round its post: an obstacle's record is open while the bar is this close to it.
constexpr float Reach = 2.5f;
// A plate knocked off has moved a little by the end of its frame (it falls, or flies to a magnet).
constexpr float HoldingMargin = 0.6f;

}  // namespace

PlateJournal::PlateJournal(engine::Runtime& runtime) : runtime_(runtime) {
    game::InGameEvents::Subscribe(this);
}

PlateJournal::~PlateJournal() {
    game::InGameEvents::Dispose(this);
}

game::CharacterCore* PlateJournal::Character() {
    game::CharacterCore* found = nullptr;
    if (engine::SceneObject* player = runtime_.FindWithTag(game::TagName::PLAYER)) {
        found = player->GetComponent<game::CharacterCore>();
    }
    if (found != character_.Get()) {
        character_ = found;
        Survey();
    }
    return found;
}

void PlateJournal::Survey() {
    takers_.clear();
    const auto add = [this](const engine::Behaviour& obstacle) {
        engine::BoxCollider* volume = obstacle.GetComponent<engine::BoxCollider>();
        if (!volume) {
            return;
        }
        const WorldBounds bounds =
            BoundsOf(volume->GetTransform().LocalToWorldMatrix(), volume->Center(), volume->Size() * 0.5f);
        takers_.push_back({volume, bounds.min.z - Reach, bounds.max.z + Reach, std::nullopt, false});
    };
    for (const auto* cube : runtime_.FindObjectsOfType<game::ObstacleCube>()) {
        add(*cube);
    }
    for (const auto* gear : runtime_.FindObjectsOfType<game::ObstacleRotateGear>()) {
        add(*gear);
    }
    for (const auto* magnet : runtime_.FindObjectsOfType<game::ObstacleMagnet>()) {
        add(*magnet);
    }
    for (const auto* plank : runtime_.FindObjectsOfType<game::ObstacleRotatePlank>()) {
        add(*plank);
    }
    for (const auto* lift : runtime_.FindObjectsOfType<game::ObstacleWallLift>()) {
        add(*lift);
    }
}

int PlateJournal::PlateCount() const {
    const game::Barbell* barbell = character_ && character_->HasBarbell() ? character_->Barbell() : nullptr;
    return barbell ? barbell->GetCurrentPlateCount() : 0;
}

std::set<engine::SceneObject*> PlateJournal::PlatesOnBar() const {
    std::set<engine::SceneObject*> plates;
    const game::Barbell* barbell = character_ && character_->HasBarbell() ? character_->Barbell() : nullptr;
    if (!barbell) {
        return plates;
    }
    for (const char* side : {"LeftPlates", "RightPlates"}) {
        if (const engine::Transform* container = barbell->GetTransform().Find(side)) {
            for (engine::Transform* plate : container->Children()) {
                plates.insert(&plate->GetSceneObject());
            }
        }
    }
    return plates;
}

float PlateJournal::BarZ() const {
    const game::Barbell* barbell = character_->HasBarbell() ? character_->Barbell() : nullptr;
    return (barbell ? barbell->GetTransform() : character_->GetTransform()).Position().z;
}

float PlateJournal::Lean() const {
    const engine::Transform* models = character_->GetTransform().Find("CharModels");
    return models ? models->EulerAngles().z : 0.0f;
}

bool PlateJournal::OnBeam() const {
    return character_->Mode() == game::MovementMode::BalanceBeam;
}

void PlateJournal::Look() {
    if (looking_) {
        CloseFrame();
    }
    looking_ = Character() != nullptr;
    news_ = {};
    if (!looking_) {
        return;
    }
    countAtStart_ = PlateCount();
    platesAtStart_.clear();
    for (engine::SceneObject* plate : PlatesOnBar()) {
        platesAtStart_.emplace_back(plate);
    }
    leanAtStart_ = OnBeam() ? std::optional(Lean()) : std::nullopt;
}

void PlateJournal::OnTriggerEvent(game::GameEventType eventType) {
    if (!looking_ || !character_) {
        return;
    }
    const float z = character_->GetTransform().Position().z;
    switch (eventType) {
        case game::GameEventType::PlateStacked:
            ++news_.stacks;
            break;
        case game::GameEventType::CollidedDestructibleWall: {
            // The wall just met is the one nearest the character.
            PlatePass wall{.kind = PassKind::Wall, .z = z, .platesBefore = countAtStart_};
            float nearest = INFINITY;
            for (const game::DestructibleWall* candidate :
                 runtime_.FindObjectsOfType<game::DestructibleWall>()) {
                const float wallZ = candidate->GetTransform().Position().z;
                if (std::abs(wallZ - z) < nearest) {
                    nearest = std::abs(wallZ - z);
                    wall.z = wallZ;
                    wall.pieceCount = candidate->RequiredPlateCount();
                }
            }
            news_.piece = wall;
            ++news_.pieces;
            break;
        }
        case game::GameEventType::EnteredGoodDoor:
        case game::GameEventType::EnteredBadDoor:
            news_.piece =
                PlatePass{.kind = eventType == game::GameEventType::EnteredGoodDoor ? PassKind::GoodDoor
                                                                                    : PassKind::BadDoor,
                          .z = z,
                          .platesBefore = countAtStart_};
            ++news_.pieces;
            break;
        case game::GameEventType::PlayerDeath:
            // The death takes the character off the beam's movement: it was on the beam as the
            // frame began.
            if (leanAtStart_) {
                fall_ = BeamFall{.lean = Lean(), .leanBefore = *leanAtStart_};
            }
            break;
        default:
            break;
    }
}

PlateJournal::Taker* PlateJournal::TakerHolding(const engine::SceneObject& plate) {
    const engine::Vec3 at = plate.GetTransform().Position();
    for (Taker& taker : takers_) {
        if (!taker.open || !taker.volume) {
            continue;
        }
        const engine::BoxCollider& volume = *taker.volume;
        const engine::Vec3 local{volume.GetTransform().WorldToLocalMatrix() * engine::Vec4{at, 1.0f}};
        const engine::Vec3 scale = volume.GetTransform().LossyScale();
        const engine::Vec3 margin = HoldingMargin / glm::max(glm::abs(scale), engine::Vec3{1e-3f});
        if (glm::all(glm::lessThanEqual(glm::abs(local - volume.Center()), volume.Size() * 0.5f + margin))) {
            return &taker;
        }
    }
    return nullptr;
}

void PlateJournal::CloseFrame() {
    if (!character_) {
        return;
    }
    const int count = PlateCount();
    const std::set<engine::SceneObject*> plates = PlatesOnBar();
    // A good door stacks its plates as one pile would.
    const bool goodDoor = news_.piece && news_.piece->kind == PassKind::GoodDoor;
    const bool otherNews = news_.pieces > 1 || news_.stacks > (goodDoor ? 1 : 0);
    if (news_.piece) {
        PlatePass pass = *news_.piece;
        pass.platesAfter = count;
        pass.mixed = otherNews;
        passes_.push_back(pass);
    }

    const float barZ = BarZ();
    for (Taker& taker : takers_) {
        if (!taker.open && !taker.passed && barZ >= taker.nearZ && barZ <= taker.farZ) {
            taker.open = PlatePass{.kind = PassKind::Obstacle,
                                   .z = 0.5f * (taker.nearZ + taker.farZ),
                                   .platesBefore = countAtStart_};
        }
    }
    // Plates gone from the bar this frame: knocked off by an obstacle in reach, or by something else.
    // A record stays plain only while every change to the bar was its own obstacle's.
    std::map<const Taker*, int> taken;
    int lost = 0;
    for (const engine::Ref<engine::SceneObject>& plate : platesAtStart_) {
        if (!plate || plates.contains(plate.Get())) {
            continue;
        }
        ++lost;
        if (Taker* taker = news_.piece ? nullptr : TakerHolding(*plate)) {
            ++taker->open->pieceCount;
            ++taken[taker];
        }
    }
    const bool barGained = news_.piece || news_.stacks > 0;
    for (Taker& taker : takers_) {
        if (!taker.open) {
            continue;
        }
        taker.open->mixed = taker.open->mixed || barGained || lost > taken[&taker];
        if (barZ > taker.farZ || character_->IsDead()) {
            taker.open->platesAfter = count;
            passes_.push_back(*taker.open);
            taker.open.reset();
            taker.passed = true;
        }
    }
}

}  // namespace app
