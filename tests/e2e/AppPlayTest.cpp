// The ironstack executable as a player or a recording script starts it: in a window under the
// offscreen video driver, headless with pictures, and with command lines that must be refused.
// Runs that need GL skip, saying why, on a machine that cannot make a context.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Logger.h"
#include "engine/render/RenderSettings.h"
#include "game/device/NotchSimulation.h"
#include "game/kit/InterfaceStyle.h"
#include "tests/e2e/support/RunApp.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

using testing::RunResult;

RunResult RunApp(const std::string& arguments) {
    return testing::RunApp(arguments, testing::WindowedRunEnvironment);
}

// The machine gives no window or GL context (the reasons the window reports); anything else, a
// renderer that does not start included, is a fault of the run.
bool LacksGl(const RunResult& run) {
    if (run.exitCode == 0) {
        return false;
    }
    for (const char* reason :
         {"SDL video could not start", "the window could not be made", "no OpenGL 3.3 core context"}) {
        if (run.output.find(reason) != std::string::npos) {
            return true;
        }
    }
    return false;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    engine::Color At(int x, int y) const {
        const uint8_t* pixel =
            &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
        return engine::Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
    }
};

std::optional<Picture> ReadPng(const fs::path& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Picture picture{static_cast<int>(png.width), static_cast<int>(png.height),
                    std::vector<uint8_t>(PNG_IMAGE_SIZE(png))};
    if (!png_image_finish_read(&png, nullptr, picture.rgba.data(), 0, nullptr)) {
        return std::nullopt;
    }
    return picture;
}

// How far a colour is from the nearest blend of `from` and `to`, in the largest component.
float DistanceToBlend(const engine::Color& color, const engine::Color& from, const engine::Color& to) {
    float nearest = 1.0f;
    for (int step = 0; step <= 256; ++step) {
        const float t = static_cast<float>(step) / 256.0f;
        const engine::Color blend{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                                  from.b + (to.b - from.b) * t, 1.0f};
        nearest = std::min(nearest, std::max({std::abs(color.r - blend.r), std::abs(color.g - blend.g),
                                              std::abs(color.b - blend.b)}));
    }
    return nearest;
}

std::string Describe(const engine::Color& color) {
    return "rgba(" + std::to_string(color.r * 255.0f) + ", " + std::to_string(color.g * 255.0f) + ", " +
           std::to_string(color.b * 255.0f) + ", " + std::to_string(color.a * 255.0f) + ")";
}

// On the sky's gradient: between the horizon and the colour above, or the horizon and the one below.
MATCHER_P(SkyColoured, sky, negation ? "off the sky's gradient" : "on the sky's gradient") {
    const float tolerance = 4.0f / 255.0f;
    return arg.a == 1.0f && (DistanceToBlend(arg, sky.horizon, sky.top) <= tolerance ||
                             DistanceToBlend(arg, sky.horizon, sky.bottom) <= tolerance);
}

// The sky of the biome that the biome settings fix for every level.
engine::RenderSettings::SkyGradient FixedBiomeSky() {
    const nlohmann::json setting = nlohmann::json::parse(
        engine::testing::ReadText(fs::path(IRONSTACK_CONTENT_DIR) / "settings" / "BiomeSetting.json"));
    const auto color = [](const std::string& hex) {
        const auto byte = [&](int at) {
            return static_cast<uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16));
        };
        return engine::Color::FromBytes(byte(1), byte(3), byte(5));
    };
    for (const nlohmann::json& biome : setting["biomes"]) {
        if (biome["biome"] == setting["fixedBiome"]) {
            return {color(biome["skyColor"]), color(biome["skyEquatorColor"]),
                    color(biome["skyGroundColor"])};
        }
    }
    ADD_FAILURE() << "the fixed biome has no record";
    return engine::RenderSettings().Sky();
}

