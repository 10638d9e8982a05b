#include "app/CommandLine.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/ContentFolder.h"
#include "engine/platform/FileKey.h"
#include "engine/platform/Localization.h"
#include "game/frame/LevelFile.h"

namespace app {
namespace {

// A sequence longer than this is a typing slip, not a recording.
constexpr int MaxFrames = 36000;
// Past the game's own frame rate every further picture would repeat the one before.
constexpr int MaxFramesPerSecond = 60;
constexpr int MinSide = 64;
// More level plays than anyone would sit through in one run.
constexpr int MaxLevels = 10000;
constexpr int MaxSide = 8192;
// A day of game time: longer is a typing slip, and a headless run would play on for hours.
constexpr double MaxSeconds = 86400.0;

// The number must fill the whole text: for "12a" from_chars stops at the 'a', short of the end,
// and the text is refused. Leading blanks and a plus sign are refused too, as is a value too large
// for T, or a minus sign when T is unsigned.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Empty text is turned away first, because strtod would stop at its start, which is also its end,
// and the result would pass as 0. The end test refuses "5s"; the finite test refuses "inf", "nan"
// and a number too large for a double, such as "1e999".
std::optional<double> ParseFinite(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseSeconds(const std::string& text, bool zeroAllowed) {
    const std::optional<double> value = ParseFinite(text);
    if (!value || *value < 0.0 || (!zeroAllowed && *value == 0.0) || *value > MaxSeconds) {
        return std::nullopt;
    }
    return value;
}

// "540x960".
std::optional<glm::ivec2> ParseSize(const std::string& text) {
    // The first 'x' splits the text: "540x960" gives "540" and "960". In "540x960x2" the second
    // part is "960x2", which ParseWhole refuses, and "540x" leaves an empty part, refused as well.
    const size_t cross = text.find('x');
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<int> width = ParseWhole<int>(std::string_view(text).substr(0, cross));
    const std::optional<int> height = ParseWhole<int>(std::string_view(text).substr(cross + 1));
    if (!width || !height || *width < MinSide || *height < MinSide || *width > MaxSide || *height > MaxSide) {
        return std::nullopt;
    }
    return glm::ivec2{*width, *height};
}

// The lower bound matters beyond this file: CapturePlan divides by the rate to find when each
// picture is due.
std::optional<int> ParseFramesPerSecond(const std::string& text) {
    const std::optional<int> rate = ParseWhole<int>(text);
    if (!rate || *rate < 1 || *rate > MaxFramesPerSecond) {
        return std::nullopt;
    }
    return rate;
}

std::optional<int> ParseLevels(std::string_view text) {
    const std::optional<int> levels = ParseWhole<int>(text);
    if (!levels || *levels < 1 || *levels > MaxLevels) {
        return std::nullopt;
    }
    return levels;
}

// "plain,video:4+wear,revive,skip".
std::optional<std::vector<PlayChoice>> ParseChoices(std::string_view text) {
    std::vector<PlayChoice> choices;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::optional<PlayChoice> choice = PlayChoice::Parse(text.substr(start, comma - start));
        if (!choice) {
            return std::nullopt;
        }
        choices.push_back(*choice);
        if (comma == std::string_view::npos) {
            return choices;
        }
        start = comma + 1;
    }
}

// `what` names the thing the flag names: "file", "folder".
std::function<std::string(const std::string&)> NotEmpty(std::string what) {
    // CLI11 takes an empty string from a check as a pass and any other text as the reason for
    // refusing. The lambda owns `what`, since it is called long after this function has returned.
    return [what = std::move(what)](const std::string& text) {
        return text.empty() ? fmt::format("the {} name is empty", what) : std::string();
    };
}

// A check that CLI11 reports as "--flag: <reason>", and that adds nothing to the help's type name.
CLI::Validator Check(std::function<bool(const std::string&)> accepts, std::string reason) {
    return CLI::Validator([accepts = std::move(accepts), reason = std::move(reason)](
                              std::string& text) { return accepts(text) ? std::string() : reason; },
                          "");
}

// Checks that need the file system or more than one flag. `contentGiven`: the content folder came
// from --content, not from the shipped places.
std::optional<CLI::ValidationError> CheckTogether(const AppOptions& options, bool contentGiven) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (contentGiven) {
        if (const std::string problem = ContentFolderProblem(options.contentFolder); !problem.empty()) {
            return CLI::ValidationError("--content", problem);
        }
    }
    if (!options.level.empty()) {
        const fs::path folder = options.contentFolder / "levels";
        const fs::path file = game::LevelFile::PathOf(folder, options.level);
        if (!fs::is_regular_file(file, error)) {
            return CLI::ValidationError("--level",
                                        fmt::format("there is no level file {} (levels are looked for in {})",
                                                    file.filename().string(), folder.string()));
        }
    }
    if (options.screenshot) {
        const fs::path& path = options.screenshot->path;
        const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
        if (fs::is_directory(path, error)) {
            return CLI::ValidationError("--screenshot",
                                        fmt::format("{} is a folder, not a file", path.string()));
        }
        if (!fs::is_directory(folder, error)) {
            return CLI::ValidationError("--screenshot",
                                        fmt::format("the folder {} does not exist", folder.string()));
        }
    }
    if (options.levels && !(options.headless && options.autoplay)) {
        return CLI::ValidationError("--levels",
                                    "level plays in a row are played by the bot headless: add "
                                    "--headless --autoplay");
    }
    if (options.frames) {
        const fs::path& folder = options.frames->folder;
        if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
            return CLI::ValidationError("--frames",
                                        fmt::format("{} is a file, not a folder", folder.string()));
        }
        const int count = options.frames->FrameCount();
        if (count > MaxFrames) {
            return CLI::ValidationError(
                "--duration",
                fmt::format("{} s at {} frames per second is more than the {} pictures a "
                            "sequence may have",
                            options.frames->durationSeconds, options.frames->framesPerSecond, MaxFrames));
        }
    }
    return std::nullopt;
}

}  // namespace

