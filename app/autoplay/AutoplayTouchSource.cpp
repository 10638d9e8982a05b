#include "app/autoplay/AutoplayTouchSource.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/ThreadCpuTime.h"
#include "engine/scene/SceneObject.h"
#include "game/character/CharacterMoveGround.h"
#include "game/character/CharacterMuscleModifier.h"
#include "game/character/CharacterTuning.h"
#include "game/character/SteeringDrag.h"
#include "game/course/Barbell.h"
#include "game/finale/CharacterMoveFightEnemiesEnd.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/LevelManager.h"
#include "game/frame/TransformExtensions.h"

namespace app {
namespace {

// Where the finger goes down, as a share of the screen: the lower middle, where a thumb rests and
// no interface sits.
constexpr engine::Vec2 GripPoint{0.5f, 0.35f};
// Past these shares of the width the finger lifts and grips again.
constexpr float EdgeMargin = 0.08f;
// A start press that has not started the run by then landed on something else: lift and retry.
constexpr int StartPressFrames = 10;
// Half the way to the target each frame: the character follows the finger a frame late, so a
// full step would overshoot.
constexpr float SteeringGain = 0.5f;
constexpr float FrameSeconds = 1.0f / 60.0f;
// How far ahead rails and beams are sized up: a second and a half of running, time enough to
// cross the track and settle.
constexpr float LineUpDistance = 14.0f;
// The bar is this close to the rails' start when the finger stops moving for the glide.
constexpr float HoldBeforeRails = 0.5f;
// Before a beam the finger rests from this far on once lined up: a drag made on the ground would
// still count on the beam.
constexpr float SettleDistance = 2.0f;
// Past the beam's start by this much, the feet stand on the beam alone: a drag no longer steers.
constexpr float BeamFooting = 0.2f;
// Lined up with a beam: within this share of its half width of its middle.
constexpr float LinedUpShare = 0.35f;
// Grips that leave room for the drags to come: left of the middle for drags to the right.
constexpr float GripForRightDrags = 0.3f;
constexpr float GripForLeftDrags = 0.7f;
// On a beam, changes of the drag smaller than this share of the width, or than this share of the
// drag held, are not worth a move: every change moves the finger by the whole new drag.
constexpr float BalanceDeadband = 0.003f;
constexpr float BalanceChangeShare = 0.2f;
// Lanes looked at for a way off the rails, metres apart.
constexpr float TrapLaneStep = 0.25f;
// The drag, as a share of the width, that a bot that means to fall holds on a beam: far more than
// any balance needs.
constexpr float ToppleDrag = 0.3f;
// A creep off a beam starts this many degrees short of the fall and leans on at this rate: a tenth
// of a degree a frame, with the fall a second away.
constexpr float CreepStartDegrees = 6.0f;
constexpr float CreepDegreesPerSecond = 6.0f;

float SignedDegrees(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

// How far the body leans, degrees, positive to the left: what the player sees of the models.
float Lean(const game::CharacterCore& character) {
    const engine::Transform* models = character.GetTransform().Find("CharModels");
    return models ? SignedDegrees(models->EulerAngles().z) : 0.0f;
}

// Plates on the bar's left end less those on its right.
int LeftHeavier(const game::CharacterCore& character) {
    const game::Barbell* barbell = character.HasBarbell() ? character.Barbell() : nullptr;
    if (!barbell) {
        return 0;
    }
    const engine::Transform* left = barbell->GetTransform().Find("LeftPlates");
    const engine::Transform* right = barbell->GetTransform().Find("RightPlates");
    return (left ? game::TransformExtensions::GetActiveChildCount(*left) : 0) -
           (right ? game::TransformExtensions::GetActiveChildCount(*right) : 0);
}

// Where along the track the bar is: it is the bar that meets rails.
float BarZ(const game::CharacterCore& character) {
    const game::Barbell* barbell = character.HasBarbell() ? character.Barbell() : nullptr;
    return (barbell ? barbell->GetTransform() : character.GetTransform()).Position().z;
}

float GripFor(float drag) {
    return drag > 0.0f ? GripForRightDrags : drag < 0.0f ? GripForLeftDrags : GripPoint.x;
}

}  // namespace

AutoplayTouchSource::AutoplayTouchSource(engine::Runtime& runtime, uint64_t seed, AutoplayBot bot)
    : engine::TouchSource(engine::PlatformKind::Android),
      runtime_(runtime),
      bot_(bot),
      finger_(engine::PlatformKind::Android),
      view_(runtime),
      pilot_(view_, seed),
      rails_(runtime),
      balancer_(runtime),
      finale_(runtime),
      interface_(runtime),
      windows_(interface_),
      journal_(runtime),
      zigZag_(seed),
      gripShare_(GripPoint.x),
      // A player takes a moment to look at the screen before touching it; each seed its own.
      framesToLookFirst_(20 + static_cast<int>(seed % 30)),
      framesToWait_(framesToLookFirst_) {}

void AutoplayTouchSource::Sample(engine::InputState& state) {
    const std::chrono::nanoseconds start = ThreadCpuTime();
    journal_.Look();
    finger_.SetScreenSize(ScreenSize());
    Decide();
    finger_.Sample(state);
    thinkingTime_ += ThreadCpuTime() - start;
}

void AutoplayTouchSource::Press(const engine::Vec2& at) {
    finger_.Press(at);
    pressedAt_ = at;
    heldDrag_ = 0.0f;
}

void AutoplayTouchSource::Release() {
    finger_.Release();
    pressedAt_.reset();
    heldDrag_ = 0.0f;
}

void AutoplayTouchSource::Regrip(float gripShare) {
    gripShare_ = gripShare;
    Release();
}

void AutoplayTouchSource::SurveyFor(game::CharacterCore& character) {
    if (surveyedFor_ == &character) {
        return;
    }
    surveyedFor_ = &character;
    rails_.Survey();
    balancer_.Survey();
    finale_.Survey(character);
    balancing_ = false;
    grippedForBeam_.reset();
    creepingSince_.reset();
    framesToWait_ = framesToLookFirst_;
    framesPressedBeforeStart_ = 0;
}

void AutoplayTouchSource::Follow(const FingerStep& step) {
    switch (step.kind) {
        case FingerStep::Kind::Press:
            Press(step.at);
            break;
        case FingerStep::Kind::Release:
            // The finger has rested where it went down, on the button.
            Release();
            break;
        case FingerStep::Kind::Rest:
            break;
    }
}

void AutoplayTouchSource::Decide() {
    if (const std::optional<FingerStep> step = windows_.Decide(runtime_.GetTime().time)) {
        if (step->kind == FingerStep::Kind::Press && pressedAt_) {
            Release();
        }
        Follow(*step);
        return;
    }
    game::CharacterCore* character = view_.Character();
    if (!character || !game::LevelManager::PlayerSpawned() || ScreenSize().x <= 0.0f) {
        return;
    }
    SurveyFor(*character);
    finale_.Watch();
    // After the goal the finger steers only while the end run lets it.
    const bool endRunSteers = character->Mode() == game::MovementMode::EndRun;
    if (character->IsDead() || (character->IsReachedGoal() && !endRunSteers)) {
        if (pressedAt_) {
            Release();
        }
        return;
    }
    if (!game::LevelManager::LevelStarted()) {
        if (pressedAt_) {
            if (++framesPressedBeforeStart_ >= StartPressFrames) {
                Release();
                framesToWait_ = StartPressFrames;
            }
        } else if (--framesToWait_ <= 0) {
            // Where the home screen shows no button: a press on one would not start the run.
            if (const std::optional<engine::Vec2> spot = interface_.FreeSpot(GripPoint)) {
                framesPressedBeforeStart_ = 0;
                Press(*spot);
            }
        }
        return;
    }
    if (!pressedAt_) {
        Press(engine::Vec2{gripShare_, GripPoint.y} * ScreenSize());
        gripShare_ = GripPoint.x;
        return;
    }
    if (bot_ == AutoplayBot::Random) {
        ZigZag();
        return;
    }
    Steer(*character);
}

void AutoplayTouchSource::ZigZag() {
    const engine::Vec2 to{zigZag_.ShareAt(runtime_.GetTime().time) * ScreenSize().x, pressedAt_->y};
    finger_.MoveTo(to);
    pressedAt_ = to;
}

void AutoplayTouchSource::Steer(game::CharacterCore& character) {
    const game::CharacterSetting* setting = game::CharacterTuning();
    if (!setting) {
        return;
    }
    if (SteerFinale(character, *setting)) {
        return;
    }
    const engine::Vec3 position = character.GetTransform().Position();
    float target = pilot_.TargetX(position, setting->MoveThrustOnGround());
    const float metresPerWidth =
        character.IsFalling() ? setting->HMoveSpeedOnFalling() : setting->HMoveSpeedOnGround();
    if (seekDeath_ && SteerToDeath(character, *setting, metresPerWidth)) {
        return;
    }

    const std::optional<BeamSpan> beam = balancer_.BeamAhead(position.z, LineUpDistance);
    if (beam && position.z >= beam->startZ + BeamFooting) {
        Balance(character, *setting);
        return;
    }
    balancing_ = false;
    balancer_.Forget();

    const float barZ = BarZ(character);
    const std::vector<RailSpan> rails = rails_.StretchAhead(barZ, LineUpDistance);
    const bool railsFirst = !rails.empty() && (!beam || rails.front().startZ < beam->startZ);
    if (railsFirst) {
        // Gliding: any drag would carry the bar sideways off its rails.
        if (barZ >= rails.front().startZ - HoldBeforeRails) {
            return;
        }
        if (const std::optional<float> lane =
                RailLineUp::SafestLane(rails, game::CharacterMoveGround::TrackHalfWidth, position.x)) {
            target = *lane;
        }
    } else if (beam) {
        target = beam->x;
        const bool linedUp = std::abs(position.x - beam->x) <= beam->halfWidth * LinedUpShare;
        if (linedUp && beam->startZ - position.z <= SettleDistance) {
            // A fresh grip leaves no drag over from the steering and room for the drags the bar's
            // heavier end will ask for.
            if (grippedForBeam_ != beam->startZ) {
                grippedForBeam_ = beam->startZ;
                Regrip(GripFor(static_cast<float>(LeftHeavier(character))));
            }
            return;
        }
    }
    SteerTowards(character, target, metresPerWidth);
}

bool AutoplayTouchSource::SteerFinale(const game::CharacterCore& character,
                                      const game::CharacterSetting& setting) {
    const engine::Vec3 position = character.GetTransform().Position();
    if (character.IsReachedGoal()) {
        const auto* endRun = character.GetComponent<game::CharacterMoveFightEnemiesEnd>();
        const float speed = endRun && endRun->IsReachMaxReward() ? setting.MoveThrustOnFightEndWhenMaxReward()
                                                                 : setting.MoveThrustOnFightEnd();
        // With nothing left to run for, the finger rests.
        if (const std::optional<float> lane = finale_.EndRunLane(position, speed)) {
            SteerTowards(character, *lane, setting.HMoveSpeedOnFightEnd());
        }
        return true;
    }
    // While every blow costs a muscle point, the gauge on the screen says how many more it takes.
    const game::CharacterMuscleModifier* muscles = character.MuscleModifier();
    const bool mayHit = !game::BuildSettings::DecreaseMuscleWhenBlowEnemy() ||
                        (muscles && muscles->MuscleValue() >= FinaleLineUp::SpareMuscle);
    if (character.Mode() == game::MovementMode::Fight) {
        if (const std::optional<float> lane =
                finale_.FightLane(position, setting.MoveThrustOnFightArea(), mayHit)) {
            SteerTowards(character, *lane, setting.HMoveSpeedOnFightArea());
        }
        return true;
    }
    // Lining up for the first enemies on the way in to the fight gate.
    if (!character.IsFalling() && rails_.StretchAhead(BarZ(character), LineUpDistance).empty() &&
        !balancer_.BeamAhead(position.z, LineUpDistance)) {
        if (const std::optional<float> lane = finale_.FightLane(position, setting.MoveThrustOnGround(),
                                                                mayHit, FinaleLineUp::LineUpRange)) {
            SteerTowards(character, *lane, setting.HMoveSpeedOnGround());
            return true;
        }
    }
    return false;
}

void AutoplayTouchSource::SteerTowards(const game::CharacterCore& character, float target,
                                       float metresPerWidth) {
    const float x = character.GetTransform().Position().x;
    const float step = std::clamp((target - x) * SteeringGain, -AutoplayPilot::SteeringSpeed * FrameSeconds,
                                  AutoplayPilot::SteeringSpeed * FrameSeconds);
    const float width = ScreenSize().x;
    // A bought speed upgrade carries the body farther per pixel, so the same step needs less drag.
    const float upgraded = game::UpgradedSteeringSpeed(metresPerWidth);
    const float pixels = upgraded > 0.0f ? step / upgraded * width : 0.0f;
    if (std::abs(pixels) < 0.5f) {
        return;
    }
    const engine::Vec2 to{pressedAt_->x + pixels, pressedAt_->y};
    if (to.x < width * EdgeMargin || to.x > width * (1.0f - EdgeMargin)) {
        Regrip(GripPoint.x);
        return;
    }
    finger_.MoveTo(to);
    pressedAt_ = to;
    heldDrag_ = pixels;
}

bool AutoplayTouchSource::SteerToDeath(const game::CharacterCore& character,
                                       const game::CharacterSetting& setting, float metresPerWidth) {
    const engine::Vec3 position = character.GetTransform().Position();
    const float barZ = BarZ(character);
    const std::vector<RailSpan> rails = rails_.StretchAhead(barZ, LineUpDistance);
    const std::optional<BeamSpan> beam = balancer_.BeamAhead(position.z, LineUpDistance);
    if (beam && position.z >= beam->startZ + BeamFooting) {
        if (creepOffBeams_) {
            Creep(character, setting);
        } else {
            Topple(character);
        }
        return true;
    }
    creepingSince_.reset();
    if (rails.empty()) {
        return false;
    }
    constexpr float HalfWidth = game::CharacterMoveGround::TrackHalfWidth;
    if (barZ >= rails.front().startZ - HoldBeforeRails) {
        // Gliding: a drag to the side pulls one end of the bar off its rail.
        SteerTowards(character, position.x >= 0.0f ? HalfWidth : -HalfWidth, metresPerWidth);
        return true;
    }
    // The lane nearest the character in which the bar would ride on a single rail.
    std::optional<float> trap;
    for (float lane = -HalfWidth; lane <= HalfWidth + 1e-3f; lane += TrapLaneStep) {
        if (RailLineUp::Carry(rails, lane) == RailCarry::Trap &&
            (!trap || std::abs(lane - position.x) < std::abs(*trap - position.x))) {
            trap = lane;
        }
    }
    if (!trap) {
        return false;
    }
    SteerTowards(character, *trap, metresPerWidth);
    return true;
}

void AutoplayTouchSource::Topple(const game::CharacterCore& character) {
    if (balancing_) {
        return;
    }
    const float width = ScreenSize().x;
    const float drag = (LeftHeavier(character) > 0 ? -ToppleDrag : ToppleDrag) * width;
    const engine::Vec2 to{pressedAt_->x + drag, pressedAt_->y};
    if (to.x < width * EdgeMargin || to.x > width * (1.0f - EdgeMargin)) {
        Regrip(GripFor(drag));
        return;
    }
    balancing_ = true;
    finger_.MoveTo(to);
    pressedAt_ = to;
    heldDrag_ = drag;
}

void AutoplayTouchSource::Creep(const game::CharacterCore& character, const game::CharacterSetting& setting) {
    const double now = runtime_.GetTime().time;
    if (!creepingSince_) {
        creepingSince_ = now;
    }
    const float degrees = setting.NonequilibriumAngle() - CreepStartDegrees +
                          CreepDegreesPerSecond * static_cast<float>(now - *creepingSince_);
    Balance(character, setting, LeftHeavier(character) > 0 ? degrees : -degrees);
}

void AutoplayTouchSource::Balance(const game::CharacterCore& character, const game::CharacterSetting& setting,
                                  float aimDegrees) {
    const float width = ScreenSize().x;
    const std::optional<float> share =
        balancer_.Drag(runtime_.GetTime().time, Lean(character), LeftHeavier(character), setting, aimDegrees);
    if (!share) {
        return;
    }
    const float drag = *share * width;
    if (balancing_ && std::abs(drag - heldDrag_) <
                          std::max(BalanceDeadband * width, BalanceChangeShare * std::abs(heldDrag_))) {
        return;
    }
    balancing_ = true;
    const engine::Vec2 to{pressedAt_->x + drag, pressedAt_->y};
    if (to.x < width * EdgeMargin || to.x > width * (1.0f - EdgeMargin)) {
        // Lifting drops the drag for the two frames the grip takes; the lean's damping and the
        // next drag make up for them.
        Regrip(GripFor(drag));
        return;
    }
    finger_.MoveTo(to);
    pressedAt_ = to;
    heldDrag_ = drag;
}

}  // namespace app
