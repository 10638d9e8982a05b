#include "game/course/EnterDoorTextTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/course/EnterDoorText.h"
#include "game/frame/LayerNo.h"

namespace game {

const engine::ObjectTemplate& EnterDoorTextTemplate() {
    static const engine::ObjectTemplate banner("EnterDoorText", [](engine::SceneObject& root) {
        root.SetLayer(LayerNo::UI);
        auto& rect = root.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.5f, 0.68f}, {0.5f, 0.68f});
        rect.SetSizeDelta({1000.0f, 240.0f});

        engine::SceneObject& textObject = root.CreateChild("Text");
        textObject.SetLayer(LayerNo::UI);
        auto& textRect = textObject.AddComponent<engine::RectTransform>();
        textRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        textRect.SetSizeDelta({0.0f, 0.0f});
        auto& text = textObject.AddComponent<engine::TextLabel>();
        text.SetFontSize(140.0f);
        text.SetBold(true);
        text.SetOutlineColor(engine::Color::FromBytes(30, 28, 40));
        text.SetOutlineWidth(12.0f);
        // A banner over the play screen must not swallow the finger that steers.
        text.SetRaycastTarget(false);

        root.AddComponent<EnterDoorText>(&rect, &text, engine::Color::FromBytes(110, 235, 120),
                                         engine::Color::FromBytes(255, 85, 75));
    });
    return banner;
}

}  // namespace game
