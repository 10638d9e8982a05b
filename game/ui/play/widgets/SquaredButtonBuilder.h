// The square icon button the windows share: a rounded square with a glyph on it, carrying the
// SquaredButton behaviour.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "game/kit/InterfaceKit.h"
#include "game/ui/play/widgets/SquaredButton.h"

namespace game {

// The button object `name` under `parent` at `place`, with a canvas group, the button,
// the glyph as its "Label" and the SquaredButton behaviour with its tap squash.
SquaredButton& AddSquaredButton(engine::SceneObject& parent, const std::string& name, const kit::Place& place,
                                const engine::Color& color, std::string glyph, float glyphSize);

}  // namespace game
