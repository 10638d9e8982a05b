// The autoplay bot plays level after level through the windows, in one process across the reloads
// of "Main": each play's line, the save record it leaves and the analytics reports must tell the
// same story of coins, clears, gift progress, deaths, revives and retries.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/support/RunApp.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::RunApp;
using testing::RunResult;

struct PlayLine {
    int number = 0;
    std::string level;
    std::string outcome;
    std::string choice;
    std::string multiplier;
    int picked = 0;
    int storedCoin = 0;
    int clearCount = 0;
    int gift = 0;
};

std::vector<PlayLine> ReadPlays(const std::string& output) {
    static const std::regex line(
        R"(level: n=(\d+) name=(\S+) outcome=(\S+) choice=(\S+) multiplier=(\S+) picked=(\d+) )"
        R"(stored_coin=(\d+) clear_count=(\d+) gift=(\d+))");
    std::vector<PlayLine> plays;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator();
         ++it) {
        const std::smatch& match = *it;
        plays.push_back({std::stoi(match[1]), match[2], match[3], match[4], match[5], std::stoi(match[6]),
                         std::stoi(match[7]), std::stoi(match[8]), std::stoi(match[9])});
    }
    return plays;
}

// The analytics reports in the order they were sent: ("started", level) or ("finished:<true|false>", level).
std::vector<std::pair<std::string, std::string>> ReadReports(const std::filesystem::path& file) {
    std::vector<std::pair<std::string, std::string>> reports;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        const nlohmann::json report = nlohmann::json::parse(text);
        const std::string event = report.at("event");
        if (event == "game_started") {
            reports.emplace_back("started", report.at("level"));
        } else if (event == "game_finished") {
            reports.emplace_back(report.at("completed").get<bool>() ? "finished:true" : "finished:false",
                                 report.at("level"));
        }
    }
    return reports;
}

int GiftStep() {
    std::ifstream in(std::string(IRONSTACK_CONTENT_DIR) + "/settings/SkinSetting.json");
    return nlohmann::json::parse(in).at("increaseProgressAmountWhenLevelClear").get<int>();
}

// Five plays from the twelfth level on, where rails and balance beams give the bot a way to fall:
// the plain reward, a video stopped on x4, a death revived by video and cleared, a death retried,
// and the retried level cleared.
TEST(LevelLoopTest, FivePlaysPayWhatTheirWindowsPromiseAndKeepTheSaveAndReportsInStep) {
    engine::testing::TempFolder data;
    {
        std::ofstream save(data.Path() / "SaveData.json");
        save << R"({"ClearCount": 11, "NextLevelIndex": 11})";
    }
    const RunResult run = RunApp("--headless --autoplay --analytics --levels 5 --seed 3 --data-dir " +
                                 data.Path().string() + " --choices plain,video:4,revive,retry,plain");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<PlayLine> plays = ReadPlays(run.output);
    ASSERT_EQ(plays.size(), 5u) << run.output;
    EXPECT_THAT(run.output, Not(HasSubstr("note:"))) << "the bot did not do as told";

    const std::vector<std::string> outcomes{"clear", "clear", "clear", "death", "clear"};
    const std::vector<std::string> choices{"plain", "video:4", "revive", "retry", "plain"};
    const int giftStep = GiftStep();
    int coins = 0;
    int clears = 11;
    int gift = 0;
    for (size_t i = 0; i < plays.size(); ++i) {
        const PlayLine& play = plays[i];
        SCOPED_TRACE("play " + std::to_string(i + 1) + " on " + play.level);
        EXPECT_EQ(play.number, static_cast<int>(i + 1));
        EXPECT_EQ(play.choice, choices[i]);
        ASSERT_EQ(play.outcome, outcomes[i]) << run.output;
        if (play.outcome == "clear") {
            ASSERT_NE(play.multiplier, "none");
            const int plain = std::max(play.picked, 1) * std::stoi(play.multiplier);
            coins += play.choice == "video:4" ? plain + plain * 4 : plain;
            ++clears;
            gift = gift + giftStep >= 100 ? 0 : gift + giftStep;
        }
        EXPECT_EQ(play.storedCoin, coins);
        EXPECT_EQ(play.clearCount, clears);
        EXPECT_EQ(play.gift, gift);
    }
    EXPECT_EQ(plays[0].level, "v3-Stage-12");
    // A clear moves on to the next level, a retry plays the same one again.
    EXPECT_EQ(plays[1].level, "v3-Stage-13");
    EXPECT_EQ(plays[2].level, "v3-Stage-14");
    EXPECT_EQ(plays[3].level, "v3-Stage-15");
    EXPECT_EQ(plays[4].level, "v3-Stage-15");
    EXPECT_THAT(run.output,
                HasSubstr(fmt::format("result: levels=5 cleared=4 died=2 coins={} clear_count=15", coins)));

    // One game started per new level, none for the retry; every death reports an unfinished game,
    // the revived one included.
    EXPECT_THAT(ReadReports(data.Path() / "analytics.jsonl"),
                ElementsAre(std::pair{"started", "12"}, std::pair{"finished:true", "12"},
                            std::pair{"started", "13"}, std::pair{"finished:true", "13"},
                            std::pair{"started", "14"}, std::pair{"finished:false", "14"},
                            std::pair{"finished:true", "14"}, std::pair{"started", "15"},
                            std::pair{"finished:false", "15"}, std::pair{"finished:true", "15"}));
}

