// Every seed and every saved regression of the fuzzers, fed through the same readers with the
// normal compiler: the inputs the fuzzers once stumbled on stay checked without clang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "fuzz/FuzzTarget.h"

namespace fuzz {

// Test names and failures show the target's name, not its bytes.
void PrintTo(const FuzzTarget& target, std::ostream* out) {
    *out << target.name;
}

namespace {

const std::filesystem::path kFuzzFolder = IRONSTACK_FUZZ_DIR;

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(folder)) {
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
    }
    return files;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzReplayTest : public ::testing::TestWithParam<FuzzTarget> {
protected:
    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }
};

TEST_P(FuzzReplayTest, EverySeedAndRegressionIsReadOrRefusedWithAContentError) {
    const FuzzTarget& target = GetParam();
    const std::vector<std::filesystem::path> seeds = FilesIn(kFuzzFolder / "corpus" / target.name);
    EXPECT_FALSE(seeds.empty()) << "no seeds for " << target.name;
    std::vector<std::filesystem::path> inputs = seeds;
    for (const std::filesystem::path& regression : FilesIn(kFuzzFolder / "regressions" / target.name)) {
        inputs.push_back(regression);
    }
    for (const std::filesystem::path& input : inputs) {
        SCOPED_TRACE(input.string());
        EXPECT_NO_THROW(target.feed(ReadBytes(input)));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest, ::testing::ValuesIn(FuzzTargets()),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) {
                             return std::string(info.param.name);
                         });

// A folder under a misspelt name would be skipped without a word.
TEST(FuzzFoldersTest, EverySeedAndRegressionFolderNamesATarget) {
    for (const char* kind : {"corpus", "regressions"}) {
        if (!std::filesystem::is_directory(kFuzzFolder / kind)) {
            continue;
        }
        for (const std::filesystem::directory_entry& entry :
             std::filesystem::directory_iterator(kFuzzFolder / kind)) {
            EXPECT_NE(FindFuzzTarget(entry.path().filename().string()), nullptr) << entry.path();
        }
    }
}

}  // namespace
}  // namespace fuzz
