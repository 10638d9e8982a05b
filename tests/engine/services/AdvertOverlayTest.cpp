#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/AdvertOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "tests/engine/services/OverlayFixture.h"

namespace engine {
namespace {

// The overlay over a game screen whose only element is a button covering the whole screen, with
// the overlay's terms in a small table.
class AdvertOverlayTest : public testing::OverlayFixture {
protected:
    AdvertOverlayTest() : OverlayFixture("Ads/RewardIn,Reward in {0}\nAds/ClosesIn,Closes in {0}\n") {}

    SceneObject& Part(std::string_view name) {
        SceneObject* found = FindInTree(overlay.GetSceneObject(), name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    std::string Countdown() { return Part("Countdown").GetComponentInChildren<TextLabel>()->Text(); }
    static constexpr AdvertOverlay::Placement OverGame{.sortOrder = 10, .layer = 5};
    AdvertOverlay& overlay =
        AdvertOverlay::Create(runtime, services.Adverts(), &services.CrossPromotion(), OverGame);
};

TEST_F(AdvertOverlayTest, RewardedVideoCoversTheGameWithItsCountdownUntilWatched) {
    const Vec2 middle{540.0f, 960.0f};
    Tap(middle);
    ASSERT_EQ(gameTaps, 1) << "nothing of the overlay shows without an advert";
    EXPECT_FALSE(Part("Advert").ActiveSelf());

    LoadRewardedVideo();
    std::optional<bool> watched;
    services.Adverts().ShowRewardedVideo([&](bool result) { watched = result; });
    runtime.Step();
    EXPECT_TRUE(Part("Advert").ActiveInHierarchy());
    EXPECT_EQ(Countdown(), "Reward in 2");
    EXPECT_TRUE(Part("ForfeitHint").ActiveSelf());

    Tap(middle);
    EXPECT_EQ(gameTaps, 1) << "the advert takes every touch";

    runtime.RunFor(1.1);
    EXPECT_EQ(Countdown(), "Reward in 1");
    EXPECT_GT(Part("ProgressTrack").GetComponentInChildren<Image>()->FillAmount(), 0.5f);

    ASSERT_TRUE(runtime.RunUntil([&] { return watched.has_value(); }, 2.0));
    EXPECT_TRUE(*watched);
    EXPECT_FALSE(Part("Advert").ActiveSelf());
    Tap(middle);
    EXPECT_EQ(gameTaps, 2);
}

TEST_F(AdvertOverlayTest, CloseButtonEndsTheAdvertEarlyAsNotWatched) {
    bool interstitialClosed = false;
    services.Adverts().ShowInterstitial([&] { interstitialClosed = true; });
    runtime.Step();
    EXPECT_EQ(Countdown(), "Closes in 1");
    EXPECT_FALSE(Part("ForfeitHint").ActiveSelf()) << "an interstitial has no reward to lose";
    Tap(ScreenCentreOf(Part("AdvertCloseButton")));
    runtime.Step();
    EXPECT_TRUE(interstitialClosed);
    EXPECT_FALSE(Part("Advert").ActiveSelf());

    LoadRewardedVideo();
    std::optional<bool> watched;
    services.Adverts().ShowRewardedVideo([&](bool result) { watched = result; });
    runtime.Step();
    Tap(ScreenCentreOf(Part("AdvertCloseButton")));
    runtime.Step();
    EXPECT_EQ(watched, false);
    EXPECT_FALSE(services.Adverts().Showing());
    EXPECT_FALSE(Part("Advert").ActiveSelf());
    EXPECT_EQ(gameTaps, 0);
}

TEST_F(AdvertOverlayTest, BannerStripAndTileFollowTheServices) {
    SceneObject& banner = Part("BannerStrip");
    SceneObject& tile = Part("CrossPromotionTile");
    EXPECT_FALSE(banner.ActiveSelf());
    EXPECT_FALSE(tile.ActiveSelf());

    services.Adverts().ShowBanner(nullptr);
    services.CrossPromotion().Show();
    runtime.Step();
    runtime.Step();
    ASSERT_TRUE(services.Adverts().IsBannerShown());
    EXPECT_TRUE(banner.ActiveSelf());
    EXPECT_TRUE(tile.ActiveSelf());
    // A strip along the whole bottom edge, 150 units high on the reference screen.
    const auto corners = banner.GetComponent<RectTransform>()->WorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, 0.0f);
    EXPECT_FLOAT_EQ(corners[0].y, 0.0f);
    EXPECT_FLOAT_EQ(corners[2].x, 1080.0f);
    EXPECT_FLOAT_EQ(corners[2].y, AdvertOverlay::BannerHeight);
    // Neither gets in the way of the finger that steers.
    Tap(ScreenCentreOf(banner));
    Tap(ScreenCentreOf(tile));
    EXPECT_EQ(gameTaps, 2);

    services.Adverts().HideBanner();
    services.CrossPromotion().Hide();
    runtime.Step();
    EXPECT_FALSE(banner.ActiveSelf());
    EXPECT_FALSE(tile.ActiveSelf());
}

// The overlay knows none of its caller's layers: every part, shown now or later, is on the one
// it was given, and its canvas stands at the given order.
TEST_F(AdvertOverlayTest, StandsWhereItsCallerPlacesIt) {
    EXPECT_EQ(overlay.GetSceneObject().GetComponent<Canvas>()->SortOrder(), OverGame.sortOrder);
    std::vector<SceneObject*> pending{&overlay.GetSceneObject()};
    int parts = 0;
    while (!pending.empty()) {
        SceneObject* part = pending.back();
        pending.pop_back();
        ++parts;
        EXPECT_EQ(part->Layer(), OverGame.layer) << part->Name();
        for (Transform* child : part->GetTransform().Children()) {
            pending.push_back(&child->GetSceneObject());
        }
    }
    EXPECT_GT(parts, 10);
}

TEST_F(AdvertOverlayTest, LivesOnThroughSceneLoads) {
    runtime.Scenes().UnloadSceneAsync(scene);
    runtime.Step();
    runtime.Step();
    ASSERT_TRUE(overlay.GetSceneObject().ActiveInHierarchy());
    services.Adverts().ShowInterstitial(nullptr);
    runtime.Step();
    EXPECT_TRUE(Part("Advert").ActiveSelf());
}

}  // namespace
}  // namespace engine
