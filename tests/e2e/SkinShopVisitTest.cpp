// The autoplay bot visits the skin shop before a run, through the real windows: with coins enough
// it pays exactly the price for one locked skin of the rarity and runs the level in it; without,
// it leaves the shop alone and says so.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/support/RunApp.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::RunApp;
using testing::RunResult;

nlohmann::json ShippedSkinSetting() {
    std::ifstream in(std::string(IRONSTACK_CONTENT_DIR) + "/settings/SkinSetting.json");
    return nlohmann::json::parse(in);
}

struct VisitCase {
    const char* name;
    int storedCoin;
    bool buys;
};

class SkinShopVisitTest : public ::testing::TestWithParam<VisitCase> {};

TEST_P(SkinShopVisitTest, TheBotBuysOneRareSkinWhenItCanAndRunsInIt) {
    const VisitCase& visit = GetParam();
    const nlohmann::json skins = ShippedSkinSetting();
    const int price = skins.at("unlockCostRare");
    const int rareSkins = static_cast<int>(skins.at("barbellSkinsRare").size());
    engine::testing::TempFolder data;
    {
        std::ofstream save(data.Path() / "SaveData.json");
        save << fmt::format(R"({{"ClearCount": 4, "NextLevelIndex": 4, "StoredCoin": {}}})",
                            visit.storedCoin);
    }
    const RunResult run = RunApp("--headless --autoplay --levels 1 --seed 3 --choices shop:rare --data-dir " +
                                 data.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    static const std::regex line(
        R"(level: n=1 name=\S+ outcome=clear choice=shop:rare\+plain multiplier=(\d+) picked=(\d+) )"
        R"(stored_coin=(\d+) .* barbell_skin=(\w+):(\d+))");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(run.output, match, line)) << run.output;
    const int pay = std::max(std::stoi(match[2]), 1) * std::stoi(match[1]);
    const int coinsAfterShop = visit.buys ? visit.storedCoin - price : visit.storedCoin;
    EXPECT_EQ(std::stoi(match[3]), coinsAfterShop + pay) << "exactly the price, once";

    std::ifstream in(data.Path() / "SaveData.json");
    const nlohmann::json record = nlohmann::json::parse(in);
    const std::vector<int> rare = record.at("UnlockedRareBarbellSkins");
    if (visit.buys) {
        EXPECT_THAT(run.output, Not(HasSubstr("note:")));
        ASSERT_EQ(rare.size(), 1u);
        EXPECT_GE(rare[0], 0);
        EXPECT_LT(rare[0], rareSkins);
        // Worn at once: the save and the bar the character ran with agree.
        EXPECT_EQ(record.at("CurrentBarbellSkinRarity"), 1);
        EXPECT_EQ(record.at("CurrentBarbellSkinIndex"), rare[0]);
        EXPECT_EQ(match[4], "Rare");
        EXPECT_EQ(std::stoi(match[5]), rare[0]);
    } else {
        EXPECT_THAT(run.output, HasSubstr("note: n=1 shop:cannot_buy"));
        EXPECT_TRUE(rare.empty());
        EXPECT_EQ(match[4], "Common");
        EXPECT_EQ(record.at("CurrentBarbellSkinIndex"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Coins, SkinShopVisitTest,
                         ::testing::Values(VisitCase{"Enough", 2000, true}, VisitCase{"TooFew", 1000, false}),
                         [](const ::testing::TestParamInfo<VisitCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game
