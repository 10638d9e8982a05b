#include <gtest/gtest.h>

#include "tests/engine/services/ServicesFixture.h"

namespace engine {
namespace {

// The bundle with the shipped pacing of interstitials and the overlay's interactive adverts, so
// that an interstitial that shows can be seen on screen.
class InterstitialPacingTest : public ::testing::Test {
protected:
    InterstitialPacingTest() { runtime.AddSystem(services); }

    static ServicesOptions ShippedPacing(const std::filesystem::path& folder) {
        ServicesOptions options = testing::TestServicesOptions(folder);
        options.interstitials = {};
        return options;
    }

    // Steps frames until `seconds` of real time have passed, whatever the game's clock does.
    void RunRealSeconds(double seconds) {
        for (double passed = 0.0; passed < seconds; passed += runtime.GetTime().unscaledDeltaTime) {
            runtime.Step();
        }
    }

    // Asks for an interstitial, closes it if it shows, and waits for the answer; whether it showed.
    bool AskShows() {
        bool answered = false;
        services.Adverts().ShowInterstitial([&] { answered = true; });
        const bool shows = services.Adverts().Showing().has_value();
        services.Adverts().CloseAdvert();
        runtime.Step();
        EXPECT_TRUE(answered) << "every request is answered, shown or not";
        return shows;
    }

    testing::TempFolder folder;
    Services services{ShippedPacing(folder.Path())};
    Runtime runtime;
};

TEST_F(InterstitialPacingTest, NoneShowsBeforeTheThirdLevelAndRefusalsDoNotDelayTheFirst) {
    EXPECT_FALSE(AskShows()) << "before any level is reported";
    const struct {
        int level;
        bool shows;
    } cases[] = {{1, false}, {2, false}, {3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        services.Adverts().PlayerReachedLevel(c.level);
        EXPECT_EQ(AskShows(), c.shows);
    }
}

TEST_F(InterstitialPacingTest, FortyFiveSecondsOfRealTimePassBetweenTwoEvenWhileTheGameIsPaused) {
    services.Adverts().PlayerReachedLevel(3);
    ASSERT_TRUE(AskShows());
    // The game's clock stands still under a window; the service's wait goes on.
    runtime.GetTime().timeScale = 0.0f;
    RunRealSeconds(44.5);
    services.Adverts().PlayerReachedLevel(4);
    EXPECT_FALSE(AskShows()) << "half a second early, and a new level does not cut the wait short";
    RunRealSeconds(0.5);
    EXPECT_TRUE(AskShows()) << "shows once 45 s have passed";
    EXPECT_FALSE(AskShows()) << "and the wait starts again";
}

}  // namespace
}  // namespace engine