TEST(AppPlayTest, AScreenshotInTheWindowShowsTheLevelUnderTheSkyWithTheLoadingScreenGone) {
    engine::testing::TempFolder data;
    const fs::path shot = data.Path() / "shot.png";
    const RunResult run = RunApp("--level TestLevel --screenshot " + shot.string() + " --at 2 --data-dir " +
                                 data.Path().string());
    if (LacksGl(run)) {
        GTEST_SKIP() << "no GL context under the offscreen driver: " << run.output;
    }
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::optional<Picture> picture = ReadPng(shot);
    ASSERT_TRUE(picture) << "not a readable PNG: " << shot;
    EXPECT_EQ(picture->width, 540);
    EXPECT_EQ(picture->height, 960);
    // The course runs down the middle and ends in the distance, so the middle of the top row looks
    // past it (and between the scenery on both sides) at the biome's sky. The bottom row may show
    // the sky or the ground under the character, but never the loading screen's black.
    const engine::Color top = picture->At(picture->width / 2, 0);
    EXPECT_THAT(top, SkyColoured(FixedBiomeSky())) << Describe(top);
    for (int x = 0; x < picture->width; x += 27) {
        const engine::Color bottom = picture->At(x, picture->height - 1);
        EXPECT_GT(std::max({bottom.r, bottom.g, bottom.b}), 0.25f) << "bottom row at x " << x;
    }

    // Writing the picture ends the run as quitting does: the record is stored.
    const nlohmann::json record =
        nlohmann::json::parse(engine::testing::ReadText(data.Path() / "SaveData.json"));
    EXPECT_EQ(record["CurrentLevelName"], "TestLevel");
}

// The mean colour of each cell of a grid laid over a part of a picture.
std::vector<engine::Color> CellMeans(const Picture& picture, int left, int width, int columns, int rows) {
    std::vector<engine::Color> means;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            engine::Color sum{0.0f, 0.0f, 0.0f, 0.0f};
            int count = 0;
            for (int y = row * picture.height / rows; y < (row + 1) * picture.height / rows; ++y) {
                for (int x = left + column * width / columns; x < left + (column + 1) * width / columns;
                     ++x) {
                    const engine::Color pixel = picture.At(x, y);
                    sum = {sum.r + pixel.r, sum.g + pixel.g, sum.b + pixel.b, 0.0f};
                    ++count;
                }
            }
            means.push_back({sum.r / count, sum.g / count, sum.b / count, 1.0f});
        }
    }
    return means;
}

TEST(AppPlayTest, ALandscapeWindowShowsTheWholePortraitHomeBetweenBlackBars) {
    engine::testing::TempFolder data;
    const auto shoot = [&](const std::string& size) {
        const fs::path shot = data.Path() / ("home-" + size + ".png");
        const RunResult run = RunApp("--level TestLevel --size " + size + " --screenshot " + shot.string() +
                                     " --at 2 --data-dir " + (data.Path() / size).string());
        return std::make_pair(run, ReadPng(shot));
    };
    const auto [landscapeRun, landscape] = shoot("960x540");
    if (LacksGl(landscapeRun)) {
        GTEST_SKIP() << "no GL context under the offscreen driver: " << landscapeRun.output;
    }
    ASSERT_EQ(landscapeRun.exitCode, 0) << landscapeRun.output;
    const auto [portraitRun, portrait] = shoot("540x960");
    ASSERT_EQ(portraitRun.exitCode, 0) << portraitRun.output;
    ASSERT_TRUE(landscape && portrait);
    ASSERT_EQ(landscape->width, 960);
    ASSERT_EQ(landscape->height, 540);

    // The game is 304 pixels wide at x 328; everything beside it is black.
    constexpr int GameLeft = 328;
    constexpr int GameWidth = 304;
    for (int y = 0; y < landscape->height; y += 9) {
        for (const int x : {0, GameLeft - 1, GameLeft + GameWidth, landscape->width - 1}) {
            const engine::Color bar = landscape->At(x, y);
            EXPECT_LT(std::max({bar.r, bar.g, bar.b}), 1.0f / 255.0f) << "bar at " << x << ", " << y;
        }
    }
    // The game area is the portrait home made smaller: the same picture cell for cell, with the
    // title, the coin counter, the hint and the banner where a portrait window has them.
    constexpr int Columns = 6;
    constexpr int Rows = 10;
    const std::vector<engine::Color> small = CellMeans(*landscape, GameLeft, GameWidth, Columns, Rows);
    const std::vector<engine::Color> tall = CellMeans(*portrait, 0, portrait->width, Columns, Rows);
    for (size_t cell = 0; cell < small.size(); ++cell) {
        const float difference =
            std::max({std::abs(small[cell].r - tall[cell].r), std::abs(small[cell].g - tall[cell].g),
                      std::abs(small[cell].b - tall[cell].b)});
        EXPECT_LT(difference, 0.06f) << "cell " << cell % Columns << ", " << cell / Columns << ": "
                                     << Describe(small[cell]) << " against " << Describe(tall[cell]);
    }
}

