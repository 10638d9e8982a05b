#include "game/ui/play/CoinCorrectImageTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/LayerNo.h"
#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"

namespace game {
namespace {

constexpr float CoinSize = 76.0f;

}  // namespace

const engine::ObjectTemplate& CoinCorrectImageTemplate() {
    static const engine::ObjectTemplate coin("CoinCorrectImage", [](engine::SceneObject& root) {
        root.SetLayer(LayerNo::UI);
        root.AddComponent<engine::RectTransform>().SetSizeDelta(engine::Vec2{CoinSize});
        auto& ring = root.AddComponent<engine::Image>();
        ring.SetColor(style::GoldDark);
        ring.SetCornerRadius(CoinSize * 0.5f);
        ring.SetRaycastTarget(false);
        engine::Image& face =
            kit::AddDisc(root, "Face", {0.5f, 0.5f}, {0.0f, 0.0f}, CoinSize * 0.72f, style::Gold);
        kit::AddLabel(face.GetSceneObject(), "Mark", {.size = engine::Vec2{CoinSize * 0.72f}}, "$",
                      {.fontSize = CoinSize * 0.38f, .color = style::GoldDark, .outline = false});
    });
    return coin;
}

}  // namespace game
