// ironstack: the game's executable. The window arrives with the renderer; until then every run is
// a headless run of the real game flow. A run ends when its time is up or when the system asks it
// to stop (SIGTERM, SIGINT), and it stores the player's records either way.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/FileKey.h"
#include "game/frame/AnalyticsRule.h"
#include "game/scenes/GameHost.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int) {
    stopRequested = 1;
}

}  // namespace

int main(int argc, char** argv) {
    // First of all, so that a stop that comes early still ends the run in order.
    std::signal(SIGTERM, RequestStop);
    std::signal(SIGINT, RequestStop);

    CLI::App app{"Iron Stack"};
    bool headless = false;
    double seconds = 1.0;
    std::string dataDir;
    std::string level;
    uint64_t seed = 1;
    bool adCreative = false;
    bool analytics = false;
    app.add_flag("--headless", headless, "run without a window, with a fixed frame step");
    app.add_option("--seconds", seconds, "seconds of game time to run")->check(CLI::PositiveNumber);
    app.add_option("--data-dir", dataDir, "the player's data folder (default $XDG_DATA_HOME/ironstack)")
        ->check([](const std::string& folder) { return folder.empty() ? "the folder name is empty" : ""; });
    app.add_option("--level", level, "play this level file of content/levels in place of the saved level")
        ->check([](const std::string& name) {
            return engine::IsValidFileKey(name) ? std::string()
                                                : "a level name is 1 to 100 letters, digits, '_' or '-'";
        });
    app.add_option("--seed", seed, "seed of the game's randomness");
    app.add_flag("--ad-creative", adCreative, "the ad-creative mode, for recording advertising videos");
    app.add_flag("--analytics", analytics, "send analytics reports in a development build");
    CLI11_PARSE(app, argc, argv);

    if (!headless) {
        engine::Log::Warning("This build has no window yet; running headless");
    }
    game::AnalyticsRule::SendGAEvent = analytics;
    try {
        game::GameHostOptions options;
        options.dataFolder = dataDir;
        options.level = level;
        options.seed = seed;
        options.build.facebookAdMode = adCreative;
        game::GameHost host(std::move(options));
        host.RunUntil([] { return stopRequested != 0; }, seconds);
        if (stopRequested) {
            // Being stopped by the system is the game going to the background for good.
            host.Pause(true);
        }
        host.Quit();
        engine::Log::Info("Ran {} frames ({} s of game time) headless", host.Runtime().GetTime().frameCount,
                          host.Runtime().GetTime().time);
    } catch (const std::exception& failure) {
        engine::Log::Error("ironstack: {}", failure.what());
        return 1;
    }
    return 0;
}
