#include "game/ui/play/StackPointTextTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/LayerNo.h"
#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"

namespace game {

const engine::ObjectTemplate& StackPointTextTemplate() {
    static const engine::ObjectTemplate label("StackPointText", [](engine::SceneObject& root) {
        root.SetLayer(LayerNo::UI);
        // Big enough to read at a glance on the smallest window, over the plates it counts.
        root.AddComponent<engine::RectTransform>().SetSizeDelta({360.0f, 170.0f});
        kit::AddFillLabel(root, "Text", "+0", {.fontSize = 128.0f, .color = style::Green});
    });
    return label;
}

}  // namespace game