// The limit is tested on the double, before the cast, because converting a value that does not fit
// an int is undefined; written as a negation, the test catches NaN too. A part of a frame counts
// as a whole one: 0.25 s at 30 per second is 7.5, so 8 pictures. 1200 s gives exactly 36000 and
// passes, while anything clearly longer gives 36001, which CheckTogether refuses.
int FrameSequenceRequest::FrameCount() const {
    const double frames = durationSeconds * framesPerSecond;
    if (!(frames <= MaxFrames)) {
        return MaxFrames + 1;
    }
    // A duration that is a whole number of frames long, give or take rounding, is that many.
    return std::max(1, static_cast<int>(std::ceil(frames - 1e-6)));
}

CommandLineResult ParseCommandLine(int argc, char** argv) {
    CLI::App cli{"Iron Stack: a portrait one-finger runner. Drag sideways to steer.", "ironstack"};
    AppOptions options;
    const std::string rankNames = "VERY_LOW_END, LOW_END, MID_END, HIGH_END";
    const std::string policyNames = "complete, abort, unavailable, interactive";
    const auto seconds = [](bool zeroAllowed) {
        return Check(
            [zeroAllowed](const std::string& text) { return ParseSeconds(text, zeroAllowed).has_value(); },
            fmt::format("seconds of game time are a number {} to {:g} (a day)",
                        zeroAllowed ? "from 0" : "above 0 up", MaxSeconds));
    };

    std::string runSeconds, size, seed, rank, adverts, screenshot, at;
    std::string frames, framesPerSecond, duration, from;
    std::string levels, choices, show, bot;
    bool noVsync = false;
    std::string dataFolder, contentFolder;

    cli.add_flag("--headless", options.headless, "run without a window, with a fixed frame step");
    CLI::Option* secondsOption =
        cli.add_option("--seconds", runSeconds,
                       "quit after this much game time (headless: 1 unless given or autoplayed)")
            ->type_name("SECONDS")
            ->check(seconds(false));
    cli.add_option("--size", size, "the window in points, or a headless run's pictures in pixels; 540x960")
        ->type_name("WIDTHxHEIGHT")
        ->check(Check([](const std::string& text) { return ParseSize(text).has_value(); },
                      fmt::format("a size is WIDTHxHEIGHT, each side {} to {}", MinSide, MaxSide)));
    cli.add_flag("--no-vsync", noVsync, "pace frames with the app's own limiter, not the display");
    cli.add_flag("--simulate-notch", options.simulateNotch,
                 "take a tall phone's notch and home indicator off the screen's safe area");
    cli.add_option("--data-dir", dataFolder, "the player's data folder (default $XDG_DATA_HOME/ironstack)")
        ->type_name("DIR")
        ->check(NotEmpty("folder"));
    cli.add_option("--content", contentFolder,
                   "read the settings, levels and terms from this folder, laid out as the shipped "
                   "content/ (default: <exe dir>/../share/ironstack/content, else the source tree's)")
        ->type_name("DIR")
        ->check(NotEmpty("folder"));
    cli.add_option("--level", options.level,
                   "play this level of the content's levels/ in place of the saved one")
        ->type_name("NAME")
        ->check(Check([](const std::string& name) { return engine::IsValidFileKey(name); },
                      "a level name is 1 to 100 letters, digits, '_' or '-'"));
    cli.add_option("--seed", seed, "seed of the game's randomness (default 1)")
        ->type_name("N")
        ->check(Check([](const std::string& text) { return ParseWhole<uint64_t>(text).has_value(); },
                      "a seed is a whole number from 0 to 18446744073709551615"));
    CLI::Option* autoplayOption =
        cli.add_option("--autoplay", bot,
                       "the autoplay bot plays the level; headless, it ends with a result line (time limit: "
                       "--seconds, else " +
                           fmt::format("{:g}", AppOptions::AutoplaySeconds) +
                           " s); random: a seeded zig-zag finger that ignores the course plays instead")
            ->type_name("[normal|random]")
            ->expected(0, 1)
            ->check(Check(
                [](const std::string& text) { return text.empty() || ParseAutoplayBot(text).has_value(); },
                "the bot is normal or random"));
    CLI::Option* levelsOption =
        cli.add_option("--levels", levels,
                       "the bot plays this many level plays in a row through the windows, from the save "
                       "data, and ends with a result line (each play at most " +
                           fmt::format("{:g}", AppOptions::AutoplaySeconds) + " s)")
            ->type_name("N")
            ->check(Check([](const std::string& text) { return ParseLevels(text).has_value(); },
                          fmt::format("a number of level plays is a whole number from 1 to {}", MaxLevels)));
    CLI::Option* choicesOption =
        cli.add_option("--choices", choices,
                       "what the bot does in each play's windows, the last repeated: plain, video:<2..5> "
                       "(stop the gauge there and watch), revive (die, revive by video, clear), retry "
                       "(die, retry); +wear or +skip after one of them (or wear or skip alone, with the "
                       "plain reward) wears or skips a gift skin the play wins (skip unless told); "
                       "shop:<common|rare|epic>+ in front (or alone, for plain) first buys one skin of that "
                       "rarity in the shop when the coins suffice and one is locked, and wears it; "
                       "quiet+ or loud+ in front of all (or alone, for plain) first opens the settings "
                       "and switches vibration and sound both off or both on")
            ->type_name("LIST")
            ->check(Check([](const std::string& text) { return ParseChoices(text).has_value(); },
                          "choices are a comma list of plain, video:2 to video:5, revive, retry, each "
                          "with +wear or +skip if wanted, or wear or skip alone, each after shop:common+, "
                          "shop:rare+ or shop:epic+ if wanted, or a shop visit alone, and all of it after "
                          "quiet+ or loud+ if wanted, or a settings visit alone"));
    cli.add_option("--show", show,
                   "open this window over the home screen once the first level is ready: home, shop, "
                   "settings, skin-reward, skin-progress, leaderboard")
        ->type_name("WINDOW")
        ->check(CLI::Validator(
            [](std::string& name) {
                if (ParseStartWindow(name)) {
                    return std::string();
                }
                return IsWindowToCome(name) ? fmt::format("there is no {} window yet", name)
                                            : std::string(
                                                  "a window is one of home, shop, settings, skin-reward, "
                                                  "skin-progress, leaderboard");
            },
            ""));
    cli.add_option("--language", options.language,
                   "show the interface in this language, not the device's: a code such as en, es, de")
        ->type_name("CODE")
        ->check(
            Check([](const std::string& text) { return !engine::Localization::LanguageName(text).empty(); },
                  "a language is a code such as en, es or de, or its English name"));
    cli.add_flag("--ad-creative", options.adCreative,
                 "the ad-creative mode, for recording advertising videos");
    cli.add_flag("--analytics", options.analytics, "send analytics reports in a development build");
    cli.add_flag("--blows-cost-muscle", options.blowsCostMuscle,
                 "every enemy blown away in the fight costs a muscle point, and a blow with none left kills");
    cli.add_option("--device-rank", rank, "play at this quality, not the device's rating: " + rankNames)
        ->type_name("NAME")
        ->check(Check([](const std::string& text) { return game::ParseDeviceRank(text).has_value(); },
                      "a device rank is one of " + rankNames));
    cli.add_option(
           "--adverts", adverts,
           "how adverts end: " + policyNames + " (default interactive in a window, complete headless)")
        ->type_name("POLICY")
        ->check(Check([](const std::string& text) { return engine::ParseAdvertPolicy(text).has_value(); },
                      "adverts are one of " + policyNames));

    CLI::Option* screenshotOption =
        cli.add_option("--screenshot", screenshot,
                       "write a PNG of the screen at the game time --at, then quit")
            ->type_name("PATH")
            ->check(NotEmpty("file"));
    CLI::Option* atOption =
        cli.add_option("--at", at, "the screenshot's game time, in seconds from the start")
            ->type_name("SECONDS")
            ->check(seconds(true));
    CLI::Option* framesOption =
        cli.add_option("--frames", frames,
                       "write a PNG sequence into this folder (frame_00000.png on), then quit")
            ->type_name("DIR")
            ->check(NotEmpty("folder"));
    CLI::Option* fpsOption =
        cli.add_option("--fps", framesPerSecond,
                       "pictures per second of game time in the sequence (default 30)")
            ->type_name("N")
            ->check(
                Check([](const std::string& text) { return ParseFramesPerSecond(text).has_value(); },
                      fmt::format("frames per second are a whole number from 1 to {}", MaxFramesPerSecond)));
    CLI::Option* durationOption =
        cli.add_option("--duration", duration,
                       "seconds of game time the sequence covers, from the first frame")
            ->type_name("SECONDS")
            ->check(seconds(false));
    CLI::Option* fromOption =
        cli.add_option("--from", from, "game time of the sequence's first picture, in seconds (default 0)")
            ->type_name("SECONDS")
            ->check(seconds(true));
    screenshotOption->needs(atOption);
    atOption->needs(screenshotOption);
    framesOption->needs(durationOption);
    fpsOption->needs(framesOption);
    durationOption->needs(framesOption);
    fromOption->needs(framesOption);
    secondsOption->excludes(screenshotOption)->excludes(framesOption);
    choicesOption->needs(levelsOption);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& failure) {
        return {std::nullopt, cli.exit(failure)};
    }

    // Every value below passed its check during the parse.
    if (secondsOption->count() > 0) {
        options.seconds = ParseSeconds(runSeconds, false);
    }
    if (!size.empty()) {
        options.size = *ParseSize(size);
    }
    options.vsync = !noVsync;
    options.autoplay = autoplayOption->count() > 0;
    if (!bot.empty()) {
        options.bot = *ParseAutoplayBot(bot);
    }
    options.dataFolder = dataFolder;
    if (!seed.empty()) {
        options.seed = *ParseWhole<uint64_t>(seed);
    }
    if (levelsOption->count() > 0) {
        options.levels = ParseLevels(levels);
        if (choicesOption->count() > 0) {
            options.choices = *ParseChoices(choices);
        }
    }
    if (!show.empty()) {
        options.show = ParseStartWindow(show);
    }
    if (!rank.empty()) {
        options.deviceRank = game::ParseDeviceRank(rank);
    }
    if (!adverts.empty()) {
        options.adverts = engine::ParseAdvertPolicy(adverts);
    }
    if (screenshotOption->count() > 0) {
        options.screenshot = ScreenshotRequest{screenshot, *ParseSeconds(at, true)};
    }
    if (framesOption->count() > 0) {
        options.frames = FrameSequenceRequest{
            frames, framesPerSecond.empty() ? 30 : *ParseFramesPerSecond(framesPerSecond),
            *ParseSeconds(duration, false), from.empty() ? 0.0 : *ParseSeconds(from, true)};
    }
    if (!contentFolder.empty()) {
        options.contentFolder = contentFolder;
    } else {
        std::string problem;
        const std::optional<std::filesystem::path> shipped = FindShippedContent(problem);
        if (!shipped) {
            fmt::print(stderr, "ironstack: {}\n", problem);
            return {std::nullopt, 1};
        }
        options.contentFolder = *shipped;
    }
    if (const std::optional<CLI::ValidationError> refused = CheckTogether(options, !contentFolder.empty())) {
        return {std::nullopt, cli.exit(*refused)};
    }
    return {std::move(options), 0};
}

}  // namespace app
