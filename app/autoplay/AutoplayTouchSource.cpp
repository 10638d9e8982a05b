#include "app/autoplay/AutoplayTouchSource.h"

#include <algorithm>
#include <cmath>

#include "game/character/CharacterTuning.h"
#include "game/frame/LevelManager.h"

namespace app {
namespace {

// Where the finger goes down, as a share of the screen: the lower middle, where a thumb rests and
// no interface sits.
constexpr engine::Vec2 GripPoint{0.5f, 0.35f};
// Past these shares of the width the finger lifts and grips again at the middle.
constexpr float EdgeMargin = 0.08f;
// A start press that has not started the run by then landed on something else: lift and retry.
constexpr int StartPressFrames = 10;
// Half the way to the target each frame: the character follows the finger a frame late, so a
// full step would overshoot.
constexpr float SteeringGain = 0.5f;
constexpr float FrameSeconds = 1.0f / 60.0f;

}  // namespace

AutoplayTouchSource::AutoplayTouchSource(engine::Runtime& runtime, uint64_t seed)
    : engine::TouchSource(engine::PlatformKind::Android),
      finger_(engine::PlatformKind::Android),
      view_(runtime),
      pilot_(view_, seed),
      // A player takes a moment to look at the screen before touching it; each seed its own.
      framesToWait_(20 + static_cast<int>(seed % 30)) {}

void AutoplayTouchSource::Sample(engine::InputState& state) {
    finger_.SetScreenSize(ScreenSize());
    Decide();
    finger_.Sample(state);
}

void AutoplayTouchSource::Press(const engine::Vec2& at) {
    finger_.Press(at);
    pressedAt_ = at;
}

void AutoplayTouchSource::Release() {
    finger_.Release();
    pressedAt_.reset();
}

void AutoplayTouchSource::Decide() {
    const game::CharacterCore* character = view_.Character();
    if (!character || !game::LevelManager::PlayerSpawned() || ScreenSize().x <= 0.0f) {
        return;
    }
    if (character->IsDead() || character->IsReachedGoal()) {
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
            framesPressedBeforeStart_ = 0;
            Press(GripPoint * ScreenSize());
        }
        return;
    }
    if (!pressedAt_) {
        Press(GripPoint * ScreenSize());
        return;
    }
    Steer(*character);
}

void AutoplayTouchSource::Steer(const game::CharacterCore& character) {
    const game::CharacterSetting* setting = game::CharacterTuning();
    if (!setting) {
        return;
    }
    const engine::Vec3 position = character.GetTransform().Position();
    const float target = pilot_.TargetX(position, setting->MoveThrustOnGround());
    const float metresPerWidth = character.IsFalling() ? setting->HMoveSpeedOnFalling() : setting->HMoveSpeedOnGround();
    const float step = std::clamp((target - position.x) * SteeringGain, -AutoplayPilot::SteeringSpeed * FrameSeconds,
                                  AutoplayPilot::SteeringSpeed * FrameSeconds);
    const float width = ScreenSize().x;
    const float pixels = metresPerWidth > 0.0f ? step / metresPerWidth * width : 0.0f;
    if (std::abs(pixels) < 0.5f) {
        return;
    }
    const engine::Vec2 to{pressedAt_->x + pixels, pressedAt_->y};
    if (to.x < width * EdgeMargin || to.x > width * (1.0f - EdgeMargin)) {
        Release();
        return;
    }
    finger_.MoveTo(to);
    pressedAt_ = to;
}

}  // namespace app
