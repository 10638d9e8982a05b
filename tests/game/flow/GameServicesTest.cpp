// The game flow keeps the publisher services in step: banner, rewarded-video notices, consent and
// the cross-promotion display. Switching run-time debugging on lasts for the rest of the process,
// so that case comes last and no other test here looks at the banner.
#include <gtest/gtest.h>

#include "game/frame/AdsEventType.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameManager.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SystemEventType.h"
#include "tests/game/flow/TestGame.h"

namespace game {
namespace {

class AdsEventCounter : public IEventSubscribable<AdsEventType> {
public:
    AdsEventCounter() { InGameEvents::Subscribe(this); }
    ~AdsEventCounter() { InGameEvents::Dispose(this); }
    AdsEventCounter(const AdsEventCounter&) = delete;
    AdsEventCounter& operator=(const AdsEventCounter&) = delete;

    void OnTriggerEvent(AdsEventType eventType) override { ++counts[static_cast<int>(eventType)]; }

    int counts[3] = {};
};

TEST(GameServicesTest, TheFlowShowsTheBannerAndConsentPassesOnRewardedNoticesAndHidesThePromotion) {
    testing::TestGame game;
    game.UseLevelCount(2);
    AdsEventCounter ads;
    GameHostOptions options;
    options.services.privacyRegion = engine::PrivacyRegion::Eea;
    engine::Services& services = game.Start(options).Services();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    game.Host().RunFor(3.0);

    EXPECT_TRUE(services.Adverts().IsBannerShown());
    EXPECT_EQ(ads.counts[static_cast<int>(AdsEventType::BannerAdsDisplayed)], 1);
    EXPECT_TRUE(services.Adverts().IsRewardedVideoAvailable());
    EXPECT_EQ(ads.counts[static_cast<int>(AdsEventType::RewardedAdAvailable)], 1);
    EXPECT_TRUE(services.Consent().IsConsentBannerShown());

    // Taking the video for a show is a notice too, this time that none is there.
    services.Adverts().ShowRewardedVideo([](bool) {});
    game.Host().RunFor(0.1);
    EXPECT_EQ(ads.counts[static_cast<int>(AdsEventType::RewardedAdUnavailable)], 1);

    services.CrossPromotion().Show();
    InGameEvents::Trigger(GameEventType::LevelStart);
    EXPECT_FALSE(services.CrossPromotion().IsShown());
}

// Every level load tells the advert service which level the player is on, a level half played
// before the app closed too, so that no interstitial shows before the third.
TEST(GameServicesTest, InterstitialsWaitForThePlayersThirdLevel) {
    const struct {
        const char* save;
        bool shows;
    } cases[] = {{R"({"ClearCount": 1, "NextLevelIndex": 1})", false},
                 {R"({"ClearCount": 2, "NextLevelIndex": 2})", true},
                 {R"({"ClearCount": 2, "NextLevelIndex": 2, "CurrentLevelName": "Level2"})", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save);
        testing::TestGame game;
        game.UseLevelCount(3);
        testing::WriteText(game.Data() / "SaveData.json", c.save);
        GameHostOptions options;
        options.services.adverts = engine::AdvertPolicy::Interactive;
        engine::Services& services = game.Start(options).Services();
        ASSERT_TRUE(game.RunUntilStageLoaded());
        services.Adverts().ShowInterstitial([] {});
        EXPECT_EQ(services.Adverts().Showing().has_value(), c.shows);
    }
}

TEST(GameServicesTest, RuntimeDebuggingHidesTheBannerNowAndWhenMainStartsAgain) {
    testing::TestGame game;
    game.UseLevelCount(2);
    engine::Services& services = game.Start().Services();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    game.Host().RunFor(0.5);
    ASSERT_TRUE(services.Adverts().IsBannerShown());

    InGameEvents::Trigger(SystemEventType::RuntimeDebugEnabled);
    EXPECT_TRUE(GameManager::IsRuntimeDebugEnabled());
    EXPECT_FALSE(services.Adverts().IsBannerShown());

    services.CrossPromotion().Show();
    GameManager::ReloadMainScene();
    ASSERT_TRUE(game.RunUntilStageLoaded());
    game.Host().RunFor(0.5);
    EXPECT_FALSE(services.Adverts().IsBannerShown());
    EXPECT_FALSE(services.CrossPromotion().IsShown());
    EXPECT_TRUE(GameManager::IsRuntimeDebugEnabled());
}

}  // namespace
}  // namespace game