// The skins a play's line says the character ran with.
std::string WornSkins(const std::string& output, int play) {
    const std::regex line(fmt::format(R"(level: n={} .* (char_skin=\S+ barbell_skin=\S+))", play));
    std::smatch match;
    return std::regex_search(output, match, line) ? match[1].str()
                                                  : "<no line for play " + std::to_string(play) + ">";
}

// From a fresh save the fourth clear fills the gift bar: the bot wears the won skin, and the fifth
// level's character carries it, as the save records.
TEST(LevelLoopTest, AGiftSkinWornInTheRewardWindowDressesTheNextLevel) {
    engine::testing::TempFolder data;
    const RunResult run = RunApp("--headless --autoplay --levels 5 --seed 2 --data-dir " +
                                 data.Path().string() + " --choices plain,plain,plain,wear,plain");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<PlayLine> plays = ReadPlays(run.output);
    ASSERT_EQ(plays.size(), 5u) << run.output;
    ASSERT_EQ(GiftStep(), 25) << "four clears to a gift";
    EXPECT_EQ(plays[3].choice, "plain+wear");
    EXPECT_EQ(plays[3].gift, 0);

    std::ifstream in(std::string(IRONSTACK_CONTENT_DIR) + "/settings/SkinSetting.json");
    const int gift = nlohmann::json::parse(in).at("giftCommonBarbellSkinPriority").at(0).get<int>();
    ASSERT_NE(gift, 0) << "a fresh save owns common skin 0 already";
    for (int play = 1; play <= 4; ++play) {
        EXPECT_EQ(WornSkins(run.output, play), "char_skin=Common:0 barbell_skin=Common:0") << "play " << play;
    }
    EXPECT_EQ(WornSkins(run.output, 5), fmt::format("char_skin=Common:0 barbell_skin=Common:{}", gift));

    const nlohmann::json save =
        nlohmann::json::parse(engine::testing::ReadText(data.Path() / "SaveData.json"));
    EXPECT_EQ(save.at("CurrentBarbellSkinRarity"), 0);
    EXPECT_EQ(save.at("CurrentBarbellSkinIndex"), gift);
    EXPECT_EQ(save.at("UnlockedCommonBarbellSkins"), nlohmann::json::array({0, gift}));
}

struct Refusal {
    const char* arguments;
    const char* flag;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.arguments;
}

class LevelLoopCommandLineTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(LevelLoopCommandLineTest, IsRefusedNamingTheFlag) {
    engine::testing::TempFolder data;
    const RunResult run = RunApp(std::string(GetParam().arguments) + " --data-dir " + data.Path().string());
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr(GetParam().flag)) << run.output;
    EXPECT_THAT(run.output, Not(HasSubstr("result:")));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, LevelLoopCommandLineTest,
    ::testing::Values(Refusal{"--headless --autoplay --levels 0", "--levels"},
                      Refusal{"--headless --autoplay --levels two", "--levels"},
                      Refusal{"--headless --autoplay --choices plain", "--choices"},
                      Refusal{"--headless --autoplay --levels 2 --choices plain,video:6", "--choices"},
                      Refusal{"--headless --autoplay --levels 2 --choices plain,,retry", "--choices"},
                      Refusal{"--headless --autoplay --levels 2 --choices shop:gold", "--choices"},
                      Refusal{"--headless --autoplay --levels 2 --choices plain+wear+skip", "--choices"},
                      Refusal{"--headless --autoplay --levels 2 --choices video:3+keep", "--choices"},
                      Refusal{"--headless --autoplay --levels 2 --choices wear+plain", "--choices"},
                      Refusal{"--headless --levels 2", "--levels"}));

}  // namespace
}  // namespace game
