// A spectator at the stand of the end run. It wears one of its looks, picked at random, stands
// frozen in its first pose until the character passes the finish line, and then cheers.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/character/HumanoidFigure.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class FightEndGameAudience : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    enum class FightEndGameAudienceAnimation : int32_t { Cheering = 0 };

    // The animator's trigger that starts the cheer.
    static constexpr std::string_view CheeringTrigger = "Cheering";
    static constexpr float FreezeDelay = 0.5f;

    // models: where the look it wears is built; looks: the looks to pick from, which outlive it.
    FightEndGameAudience(engine::Ref<engine::Transform> models, std::span<const HumanoidLook> looks)
        : _models(std::move(models)), _looks(looks) {}

    void SetAnimation(FightEndGameAudienceAnimation animation);

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> _models;
    std::span<const HumanoidLook> _looks;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
