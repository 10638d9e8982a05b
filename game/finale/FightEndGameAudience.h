// A spectator at the stand of the end run. It wears one of its looks, picked at random, stands
// frozen in its first pose until the character passes the finish line, and then cheers.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class FightEndGameAudience : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    enum class FightEndGameAudienceAnimation : int32_t { Cheering = 0 };

    // The animator's trigger that starts the cheer.
    static constexpr std::string_view CheeringTrigger = "Cheering";
    static constexpr float FreezeDelay = 0.5f;

    // models: one child per look.
    explicit FightEndGameAudience(engine::Ref<engine::Transform> models) : _models(std::move(models)) {}

    void SetAnimation(FightEndGameAudienceAnimation animation);

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _models;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
