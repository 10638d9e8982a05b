// The ad-creative mode's window after a death: a header drops in, the title bounces into view and
// a retry button fades in. No adverts and no revive.
#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/menus/IGameWindow.h"

namespace game {

class TemplateFailedWindowHandler : public engine::Behaviour, public IGameWindow {
public:
    // Every part is optional: a bare window skips what a part would do.
    struct Fields {
        engine::Ref<engine::RectTransform> headerImageRect;
        engine::Ref<engine::Graphic> titleImage;
        engine::Ref<engine::CanvasGroup> retryButtonCanvasGroup;
        engine::Ref<engine::Button> retryButton;
    };

    explicit TemplateFailedWindowHandler(Fields fields);

    void WindowWillAppear() override;
    void WindowDidAppear() override {}
    void WindowWillDisappear() override {}
    void WindowDidDisappear() override {}

    void OnClickRetryButton();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Appear();

    Fields _fields;
};

}  // namespace game
