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
#include "tests/engine/services/OverlayFixture.h"

namespace engine {
namespace {

// The overlay over a game screen whose only element is a button covering the whole screen.
class ConsentOverlayTest : public testing::OverlayFixture {
protected:
    ConsentOverlayTest()
        : OverlayFixture(
              "Consent/Accepted,accepted\nConsent/Declined,declined\nConsent/Unanswered,unanswered\n") {}

    SceneObject& Part(std::string_view name) {
        SceneObject* found = FindInTree(overlay.GetSceneObject(), name);
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : overlay.GetSceneObject();
    }
    void Tap(std::string_view name) { TapAt(ScreenCentreOf(Part(name))); }
    void TapAt(const Vec2& at) {
        OverlayFixture::Tap(at);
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

    ConsentOverlay& overlay =
        ConsentOverlay::Create(runtime, services.Consent(), {.sortOrder = 10, .layer = 5});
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
