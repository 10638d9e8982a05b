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
        root.AddComponent<engine::RectTransform>().SetSizeDelta({320.0f, 130.0f});
        kit::AddFillLabel(root, "Text", "+0", {.fontSize = 96.0f, .color = style::Green});
    });
    return label;
}

}  // namespace game
