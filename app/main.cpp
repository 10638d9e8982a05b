// ironstack: the game's executable. It plays in a window, or headless with a fixed frame step, and
// can write a screenshot or a PNG sequence of what the player sees. A run ends when its time is
// up, when the player closes the window or when the system asks it to stop (SIGTERM, SIGINT), and
// it stores the player's records either way.
#include <SDL2/SDL.h>

#include <exception>

#include "app/CommandLine.h"
#include "app/HeadlessLoop.h"
#include "app/StopSignal.h"
#include "app/WindowedLoop.h"
#include "engine/core/Log.h"
#include "game/device/DeviceScreen.h"
#include "game/frame/AnalyticsRule.h"

int main(int argc, char** argv) {
    // First of all, so that a stop that comes early still ends the run in order; SDL must not put
    // handlers of its own in their place.
    app::ListenForStopSignals();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    const app::CommandLineResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) {
        return parsed.exitCode;
    }
    const app::AppOptions& options = *parsed.options;
    game::AnalyticsRule::SendGAEvent = options.analytics;
    if (options.simulateNotch) {
        game::DeviceScreen::SetSimulatedNotch(game::NotchSimulation::TallPhone());
    }

    int exitCode = 1;
    try {
        exitCode = options.headless ? app::RunHeadless(options) : app::RunWindowed(options);
    } catch (const std::exception& failure) {
        engine::Log::Error("ironstack: {}", failure.what());
    }
    // SDL is not shut down: that would tear down the GL context (see LastingWindow.h).
    return exitCode;
}
