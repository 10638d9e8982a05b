// The call-to-action button the windows share: a rounded button with a glossy top, a bold caption
// and, when asked for, a slanted shine that sweeps across it, clipped to the button.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/kit/InterfaceKit.h"
#include "game/ui/play/widgets/RoundedButton.h"

namespace game {

// The button object `name` under `parent` with a canvas group, the button, its caption "Label" and
// the RoundedButton behaviour; the shine is built in either case and hidden when not used.
RoundedButton& AddRoundedButton(engine::SceneObject& parent, const std::string& name, const kit::Place& place,
                                const engine::Color& color, std::string text, float fontSize, bool useTwinkle,
                                bool useScale);

// The caption of a button made by AddRoundedButton.
engine::TextLabel* RoundedButtonLabel(const RoundedButton& button);

}  // namespace game
