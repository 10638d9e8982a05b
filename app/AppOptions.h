// What the command line asked of one run of ironstack, checked and ready to use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/StartWindow.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/PlayChoice.h"
#include "engine/services/AdvertPolicy.h"
#include "game/device/DeviceRank.h"

namespace app {

// One picture at a moment of game time.
struct ScreenshotRequest {
    std::filesystem::path path;
    double atSeconds = 0.0;
};

// Pictures at a steady rate of game time, numbered from 0, starting with the first drawn frame at
// or past `fromSeconds`.
struct FrameSequenceRequest {
    std::filesystem::path folder;
    int framesPerSecond = 30;
    double durationSeconds = 0.0;
    double fromSeconds = 0.0;

    int FrameCount() const;
};

struct AppOptions {
    static constexpr glm::ivec2 DefaultSize{540, 960};

    bool headless = false;
    // Game time after which the run ends; none for a windowed run that lasts until it is closed.
    std::optional<double> seconds;
    // The window in screen points, and the size of the pictures a headless run draws.
    glm::ivec2 size = DefaultSize;
    bool vsync = true;
    // Takes a tall phone's notch and home indicator off the safe area.
    bool simulateNotch = false;

    std::filesystem::path dataFolder;
    // The content the run reads: the folder given by --content, else the shipped content (see
    // app/ContentFolder.h).
    std::filesystem::path contentFolder;
    std::string level;
    uint64_t seed = 1;
    // The autoplay bot plays, through the touch input.
    bool autoplay = false;
    // Which bot: the one that plays to win, or the zig-zag finger that ignores the course.
    AutoplayBot bot = AutoplayBot::Normal;
    // The bot plays this many level plays in a row through the windows, from the save data.
    std::optional<int> levels;
    // One per play, the last repeated; none: play well and take the plain reward.
    std::vector<PlayChoice> choices;
    bool adCreative = false;
    // The interface language by code or name, in place of the device's; empty for the device's.
    std::string language;
    // The build switch under which every enemy blown away in the fight costs a muscle point.
    bool blowsCostMuscle = false;
    bool analytics = false;
    std::optional<game::DeviceRank> deviceRank;
    // None for the mode's own: the overlay in a window, every advert watched in a headless run.
    std::optional<engine::AdvertPolicy> adverts;

    // Opened over the home screen once the first level is ready, for a picture of it.
    std::optional<StartWindow> show;

    std::optional<ScreenshotRequest> screenshot;
    std::optional<FrameSequenceRequest> frames;

    bool Captures() const { return screenshot || frames; }
    // The most game time a bot's run may take when no length was given.
    static constexpr double AutoplaySeconds = 180.0;

    // The headless run's length when none was given: a short look at the game that ends by itself,
    // or for the bot the time to play a level.
    double HeadlessSeconds() const { return seconds.value_or(autoplay ? AutoplaySeconds : 1.0); }
};

}  // namespace app
