// The ad-creative mode's window after a cleared level: a header drops in, the title pops up with
// confetti and a next-level button fades in. No adverts, no multiplier, no gift bar; the level's
// coins are paid as they were collected.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/frame/IEventSubscribable.h"
#include "game/ui/menus/IGameWindow.h"
#include "game/ui/play/ConfettiRain.h"
#include "game/ui/play/widgets/RoundedButton.h"

namespace game {

class TemplateResultWindowHandler : public engine::Behaviour,
                                    public IGameWindow,
                                    public IEventSubscribable<GameEventType> {
public:
    struct Parts {
        engine::RectTransform* headerImageRect = nullptr;
        engine::TextLabel* clearLevelText = nullptr;
        // The title; it needs a canvas group on its object.
        engine::Graphic* titleImage = nullptr;
        // Needs a canvas group on its object.
        RoundedButton* nextLevelButton = nullptr;
        std::vector<ConfettiRain*> confettiEffects;
    };

    explicit TemplateResultWindowHandler(Parts parts);

    void WindowWillAppear() override;
    void WindowDidAppear() override {}
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override {}

    void OnClickNextLevelButton();
    void OnTriggerEvent(GameEventType eventType) override;

    int32_t TotalRewardCoin() const { return _totalRewardCoin; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LevelClear();
    engine::Routine Appear();

    engine::Ref<engine::RectTransform> _headerImageRect;
    engine::Ref<engine::TextLabel> _clearLevelText;
    engine::Ref<engine::Graphic> _titleImage;
    engine::Ref<RoundedButton> _nextLevelButton;
    engine::Ref<engine::CanvasGroup> _titleImageCanvasGroup;
    engine::Ref<engine::CanvasGroup> _nextLevelButtonCanvasGroup;
    std::vector<engine::Ref<ConfettiRain>> _confettiEffects;
    int32_t _totalRewardCoin = 0;
};

}  // namespace game
