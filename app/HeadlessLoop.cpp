#include "app/HeadlessLoop.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/CapturePlan.h"
#include "app/GameStart.h"
#include "app/LastingGraphics.h"
#include "app/SaveOutcome.h"
#include "app/StopSignal.h"
#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/LevelLoop.h"
#include "engine/core/Log.h"
#include "engine/gfx/PortraitViewport.h"
#include "engine/ui/Canvas.h"
#include "game/device/DeviceScreen.h"
#include "game/scenes/GameHost.h"

namespace app {
namespace {

// Content that cannot be used stops a headless run at once: nobody is there to see the game wait
// on its loading screen. The fault has been logged where it was met.
bool Halted(const game::GameHost& host) {
    return host.Faults().Any();
}

// Stores what the run played and gives the process's exit status: 1 when content halted the run
// (it stores nothing, so the player's records stay as they were) or when the records could not be
// stored (the disk holds older progress than the run). A stop from the system is, for the game,
// going to the background for good.
int EndRun(game::GameHost& host) {
    if (Halted(host)) {
        return 1;
    }
    if (StopRequested()) {
        host.Pause(true);
    }
    host.Quit();
    engine::Log::Info("Ran {} frames ({} s of game time) headless", host.Runtime().GetTime().frameCount,
                      host.Runtime().GetTime().time);
    return SavedExitStatus();
}

// Steps the bot until it has finished, the stop came or `seconds` of game time are up, with a line
// of progress every second of game time: rewritten in place on a terminal, one line each otherwise.
// The lines the bot has to tell (a level loop's plays) and its result line go out whole; the result
// comes after the run's last save, which it reports, and a run halted by its content has none.
// Returns the exit status (EndRun).
template <class Bot>
int RunBot(game::GameHost& host, Bot& bot, std::optional<double> seconds) {
    const bool terminal = isatty(STDOUT_FILENO) != 0;
    const auto print = [&](const std::string& line) {
        fmt::print("{}{}\n", terminal ? "\r\x1b[K" : "", line);
        std::fflush(stdout);
    };
    const auto printTold = [&] {
        if constexpr (requires { bot.TakeLines(); }) {
            for (const std::string& line : bot.TakeLines()) {
                print(line);
            }
        }
    };
    const auto now = [&] { return host.Runtime().GetTime().time; };
    double nextProgress = 1.0;
    while (!bot.Finished() && !StopRequested() && !Halted(host)) {
        if (seconds && now() + 1e-9 >= *seconds) {
            bot.TimeOut();
            break;
        }
        bot.Step();
        printTold();
        if (now() + 1e-9 >= nextProgress) {
            nextProgress += 1.0;
            if (terminal) {
                fmt::print("\r{}\x1b[K", bot.ProgressLine());
            } else {
                fmt::print("{}\n", bot.ProgressLine());
            }
            std::fflush(stdout);
        }
    }
    printTold();
    const int status = EndRun(host);
    if (!Halted(host)) {
        print(bot.ResultLine());
    }
    return status;
}

// A headless run opens no audio output: its sounds are only recorded (the bot's lines count them).
std::unique_ptr<game::GameHost> StartSilentGame(const AppOptions& options, bool drawn) {
    std::unique_ptr<game::GameHost> host = StartGame(options, engine::AdvertPolicy::Complete, drawn);
    engine::Log::Info("No sound: a headless run plays silently");
    return host;
}

LevelLoopOptions LoopOptions(const AppOptions& options) {
    return {.plays = *options.levels,
            .choices = options.choices,
            .playSeconds = AppOptions::AutoplaySeconds,
            .bot = options.bot};
}

int RunWithoutPictures(const AppOptions& options) {
    const std::unique_ptr<game::GameHost> host = StartSilentGame(options, false);
    if (options.levels) {
        // Each play has its own time limit; --seconds, if given, bounds the whole run.
        LevelLoop bot(*host, options.seed, LoopOptions(options));
        return RunBot(*host, bot, options.seconds);
    }
    if (options.autoplay) {
        AutoplaySession bot(*host, options.seed, options.level, options.bot);
        return RunBot(*host, bot, options.HeadlessSeconds());
    }
    host->RunUntil([&] { return StopRequested() || Halted(*host); }, options.HeadlessSeconds());
    return EndRun(*host);
}

int RunWithPictures(const AppOptions& options) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string problem;
    // The context's own window is never drawn to; the pictures have a framebuffer of their size.
    const std::optional<LastingGraphics> graphics = OpenLastingGraphics(
        {.width = 64, .height = 64, .resizable = false, .highDpi = false, .hidden = true, .vsync = false},
        problem);
    if (!graphics) {
        engine::Log::Error("ironstack: the pictures cannot be drawn: {}", problem);
        return 1;
    }

    const std::unique_ptr<game::GameHost> host = StartSilentGame(options, true);
    // The pictures follow the level loop when it plays, so that its windows can be filmed too; once
    // its plays are over the game runs on by itself until the last picture.
    std::optional<LevelLoop> loop;
    std::optional<AutoplaySession> bot;
    if (options.levels) {
        loop.emplace(*host, options.seed, LoopOptions(options));
    } else if (options.autoplay) {
        bot.emplace(*host, options.seed, options.level, options.bot);
    }
    CapturePlan plan(options);
    const auto picture = [&] { return graphics->painter.Picture(host->Runtime(), options.size); };
    bool written = true;
    while (!plan.Finished() && !StopRequested() && !Halted(*host)) {
        if (loop && !loop->Finished()) {
            loop->Step();
        } else if (bot) {
            bot->Step();
        } else {
            host->Runtime().Step();
        }
        if (!plan.Deliver(host->Runtime().GetTime().time, picture, problem)) {
            engine::Log::Error("ironstack: {}", problem);
            written = false;
            break;
        }
    }
    const int status = EndRun(*host);
    return written ? status : 1;
}

}  // namespace

int RunHeadless(const AppOptions& options) {
    // The canvases lay out for the screen a window of this size would have: its portrait game area.
    const glm::vec2 screen{engine::gfx::PortraitViewport::Fit(options.size).size};
    engine::Canvas::SetScreenSize(screen);
    game::DeviceScreen::SetScreen(screen);
    return options.Captures() ? RunWithPictures(options) : RunWithoutPictures(options);
}

}  // namespace app
