#include "app/autoplay/CourseView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/autoplay/DoorReading.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/character/CharacterMuscleModifier.h"
#include "game/course/Barbell.h"
#include "game/course/BinaryDoor.h"
#include "game/course/ObstacleCube.h"
#include "game/course/ObstacleMagnet.h"
#include "game/course/ObstacleMagneticField.h"
#include "game/course/ObstacleRotateGear.h"
#include "game/course/ObstacleRotatePlank.h"
#include "game/course/ObstacleWallLift.h"
#include "game/finale/BonusPanel.h"
#include "game/finale/GoalLine.h"
#include "game/frame/LayerMaskNo.h"
#include "game/frame/TagName.h"
#include "game/frame/TransformExtensions.h"

namespace app {
namespace {

// Looked for from above the course down past anything a runner could stand on.
constexpr float ProbeHeight = 6.0f;
// Counted below height zero: the ray starts at 6 and is 6 + 12 = 18 long, so it ends at -12.
constexpr float ProbeDepth = 12.0f;
// Long enough to spare most probes, short enough for moving panels and platforms to be seen anew.
constexpr double FootingMemorySeconds = 0.5;
// Sightings of a turning plank farther apart than this are too far apart to tell its rate.
constexpr double LongestTurnGap = 0.1;
// The body of a character of the starting size, relative to its feet.
constexpr engine::Vec3 BodyHalfSize{0.35f, 0.9f, 0.3f};
// An opened chest has thrown out all its coins by then.
constexpr double ChestSpillSeconds = 4.0;
// The trigger of a wall stands this far in front of its bricks.
constexpr float WallLead = 0.75f;

WorldBounds ColliderBounds(const engine::BoxCollider& box) {
    return BoundsOf(box.GetTransform().LocalToWorldMatrix(), box.Center(), box.Size() * 0.5f);
}

// Which way a frame's local X points, radians about the world vertical (as a turn about +Y counts).
float Heading(const engine::Mat4& toWorld) {
    // Column 0 of the matrix is the local X axis in the world. A quarter turn about +Y takes X to
    // -Z, so the column is (0, 0, -1) and atan2(1, 0) gives +pi/2; without the minus sign the turn
    // would count backwards.
    return std::atan2(-toWorld[0].z, toWorld[0].x);
}

float WrappedAngle(float radians) {
    constexpr float Pi = std::numbers::pi_v<float>;
    // Brings the angle into -pi to pi, the shorter way round. A heading that goes from 3.1 to -3.1
    // differs by -6.2, which becomes about +0.08 instead of nearly a full turn back.
    return std::remainder(radians, 2.0f * Pi);
}

template <typename T>
bool Standing(const engine::Ref<T>& thing) {
    // The reference is tested first because the object may be gone. ActiveInHierarchy also rules
    // out an object whose parent is switched off.
    return thing && thing->GetSceneObject().ActiveInHierarchy();
}

DoorFrame FrameOf(const game::BinaryDoor& door) {
    const engine::Transform& root = door.GetTransform();
    const auto shown = [&root](std::string_view name) {
        const engine::Transform* model = root.Find(name);
        return model && model->GetSceneObject().ActiveSelf();
    };
    // The mystery model is asked for first, so it wins even if a good or bad model is switched on
    // as well. A door showing none of the three also counts as Alike, which leaves the decision to
    // its title.
    if (shown("MysteryDoorModel")) {
        return DoorFrame::Alike;
    }
    return shown("GoodDoorModel")  ? DoorFrame::Good
           : shown("BadDoorModel") ? DoorFrame::Bad
                                   : DoorFrame::Alike;
}

std::string_view TitleOf(const game::BinaryDoor& door) {
    const engine::Transform* title = door.GetTransform().Find("DoorTitle");
    const engine::TextLabel* label =
        title ? title->GetSceneObject().GetComponentInChildren<engine::TextLabel>() : nullptr;
    // The view owns no text, so it is not for keeping; DoorPairsAhead hands it straight to
    // ReadDoor. A door without a title object or a label gives an empty view.
    return label ? std::string_view{label->Text()} : std::string_view{};
}

}  // namespace

game::CharacterCore* CourseView::Character() {
    // An empty reference means no character yet or one that is gone. The lists are filled in the
    // same step that finds the new one, so they match its level; until then each call searches
    // again and returns null.
    if (!character_) {
        engine::SceneObject* player = runtime_.FindWithTag(game::TagName::PLAYER);
        game::CharacterCore* found = player ? player->GetComponent<game::CharacterCore>() : nullptr;
        if (found) {
            character_ = found;
            Survey();
        }
    }
    return character_.Get();
}

// Kept apart from Survey because CollectablesAhead repeats this part alone while a chest is
// spilling.
void CourseView::SurveyCoins() {
    coins_.clear();
    for (game::CoinController* coin : runtime_.FindObjectsOfType<game::CoinController>()) {
        coins_.emplace_back(coin);
    }
}

void CourseView::Survey() {
    SurveyCoins();
    chests_.clear();
    for (game::CoinChest* chest : runtime_.FindObjectsOfType<game::CoinChest>()) {
        chests_.emplace_back(chest);
    }
    // Ends any spill still running from the level before, which would otherwise keep the coins
    // being searched for anew.
    newCoinsUntil_ = 0.0;
    piles_.clear();
    for (game::WeightPlates* pile : runtime_.FindObjectsOfType<game::WeightPlates>()) {
        piles_.emplace_back(pile);
    }
    diamonds_.clear();
    for (game::Diamond* diamond : runtime_.FindObjectsOfType<game::Diamond>()) {
        diamonds_.emplace_back(diamond);
    }
    magnets_.clear();
    for (game::ItemMagnet* magnet : runtime_.FindObjectsOfType<game::ItemMagnet>()) {
        magnets_.emplace_back(magnet);
    }
    portals_.clear();
    for (game::Portal* portal : runtime_.FindObjectsOfType<game::Portal>()) {
        portals_.emplace_back(portal);
    }
    doorPairs_.clear();
    for (game::BinaryDoorPair* pair : runtime_.FindObjectsOfType<game::BinaryDoorPair>()) {
        doorPairs_.emplace_back(pair);
    }
    walls_.clear();
    for (game::DestructibleWall* wall : runtime_.FindObjectsOfType<game::DestructibleWall>()) {
        walls_.emplace_back(wall);
    }
    fields_.clear();
    for (game::ObstacleMagneticField* field : runtime_.FindObjectsOfType<game::ObstacleMagneticField>()) {
        // The collider itself is kept, as FieldsAhead needs nothing but its box. A field without a
        // box collider is left out.
        if (engine::BoxCollider* volume = field->GetComponent<engine::BoxCollider>()) {
            fields_.emplace_back(volume);
        }
    }
    SurveyObstacles();
    finishZ_.reset();
    // Cells are keyed by position alone, so an answer from the level before could still pass as
    // fresh for up to half a second.
    footing_.clear();
    for (const game::BonusPanel* panel : runtime_.FindObjectsOfType<game::BonusPanel>()) {
        const float z = panel->GetTransform().Position().z;
        // The first panel sets the value and later ones can only bring it nearer: panels at 120,
        // 110 and 130 leave 110. With no panel and no goal line it stays empty.
        finishZ_ = finishZ_ ? std::min(*finishZ_, z) : z;
    }
    // A finale's goal line ends the course as far as the pilot is concerned: the finale steers on.
    for (const game::GoalLine* goal : runtime_.FindObjectsOfType<game::GoalLine>()) {
        const float z = goal->GetTransform().Position().z;
        finishZ_ = finishZ_ ? std::min(*finishZ_, z) : z;
    }
}

void CourseView::SurveyObstacles() {
    blockers_.clear();
    // Both maps are keyed by bare addresses, so a new part at an old address would inherit a
    // stranger's motion if they were not cleared. Clearing lifts_ also ends the rhythm pointers
    // handed out by ObstaclesAhead, so no Obstacle may be used across a survey.
    lifts_.clear();
    planks_.clear();
    // The volume sits on the obstacle's own object; the lift and the plank move a child of the piece.
    const auto add = [this](const engine::Behaviour& obstacle, Motion motion,
                            const engine::Transform& piece) {
        if (const engine::BoxCollider* volume = obstacle.GetComponent<engine::BoxCollider>()) {
            // Center and half size stay in the collider's own frame; the frame's matrix brings in
            // scale and turn whenever the obstacle is looked at. The ground height is the piece's
            // height at the time of the survey.
            blockers_.push_back({&obstacle.GetTransform(), volume->Center(), volume->Size() * 0.5f, motion,
                                 true, piece.Position().y});
        }
        // The posts the moving parts hang on stand in the runner's way too; each is a unit shape
        // scaled to its size, so its outline is the unit box in its frame.
        for (engine::Transform* part : piece.Children()) {
            // Posts are recognised by the end of their name and only among direct children, so a
            // renamed or deeper post would go unnoticed. They are marked as not taking plates.
            if (part->GetSceneObject().Name().ends_with("Post")) {
                blockers_.push_back(
                    {part, engine::Vec3{0.0f}, engine::Vec3{0.5f}, Motion::Still, false, piece.Position().y});
            }
        }
    };
    for (const game::ObstacleCube* cube : runtime_.FindObjectsOfType<game::ObstacleCube>()) {
        add(*cube, Motion::Still, cube->GetTransform());
    }
    for (const game::ObstacleRotateGear* gear : runtime_.FindObjectsOfType<game::ObstacleRotateGear>()) {
        add(*gear, Motion::Still, gear->GetTransform());
    }
    for (const game::ObstacleMagnet* magnet : runtime_.FindObjectsOfType<game::ObstacleMagnet>()) {
        add(*magnet, Motion::Still, magnet->GetTransform());
    }
    for (const game::ObstacleRotatePlank* plank : runtime_.FindObjectsOfType<game::ObstacleRotatePlank>()) {
        // The parent is passed as the piece because the posts are looked for among its children. A
        // plank without a parent stands in for its own piece.
        add(*plank, Motion::Turns,
            plank->GetTransform().Parent() ? *plank->GetTransform().Parent() : plank->GetTransform());
    }
    for (const game::ObstacleWallLift* lift : runtime_.FindObjectsOfType<game::ObstacleWallLift>()) {
        // Here the parent also supplies the ground height, which must not be read from the part
        // that rises and sinks if it can be helped.
        add(*lift, Motion::Lifts,
            lift->GetTransform().Parent() ? *lift->GetTransform().Parent() : lift->GetTransform());
    }
}

void CourseView::Watch() {
    // This call also surveys a newly loaded level, so the loop below runs over its own blockers.
    if (!Character()) {
        return;
    }
    const double now = runtime_.GetTime().time;
    for (const Blocker& blocker : blockers_) {
        if (!blocker.frame || blocker.motion == Motion::Still) {
            continue;
        }
        const engine::Transform& moving = *blocker.frame;
        if (blocker.motion == Motion::Lifts) {
            // The first sighting creates the entry. ObstaclesAhead looks it up by the same
            // address.
            lifts_[&moving].See(now, moving.Position().y);
            continue;
        }
        Turning& turning = planks_[&moving];
        const float heading = Heading(moving.LocalToWorldMatrix());
        const double since = now - turning.seenAt;
        // A rate needs two sightings: seenAt is 0 before the first, and a clock that has not moved
        // on would divide by zero. After too long a gap the last known rate is kept.
        if (turning.seenAt > 0.0 && since > 0.0 && since <= LongestTurnGap) {
            turning.rate = WrappedAngle(heading - turning.heading) / static_cast<float>(since);
        }
        // Stored even when no rate was worked out, so that the next frame has a fresh sighting to
        // measure from.
        turning.seenAt = now;
        turning.heading = heading;
    }
}

std::vector<PlatePile> CourseView::PilesAhead(float z, float range) {
    std::vector<PlatePile> ahead;
    for (const engine::Ref<game::WeightPlates>& pile : piles_) {
        // The tag is what marks a pile as still lying on the course; an active pile with another
        // tag is passed over.
        if (!Standing(pile) || !pile->GetSceneObject().CompareTag(game::TagName::PLACED_WEIGHT_PLATE)) {
            continue;
        }
        const engine::Vec3 position = pile->GetTransform().Position();
        // Both ends are exclusive, so a pile exactly level with `z` no longer counts as ahead.
        if (position.z > z && position.z < z + range) {
            ahead.push_back({position, pile->PlateCount()});
        }
    }
    std::ranges::sort(ahead, {}, [](const PlatePile& pile) { return pile.position.z; });
    return ahead;
}

// The result comes grouped by kind and is not sorted by distance, unlike the piles and the door
// pairs.
std::vector<Collectable> CourseView::CollectablesAhead(float z, float range) {
    std::vector<Collectable> ahead;
    const auto consider = [&](const engine::Transform& place, CollectableKind kind) {
        const engine::Vec3 position = place.Position();
        if (position.z > z && position.z < z + range) {
            ahead.push_back({position, kind});
        }
    };
    const double now = runtime_.GetTime().time;
    for (engine::Ref<game::CoinChest>& chest : chests_) {
        if (chest && chest->IsOpen()) {
            newCoinsUntil_ = now + ChestSpillSeconds;
            // Forgetting the chest makes it start the spill window once. An open chest seen at 10
            // s has the coins searched for until 14 s; if it were kept, each call would push that
            // end further on and the search would never stop.
            chest = {};
        }
    }
    // Thrown coins may not have existed at the last survey, so the list is rebuilt on each call in
    // this window, before the loop below reads it.
    if (now < newCoinsUntil_) {
        SurveyCoins();
    }
    for (const engine::Ref<game::CoinController>& coin : coins_) {
        // An active coin whose collider is missing or switched off is not counted as still to be
        // had.
        if (Standing(coin) && coin->Collider() && coin->Collider()->Enabled()) {
            consider(coin->GetTransform(), CollectableKind::Coin);
        }
    }
    for (const engine::Ref<game::Diamond>& diamond : diamonds_) {
        if (Standing(diamond) && !diamond->IsCollected()) {
            consider(diamond->GetTransform(), CollectableKind::Diamond);
        }
    }
    for (const engine::Ref<game::ItemMagnet>& magnet : magnets_) {
        if (Standing(magnet) && magnet->IsSpinning()) {
            consider(magnet->GetTransform(), CollectableKind::ItemMagnet);
        }
    }
    for (const engine::Ref<game::Portal>& portal : portals_) {
        // The portal may stand on after its item is gone, so the item's own active flag decides.
        if (Standing(portal) && portal->PortalItem() && portal->PortalItem()->ActiveSelf()) {
            consider(portal->GetTransform(), CollectableKind::Portal);
        }
    }
    return ahead;
}

std::vector<CarriedBox> CourseView::Stack() {
    std::vector<CarriedBox> plates;
    const game::CharacterCore* character = Character();
    const game::Barbell* barbell = character && character->HasBarbell() ? character->Barbell() : nullptr;
    if (!barbell) {
        return plates;
    }
    const engine::Vec3 feet = character->GetTransform().Position();
    for (const std::string_view side : {"LeftPlates", "RightPlates"}) {
        const engine::Transform* container = barbell->GetTransform().Find(side);
        if (!container) {
            continue;
        }
        // Only active children count as plates on the bar, and one without a box collider is left
        // out.
        for (const engine::Transform* plate : game::TransformExtensions::GetActiveChilds(*container)) {
            if (const engine::BoxCollider* box =
                    plate->GetSceneObject().GetComponent<engine::BoxCollider>()) {
                const WorldBounds bounds = ColliderBounds(*box);
                // The box is aligned to the world, so a plate on a tilted bar gets a larger one
                // than its own shape. With bounds from 0.8 to 1.0 across and the feet at 0.5, the
                // offset is 0.4 and the half size 0.1.
                plates.push_back({(bounds.min + bounds.max) * 0.5f - feet, (bounds.max - bounds.min) * 0.5f});
            }
        }
    }
    return plates;
}

CarriedBox CourseView::Body() {
    const game::CharacterCore* character = Character();
    const game::CharacterMuscleModifier* muscles = character ? character->MuscleModifier() : nullptr;
    const float scale = muscles ? muscles->GetTransform().LossyScale().y : 1.0f;
    // The centre is raised by exactly the half height, which keeps the underside at the feet at
    // any scale: at 1.2 both are 1.08. The vertical scale is applied to all three axes, and 1 is
    // used when there is no muscle modifier.
    return {engine::Vec3{0.0f, BodyHalfSize.y * scale, 0.0f}, BodyHalfSize * scale};
}

std::vector<Obstacle> CourseView::ObstaclesAhead(float z, float range) {
    std::vector<Obstacle> ahead;
    const double now = runtime_.GetTime().time;
    for (const Blocker& blocker : blockers_) {
        if (!blocker.frame || !blocker.frame->GetSceneObject().ActiveInHierarchy()) {
            continue;
        }
        const engine::Transform& frame = *blocker.frame;
        Obstacle obstacle;
        obstacle.takesPlates = blocker.takesPlates;
        obstacle.toWorld = frame.LocalToWorldMatrix();
        obstacle.center = blocker.center;
        obstacle.halfSize = blocker.halfSize;
        obstacle.groundY = blocker.groundY;
        obstacle.seenAt = now;
        // These bounds hold for this moment's pose, which is enough for still parts and posts; a
        // turning part has its stretch widened below.
        const WorldBounds bounds = BoundsOf(obstacle.toWorld, obstacle.center, obstacle.halfSize);
        obstacle.nearZ = bounds.min.z;
        obstacle.farZ = bounds.max.z;
        if (blocker.motion == Motion::Turns) {
            obstacle.pivot = frame.Position();
            float reach = 0.0f;
            for (const float x : {bounds.min.x, bounds.max.x}) {
                for (const float zz : {bounds.min.z, bounds.max.z}) {
                    // The farthest corner from the pivot gives a circle that holds the plank at
                    // any heading. Corners 2.0 and 0.2 away along the two axes give a reach of
                    // about 2.01, so the stretch runs that far to either side of the pivot.
                    reach = std::max(reach, std::hypot(x - obstacle.pivot.x, zz - obstacle.pivot.z));
                }
            }
            obstacle.nearZ = obstacle.pivot.z - reach;
            obstacle.farZ = obstacle.pivot.z + reach;
            const auto turning = planks_.find(&frame);
            // Until Watch has measured a rate the turn rate stays 0, and the plank is taken to
            // stand still.
            if (turning != planks_.end() && turning->second.rate) {
                obstacle.turnRate = *turning->second.rate;
            }
        } else if (blocker.motion == Motion::Lifts) {
            HeightRhythm& rhythm = lifts_[&frame];
            // Shown the height at the same time that is stored in seenAt, since PoseAt reckons the
            // rise from that moment.
            rhythm.See(now, frame.Position().y);
            // Entries of a std::map stay where they are when others are added, so the pointer
            // holds until the next survey clears the map.
            obstacle.rhythm = &rhythm;
        }
        // One unit behind `z` is still let in, for what the character is just passing. With `z` at
        // 20 and a range of 30, an obstacle counts if it ends beyond 19 and begins before 50.
        if (obstacle.farZ > z - 1.0f && obstacle.nearZ < z + range) {
            ahead.push_back(obstacle);
        }
    }
    return ahead;
}

std::vector<FieldPatch> CourseView::FieldsAhead(float z, float range) {
    std::vector<FieldPatch> ahead;
    for (const engine::Ref<engine::BoxCollider>& field : fields_) {
        if (!field || !field->GetSceneObject().ActiveInHierarchy()) {
            continue;
        }
        const WorldBounds bounds = ColliderBounds(*field);
        // A field counts as long as it overlaps the stretch, so the one under the feet stays
        // listed until its far edge is passed.
        if (bounds.max.z > z && bounds.min.z < z + range) {
            ahead.push_back({bounds.min.x, bounds.max.x, bounds.min.z, bounds.max.z});
        }
    }
    return ahead;
}

std::vector<DoorPairSight> CourseView::DoorPairsAhead(float z, float range) {
    std::vector<DoorPairSight> ahead;
    for (const engine::Ref<game::BinaryDoorPair>& pair : doorPairs_) {
        if (!Standing(pair) || !pair->LeftDoor() || !pair->RightDoor()) {
            continue;
        }
        const game::BinaryDoor& left = *pair->LeftDoor();
        const game::BinaryDoor& right = *pair->RightDoor();
        // The doorway's width is read from a box, so a trigger that is missing or of another shape
        // gives null here and the whole pair is skipped.
        const auto* leftWay = dynamic_cast<const engine::BoxCollider*>(left.Trigger());
        const auto* rightWay = dynamic_cast<const engine::BoxCollider*>(right.Trigger());
        // A pair that has been taken is closed.
        if (!leftWay || !rightWay || !leftWay->Enabled() || !rightWay->Enabled()) {
            continue;
        }
        const WorldBounds leftBounds = ColliderBounds(*leftWay);
        const WorldBounds rightBounds = ColliderBounds(*rightWay);
        // The near face of the left doorway stands for the whole pair; the right one adds only its
        // extent across the track.
        const float doorZ = leftBounds.min.z;
        if (doorZ <= z || doorZ >= z + range) {
            continue;
        }
        ahead.push_back(
            {doorZ, leftBounds.min.x, leftBounds.max.x, rightBounds.min.x, rightBounds.max.x,
             ReadPair(ReadDoor(FrameOf(left), TitleOf(left)), ReadDoor(FrameOf(right), TitleOf(right)))});
    }
    std::ranges::sort(ahead, {}, &DoorPairSight::z);
    return ahead;
}

std::optional<WallSight> CourseView::WallAhead(float z, float range) {
    std::optional<WallSight> nearest;
    for (const engine::Ref<game::DestructibleWall>& wall : walls_) {
        if (!Standing(wall)) {
            continue;
        }
        // Measured to the trigger, where the wall is met: bricks at 50 give 49.25. The same value
        // is tested against the range and returned.
        const float wallZ = wall->GetTransform().Position().z - WallLead;
        if (wallZ > z && wallZ < z + range && (!nearest || wallZ < nearest->z)) {
            nearest = WallSight{wallZ, wall->RequiredPlateCount()};
        }
    }
    return nearest;
}

bool CourseView::HasFooting(float x, float z) {
    // Floor keeps cells equal on both sides of the middle: x = -0.2 falls in cell -1 and x = 0.2
    // in cell 0, whereas a plain cast would put both in 0.
    const std::pair<int, int> cell{static_cast<int>(std::floor(x * 2.0f)), static_cast<int>(std::floor(z))};
    const double now = runtime_.GetTime().time;
    const auto known = footing_.find(cell);
    if (known != footing_.end() && now - known->second.askedAt < FootingMemorySeconds) {
        return known->second.footing;
    }
    // The ray goes down at the point asked about, not at the middle of the cell, so the first
    // question in a cell answers for all of it until the answer grows old.
    const bool footing = ProbeFooting(x, z);
    footing_[cell] = {footing, now};
    return footing;
}

bool CourseView::ProbeFooting(float x, float z) const {
    const auto footing = static_cast<engine::LayerMask>(
        game::LayerMaskNo::GROUND | game::LayerMaskNo::BALANCE_BEAM | game::LayerMaskNo::BONUS_PANEL);
    // Trigger volumes are ignored, so a solid collider on one of the three layers is needed for
    // footing.
    return runtime_.Physics()
        .Raycast({x, ProbeHeight, z}, -engine::axis::Up, ProbeHeight + ProbeDepth, footing,
                 engine::QueryTriggers::Ignore)
        .has_value();
}

std::optional<float> CourseView::FinishZ() {
    // Called for its survey, which fills finishZ_; the character itself is not needed.
    Character();
    return finishZ_;
}

std::string CourseView::DistanceToFinishText() {
    const game::CharacterCore* character = Character();
    const std::optional<float> finish = FinishZ();
    if (!character || !finish) {
        return "?";
    }
    return fmt::format("{:.1f}", std::max(0.0f, *finish - character->GetTransform().Position().z));
}

int CourseView::PlateCount() {
    const game::CharacterCore* character = Character();
    const game::Barbell* barbell = character ? character->Barbell() : nullptr;
    // Zero stands for an empty bar as well as for no character or no barbell.
    return barbell ? barbell->GetCurrentPlateCount() : 0;
}

}  // namespace app
