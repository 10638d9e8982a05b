#include "game/ui/play/PraiseTextTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/LayerNo.h"
#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/ui/play/PraiseText.h"

namespace game {

const engine::ObjectTemplate& PraiseTextTemplate() {
    static const engine::ObjectTemplate praise("PraiseText", [](engine::SceneObject& root) {
        root.SetLayer(LayerNo::UI);
        auto& rect = root.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.5f, 0.78f}, {0.5f, 0.78f});
        rect.SetSizeDelta({1000.0f, 220.0f});
        engine::TextLabel& text = kit::AddFillLabel(
            root, "Text", "", {.fontSize = 130.0f, .color = engine::Color::FromBytes(255, 226, 70)});
        text.SetOutlineWidth(14.0f);
        root.AddComponent<PraiseText>(&rect, &text);
    });
    return praise;
}

}  // namespace game
