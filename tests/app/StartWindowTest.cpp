#include "app/StartWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/InterfaceView.h"
#include "tests/game/flow/TestGame.h"

namespace app {
namespace {

TEST(StartWindowTest, TheNamedWindowOpensOverTheHomeScreenOnceTheLevelIsReady) {
    struct Case {
        const char* name;
        // The windows open a second later, the home screen's first.
        std::vector<std::string> open;
        std::vector<std::string> closed;
    };
    const std::vector<Case> cases = {
        {"home",
         {"HomeWindow"},
         {"SettingWindow", "SkinRewardWindow", "SkinProgressWindow", "LeaderboardWindow"}},
        {"settings", {"HomeWindow", "SettingWindow"}, {"SkinRewardWindow", "SkinProgressWindow"}},
        {"skin-reward", {"HomeWindow", "SkinRewardWindow"}, {"SkinProgressWindow"}},
        {"skin-progress", {"HomeWindow", "SkinProgressWindow"}, {"SkinRewardWindow"}},
        {"leaderboard", {"HomeWindow", "LeaderboardWindow"}, {"SkinRewardWindow"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::testing::TestGame game;
        game.UseLevelCount(1);
        game::GameHost& host = game.Start();
        OpenAtStart(host, *ParseStartWindow(c.name));
        ASSERT_TRUE(game.RunUntilStageLoaded());
        host.RunFor(1.0);

        const InterfaceView view(host.Runtime());
        for (const std::string& window : c.open) {
            EXPECT_TRUE(view.IsOpen(window)) << window;
        }
        for (const std::string& window : c.closed) {
            EXPECT_FALSE(view.IsOpen(window)) << window;
        }
    }
}

}  // namespace
}  // namespace app
