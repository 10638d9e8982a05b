// The readers of outside input that the fuzzers drive, by name. A target takes any bytes and
// returns normally; a refusal of bad input (a ContentError) is a normal return. Anything else that
// escapes, and any crash or sanitizer report, is a fault. The libFuzzer programs and the replay test
// of the normal suite call the same functions, so a saved input means the same in both.
#pragma once

#include <string_view>
#include <vector>

namespace fuzz {

struct FuzzTarget {
    // Also the name of its seed folder fuzz/corpus/<name> and of fuzz/regressions/<name>.
    std::string_view name;
    void (*feed)(std::string_view input);
};

const std::vector<FuzzTarget>& FuzzTargets();
// Null for an unknown name.
const FuzzTarget* FindFuzzTarget(std::string_view name);

void FeedSaveRecord(std::string_view input);
void FeedPresetRecord(std::string_view input);
void FeedConsentRecord(std::string_view input);
void FeedLevelFile(std::string_view input);
void FeedSettingsAsset(std::string_view input);
void FeedTermsTable(std::string_view input);

}  // namespace fuzz
