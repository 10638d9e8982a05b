// The parts that the skin reward and skin progress windows present a won skin with: the preview
// picture over a radiating glow, and the pair of answers "use" and "not use".
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/kit/InterfaceKit.h"

namespace game {

struct SkinPreviewParts {
    // "Radial_Glow", behind the picture.
    engine::Image* glow = nullptr;
    // Shows the preview stage's render texture once a window hands it one.
    engine::RawImage* picture = nullptr;
};
// The picture is square, `size` on a side, at `place`'s position; the glow reaches beyond it.
SkinPreviewParts AddSkinPreview(engine::SceneObject& parent, const kit::Place& place);

struct SkinAnswerParts {
    engine::SceneObject* root = nullptr;
    engine::Button* use = nullptr;
    engine::Button* notUse = nullptr;
};
// The two buttons, "use" above "not use", centred `centreFromBottom` above the parent's bottom edge.
SkinAnswerParts AddSkinAnswers(engine::SceneObject& parent, float centreFromBottom);

}  // namespace game