// The highest row of the picture's top third that shows `colour`, or -1 when none does.
int TopRowOf(const Picture& picture, const engine::Color& colour) {
    const float tolerance = 6.0f / 255.0f;
    for (int y = 0; y < picture.height / 3; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const engine::Color pixel = picture.At(x, y);
            if (std::abs(pixel.r - colour.r) <= tolerance && std::abs(pixel.g - colour.g) <= tolerance &&
                std::abs(pixel.b - colour.b) <= tolerance) {
                return y;
            }
        }
    }
    return -1;
}

TEST(AppPlayTest, ASimulatedNotchMovesEachWindowsTopPartDownByTheNotchsHeight) {
    struct Case {
        std::string window;
        std::string level;
        // A moment the bot's run shows the window.
        std::string at;
        // A colour only the window's top part has near the top of the picture.
        engine::Color colour;
    };
    const std::vector<Case> cases{
        // The level discs at the ends of the progress bar, and its fill.
        {"HUD", "TestLevel", "3", style::Green},
        // The coin counter's ring (the confetti has no such dark gold), 5 s after the bot's clear.
        {"result", "v3-Stage-1", "31", style::GoldDark}};
    engine::testing::TempFolder data;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.window);
        // The same headless run by the bot, so that only the interface can differ between the pictures.
        const auto shoot = [&](const std::string& name, const std::string& extra) -> std::optional<Picture> {
            const fs::path shot = data.Path() / (row.window + "-" + name + ".png");
            const RunResult run =
                RunApp("--headless --autoplay --level " + row.level + " --size 540x960 --screenshot " +
                       shot.string() + " --at " + row.at + " --data-dir " +
                       (data.Path() / (row.window + name)).string() + " " + extra);
            if (LacksGl(run)) {
                return std::nullopt;
            }
            EXPECT_EQ(run.exitCode, 0) << run.output;
            return ReadPng(shot);
        };
        const std::optional<Picture> plain = shoot("plain", "");
        if (!plain) {
            GTEST_SKIP() << "no GL context under the offscreen driver, or no picture";
        }
        const std::optional<Picture> notched = shoot("notched", "--simulate-notch");
        ASSERT_TRUE(notched);

        const int plainTop = TopRowOf(*plain, row.colour);
        const int notchedTop = TopRowOf(*notched, row.colour);
        ASSERT_GE(plainTop, 0) << "no top part in the plain picture";
        ASSERT_GE(notchedTop, 0) << "no top part in the notched picture";
        const float notchRows = NotchSimulation::TallPhone().top * static_cast<float>(plain->height);
        EXPECT_NEAR(static_cast<float>(notchedTop - plainTop), notchRows, 1.0f);
    }
}

TEST(AppPlayTest, AHeadlessFrameSequenceHasOnePictureForEachFrameOfItsDuration) {
    engine::testing::TempFolder data;
    const fs::path frames = data.Path() / "frames";
    const RunResult run =
        RunApp("--headless --level TestLevel --frames " + frames.string() +
               " --fps 10 --duration 0.5 --size 270x480 --data-dir " + data.Path().string());
    if (LacksGl(run)) {
        GTEST_SKIP() << "no GL context under the offscreen driver: " << run.output;
    }
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(frames)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_THAT(names, ::testing::ElementsAre("frame_00000.png", "frame_00001.png", "frame_00002.png",
                                              "frame_00003.png", "frame_00004.png"));
    for (const std::string& name : names) {
        const std::optional<Picture> picture = ReadPng(frames / name);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->width, 270) << name;
        EXPECT_EQ(picture->height, 480) << name;
    }
}

