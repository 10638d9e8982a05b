// Drives the character's animator from the movement mode that runs and from game events: every
// frame the active mode picks the whole-body state (running, balancing, gliding, dashing, falling),
// and the events of the wall, the barbell, the fight and the finale set the states the modes do not
// cover (dive, throw, uppercut, victory, walking, squat). Three independent layers: the whole body,
// the arms (carrying the bar) and the upper body (throw, uppercut, catch).
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/scene/Behaviour.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class CharacterCore;

class CharacterAnimation : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    enum class CharAnimation {
        Idle = 0,
        Running = 1,
        Falling = 2,
        BalanceRunning = 3,
        RailGliding = 4,
        Dashing = 5,
        DiveToWall = 6,
        Walking = 7,
        Squat = 8,
        BonusDashing = 9,
        Victory = 10
    };
    enum class CharArmsAnimation { None = 0, Carrying = 1 };
    enum class CharUpperBodyAnimation { None = 0, Uppercut = 1, Throw = 2, CatchBarbell = 3 };

    // How long after the catch the arms take the bar over from the catching pose.
    static constexpr float CarryAfterCatchDelay = 0.4f;

    // Nothing happens without an animator.
    void SetAnimation(CharAnimation value);
    void SetAnimation(CharArmsAnimation value);
    void SetAnimation(CharUpperBodyAnimation value);

    // Taken once, at first activation; null before.
    engine::Animator* Animator() const { return _animator.Get(); }

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<CharacterCore> _charCore;
};

}  // namespace game
