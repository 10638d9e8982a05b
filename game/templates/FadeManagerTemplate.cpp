/*
 * Defines the scene fade object as a template created on first use: a canvas on the root, sorted
 * above other interfaces, and a black full-size panel beneath it. The panel's canvas group is
 * handed to the fade component.
 */
#include "game/templates/FadeManagerTemplate.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/FadeManager.h"
#include "game/frame/LayerNo.h"

namespace game {
namespace {

// Above the windows and the advert overlay of the game.
constexpr int LoadingSortOrder = 1000;

}  // namespace

const engine::ObjectTemplate& FadeManagerTemplate() {
    static const engine::ObjectTemplate fadeManager("FadeManager", [](engine::SceneObject& root) {
        root.SetLayer(LayerNo::UI);
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>().SetSortOrder(LoadingSortOrder);

        engine::SceneObject& background = root.CreateChild("LoadingBackground");
        background.SetLayer(LayerNo::UI);
        auto& rect = background.AddComponent<engine::RectTransform>();
        // Stretched to all corners with no margin, so the panel covers any screen shape.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        background.AddComponent<engine::Image>().SetColor(engine::Color::Black());
        auto& group = background.AddComponent<engine::CanvasGroup>();

        // Added last because it needs the address of the panel's group.
        root.AddComponent<FadeManager>(&group);
    });
    return fadeManager;
}

}  // namespace game