TEST(AppPlayTest, AFrameSequenceAskedFromALaterGameTimeStartsThere) {
    engine::testing::TempFolder data;
    const fs::path frames = data.Path() / "frames";
    const RunResult run =
        RunApp("--headless --level TestLevel --frames " + frames.string() +
               " --fps 10 --duration 0.2 --from 1.5 --size 270x480 --data-dir " + data.Path().string());
    if (LacksGl(run)) {
        GTEST_SKIP() << "no GL context under the offscreen driver: " << run.output;
    }
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(frames / "frame_00001.png"));
    EXPECT_FALSE(fs::exists(frames / "frame_00002.png"));
    if (engine::Logger::InfoEnabled()) {
        EXPECT_THAT(run.output, ::testing::HasSubstr("10 per second from 1.5"));
    }
}

TEST(AppPlayTest, AWindowedRunPlaysInRealTimeAndStoresTheRecordWhenItQuits) {
    engine::testing::TempFolder data;
    const RunResult run = RunApp(
        "--level TestLevel --seconds 1 --no-vsync --device-rank LOW_END --data-dir " + data.Path().string());
    if (LacksGl(run)) {
        GTEST_SKIP() << "no GL context under the offscreen driver: " << run.output;
    }
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("in a window"));
    EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("[ERROR]")));
    if (engine::Logger::InfoEnabled()) {
        // The rank is fixed before the game first reads the quality, at start-up.
        EXPECT_THAT(run.output, ::testing::HasSubstr("AutoQuality: LOW_END (rank override)"));
        // ...and the rig trims the view to it.
        EXPECT_THAT(run.output, ::testing::HasSubstr("AutoQuality Helper: camera farclipplane -> 250"));
    }
    const nlohmann::json record =
        nlohmann::json::parse(engine::testing::ReadText(data.Path() / "SaveData.json"));
    EXPECT_EQ(record["CurrentLevelName"], "TestLevel");
}

TEST(AppPlayTest, BadCommandLinesAreRefusedWithTheFlagNamedBeforeAnythingIsStored) {
    engine::testing::TempFolder data;
    const std::string missing = (data.Path() / "missing" / "shot.png").string();
    const std::string shot = (data.Path() / "shot.png").string();
    const std::string frames = (data.Path() / "frames").string();
    struct Case {
        std::string arguments;
        std::string flag;
    };
    const std::vector<Case> cases = {
        {"--screenshot " + shot + " --at -1", "--at"},
        {"--screenshot " + shot + " --at nan", "--at"},
        {"--screenshot " + shot, "--at"},
        {"--screenshot " + missing + " --at 1", "--screenshot"},
        {"--screenshot " + data.Path().string() + " --at 1", "--screenshot"},
        {"--screenshot " + shot + " --at 1 --seconds 3", "--seconds"},
        {"--frames " + frames + " --duration 1 --fps 0", "--fps"},
        {"--frames " + frames + " --duration 1 --fps 120", "--fps"},
        {"--frames " + frames + " --duration inf", "--duration"},
        {"--frames " + frames + " --duration 100000", "--duration"},
        {"--frames " + frames, "--duration"},
        {"--frames " + frames + " --duration 1 --from -1", "--from"},
        {"--from 1", "--from"},
        {"--device-rank ULTRA", "--device-rank"},
        {"--adverts sometimes", "--adverts"},
        {"--seed -3", "--seed"},
        {"--size 20x20", "--size"},
        {"--size wide", "--size"},
    };
    for (const Case& badCase : cases) {
        const RunResult run =
            RunApp("--headless " + badCase.arguments + " --data-dir " + data.Path().string());
        EXPECT_NE(run.exitCode, 0) << badCase.arguments;
        EXPECT_THAT(run.output, ::testing::HasSubstr(badCase.flag)) << badCase.arguments;
    }
    EXPECT_FALSE(fs::exists(data.Path() / "SaveData.json"));
    EXPECT_FALSE(fs::exists(shot));
    EXPECT_FALSE(fs::exists(frames));
}

}  // namespace
}  // namespace game
