#include "app/WindowedLoop.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "app/CapturePlan.h"
#include "app/FramePacer.h"
#include "app/GameStart.h"
#include "app/LastingGraphics.h"
#include "app/SaveOutcome.h"
#include "app/SdlAudioDevice.h"
#include "app/SdlEventTranslator.h"
#include "app/SdlRumble.h"
#include "app/StopSignal.h"
#include "app/WindowScreen.h"
#include "app/autoplay/AutoplaySession.h"
#include "engine/core/Log.h"
#include "engine/gfx/Window.h"
#include "engine/platform/DataFolderLock.h"
#include "game/frame/Application.h"
#include "game/scenes/GameHost.h"

namespace app {
namespace {

constexpr int FallbackFrameRate = 60;
// How long a loop in the background sleeps between looks at its events.
constexpr int BackgroundWaitMilliseconds = 100;

int TargetFrameRate() {
    const int rate = game::Application::TargetFrameRate();
    return rate > 0 ? rate : FallbackFrameRate;
}

// Vsync keeps the pace only when it is on and the display refreshes at the game's rate.
bool VsyncKeepsPace(const engine::gfx::Window& window, int framesPerSecond) {
    if (SDL_GL_GetSwapInterval() == 0) {
        return false;
    }
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window.Handle(), &mode) != 0 || mode.refresh_rate <= 0) {
        return false;
    }
    return std::abs(mode.refresh_rate - framesPerSecond) <= 1;
}

}  // namespace

int RunWindowed(const AppOptions& options) {
    std::string problem;
    const std::optional<LastingGraphics> graphics = OpenLastingGraphics(
        {.width = options.size.x, .height = options.size.y, .vsync = options.vsync}, problem);
    if (!graphics) {
        engine::Log::Error(
            "ironstack: the game cannot be drawn: {}. Run with --headless to play without a window.",
            problem);
        return 1;
    }
    engine::gfx::Window& window = graphics->window;
    ScreenPainter& painter = graphics->painter;
    engine::Log::Info("Window of {} x {} pixels on {} ({})", window.DrawableSize().x, window.DrawableSize().y,
                      window.VideoDriver(), window.RendererName());
    // SDL falls back to drawing offscreen when it finds no display; unasked, that is a window
    // nobody sees.
    if (window.VideoDriver() == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
        engine::Log::Warning(
            "No display was found: the window is drawn offscreen, where nobody sees it "
            "(--headless runs without one)");
    }
    // Before the game starts, so that its first layout is for this screen.
    ApplyWindowScreen(window);

    SdlRumble rumble;
    std::unique_ptr<game::GameHost> host;
    try {
        host = StartGame(options, engine::AdvertPolicy::Interactive, true);
    } catch (const engine::DataFolderInUse& inUse) {
        // A player who opened the game twice looks at the window, not at a terminal.
        engine::Log::Error("ironstack: {}", inUse.what());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Iron Stack", inUse.what(), window.Handle());
        return 1;
    }
    host->Services().Haptics().SetDevice(&rumble);
    // After the host, so that the output stops pulling before the mixer goes.
    SdlAudioDevice sound(host->Services().Audio());
    SdlEventTranslator events(host->Input(), window, &rumble);
    // Made after the translator, the bot's finger is the input's source and the mouse stays out.
    std::optional<AutoplaySession> bot;
    if (options.autoplay) {
        bot.emplace(*host, options.seed, options.level, options.bot);
    }
    bool botReported = false;
    CapturePlan plan(options);
    const bool capturing = options.Captures();
    FramePacer pacer(TargetFrameRate(), !options.vsync || !VsyncKeepsPace(window, TargetFrameRate()));
    if (pacer.Limits()) {
        engine::Log::Info("Frames paced by the app at {} per second", TargetFrameRate());
    }

    engine::Runtime& runtime = host->Runtime();
    const auto picture = [&] { return painter.Picture(runtime, window.DrawableSize()); };
    bool paused = false;
    bool failed = false;
    pacer.Restart();
    while (!StopRequested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            events.Handle(event);
        }
        if (events.QuitRequested()) {
            HideLastingWindow(window);
            break;
        }
        // A recording is not a player leaving the game: it plays on when the window goes away.
        if (!capturing && events.InBackground() != paused) {
            paused = events.InBackground();
            host->Pause(paused);
            sound.SetPaused(paused);
            pacer.Restart();
        }
        if (paused) {
            if (SDL_WaitEventTimeout(&event, BackgroundWaitMilliseconds)) {
                events.Handle(event);
            }
            if (!events.Minimised()) {
                painter.Paint(runtime, window.ScreenTarget());
                window.Present();
            }
            pacer.Restart();
            continue;
        }

        const std::optional<double> realSeconds =
            capturing ? std::nullopt : std::optional<double>{pacer.Lap()};
        if (bot) {
            bot->Step(realSeconds);
            if (bot->Finished() && !botReported) {
                engine::Log::Info("{}", bot->ResultLine());
                botReported = true;
            }
        } else if (realSeconds) {
            runtime.Frame(*realSeconds);
        } else {
            runtime.Step();
        }
        painter.Paint(runtime, window.ScreenTarget());
        if (capturing && !plan.Deliver(runtime.GetTime().time, picture, problem)) {
            engine::Log::Error("ironstack: {}", problem);
            failed = true;
            break;
        }
        window.Present();
        if ((capturing && plan.Finished()) ||
            (options.seconds && runtime.GetTime().time + 1e-9 >= *options.seconds)) {
            break;
        }
        pacer.Wait();
    }

    // Stopped by the system, the game goes to the background for good before it quits.
    if (StopRequested() && !paused) {
        host->Pause(true);
    }
    host->Quit();
    host->Services().Haptics().SetDevice(nullptr);
    engine::Log::Info("Ran {} frames ({} s of game time) in a window", runtime.GetTime().frameCount,
                      runtime.GetTime().time);
    const int saved = SavedExitStatus();
    return failed ? 1 : saved;
}

}  // namespace app
