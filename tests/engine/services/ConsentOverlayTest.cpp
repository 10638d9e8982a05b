// The local consent settings on screen: up exactly while the service has them open, over the game,
// and the place where the player changes the stored answer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/ConsentOverlay.h"
#include "engine/services/LocalConsentService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "tests/engine/services/ServicesFixture.h"

namespace engine {
namespace {

SceneObject* FindInTree(SceneObject& root, std::string_view name) {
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

// The overlay over a game screen whose only element is a button covering the whole screen.
class ConsentOverlayTest : public testing::ServicesFixture {
protected:
    ConsentOverlayTest() {
        Canvas::SetScreenSize({1080.0f, 1920.0f});
        testing::WriteText(folder.Path() / "terms.csv",
                           "Key,English\nConsent/Accepted,accepted\nConsent/Declined,declined\n"
                           "Consent/Unanswered,unanswered\n");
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
    ~ConsentOverlayTest() override { Localization::SetCurrent({}); }

    SceneObject& Part(std::string_view name) {
        SceneObject* found = FindInTree(overlay.GetSceneObject(), name);
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : overlay.GetSceneObject();
    }
    void Tap(std::string_view name) {
        const auto corners = Part(name).GetComponent<RectTransform>()->WorldCorners();
        TapAt((Vec2{corners[0]} + Vec2{corners[2]}) * 0.5f);
    }
    void TapAt(const Vec2& at) {
        events.PointerDown(0, at);
        events.PointerUp(0, at);
        runtime.Step();
    }
    void Open() {
        services.Consent().OpenConsentSettings();
        runtime.Step();
    }
    bool Shown() { return Part("ConsentSettings").ActiveInHierarchy(); }
    std::string Answer() { return Part("Answer").GetComponent<TextLabel>()->Text(); }
    // The answer a later start of the game reads back.
    std::optional<bool> StoredAnswer() {
        CallbackQueue callbacks;
        return LocalConsentService(callbacks, PrivacyRegion::Eea, folder.Path()).ConsentGiven();
    }

    Scene& scene = runtime.Scenes().CreateScene("Game");
    EventSystem& events = scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    ConsentOverlay& overlay =
        ConsentOverlay::Create(runtime, services.Consent(), {.sortOrder = 10, .layer = 5});
    int gameTaps = 0;
};

TEST_F(ConsentOverlayTest, TheSettingsShowOnlyWhileOpenAndTakeEveryTouch) {
    const Vec2 middle{540.0f, 960.0f};
    EXPECT_FALSE(Shown());
    TapAt(middle);
    EXPECT_EQ(gameTaps, 1);

    Open();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Answer(), "unanswered");
    TapAt(middle);
    EXPECT_EQ(gameTaps, 1) << "the game behind gets no finger";

    // Closing leaves the answer as it was.
    Tap("ConsentCloseButton");
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(services.Consent().ConsentGiven().has_value());
}

TEST_F(ConsentOverlayTest, ThePlayerChangesTheStoredAnswerEitherWay) {
    Open();
    Tap("DeclineButton");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(StoredAnswer(), false);

    Open();
    EXPECT_EQ(Answer(), "declined");
    Tap("AcceptButton");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(StoredAnswer(), true);

    Open();
    EXPECT_EQ(Answer(), "accepted");
}

}  // namespace
}  // namespace engine
