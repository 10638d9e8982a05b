// A square button that can be shown and hidden through the canvas group on its object.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"

namespace game {

class SquaredButton : public engine::Behaviour {
public:
    SquaredButton(bool useTapAnimation, engine::Button* button);

    void SetVisible(bool isVisible);
    // Square buttons carry no badge; kept so that every window can call it alike.
    void SetBadgeVisible(bool isVisible);

    engine::Button* GetButton() const { return _button.Get(); }

private:
    bool _useTapAnimation;
    engine::Ref<engine::Button> _button;
};

}  // namespace game
