// The services' runtime with a game screen under an overlay: one button covering the whole screen
// that counts the taps reaching the game, and the overlay's terms in a small table.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/platform/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/engine/services/ServicesFixture.h"

namespace engine::testing {

class OverlayFixture : public ServicesFixture {
protected:
    // `terms` is the table's body: "Key,English" lines without the heading.
    explicit OverlayFixture(const std::string& terms) {
        Canvas::SetScreenSize({1080.0f, 1920.0f});
        WriteText(folder.Path() / "terms.csv", "Key,English\n" + terms);
        Localization::SetCurrent(Localization::Load(folder.Path() / "terms.csv"));
        SceneObject& canvas = scene.CreateObject("GameCanvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        SceneObject& gameButton = canvas.CreateChild("GameButton");
        gameButton.AddComponent<RectTransform>().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        auto& button = gameButton.AddComponent<Button>();
        button.SetTargetGraphic(&gameButton.AddComponent<Image>());
        button.AddClickListener([this] { ++gameTaps; });
        runtime.Step();
    }
    ~OverlayFixture() override { Localization::SetCurrent({}); }

    static SceneObject* FindInTree(SceneObject& root, std::string_view name) {
        if (root.Name() == name) {
            return &root;
        }
        for (Transform* child : root.GetTransform().Children()) {
            if (SceneObject* found = FindInTree(child->GetSceneObject(), name)) {
                return found;
            }
        }
        return nullptr;
    }
    static Vec2 ScreenCentreOf(SceneObject& object) {
        const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
        return (Vec2{corners[0]} + Vec2{corners[2]}) * 0.5f;
    }
    // A press and its release at one point, applied at once.
    void Tap(const Vec2& at) {
        events.PointerDown(0, at);
        events.PointerUp(0, at);
    }

    Scene& scene = runtime.Scenes().CreateScene("Game");
    EventSystem& events = scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    int gameTaps = 0;
};

}  // namespace engine::testing
