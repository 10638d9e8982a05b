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
#include "game/frame/LevelProgress.h"
#include "game/ui/menus/IGameWindow.h"
#include "game/ui/play/ConfettiRain.h"
#include "game/ui/play/widgets/RoundedButton.h"

namespace game {

class TemplateResultWindowHandler : public engine::Behaviour,
                                    public IGameWindow,
                                    public IEventSubscribable<GameEventType> {
public:
    // Every part is optional: a bare window skips what a part would show.
    struct Fields {
        engine::Ref<engine::RectTransform> headerImageRect;
        engine::Ref<engine::TextLabel> clearLevelText;
        // The title; it needs a canvas group on its object.
        engine::Ref<engine::Graphic> titleImage;
        // Needs a canvas group on its object.
        engine::Ref<RoundedButton> nextLevelButton;
        std::vector<engine::Ref<ConfettiRain>> confettiEffects;
    };

    explicit TemplateResultWindowHandler(Fields fields);

    void WindowWillAppear() override;
    void WindowDidAppear() override {}
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override {}

    void OnClickNextLevelButton();
    void OnTriggerEvent(GameEventType eventType) override;

    int32_t TotalRewardCoin() const { return _progress.PickedCoinCount(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LevelClear();
    engine::Routine Appear();

    Fields _fields;
    engine::Ref<engine::CanvasGroup> _titleImageCanvasGroup;
    engine::Ref<engine::CanvasGroup> _nextLevelButtonCanvasGroup;
    LevelProgress _progress;
};

}  // namespace game
