// The small button that opens the debug menu. The window manager shows it only once run-time
// debugging is on; a press puts the cross-promotion tile away, which would cover the menu, and
// opens the menu.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"

namespace game {

class DebugButtonWindowHandler : public engine::Behaviour {
public:
    struct Fields {
        engine::Ref<engine::Button> debugMenuButton;
    };

    explicit DebugButtonWindowHandler(Fields fields);

    void OnClickDebugMenuButton();

protected:
    void Awake() override;

private:
    Fields _fields;
};

}  // namespace game
