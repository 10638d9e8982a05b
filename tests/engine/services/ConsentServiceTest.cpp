#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/services/LocalConsentService.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

class ConsentServiceTest : public ::testing::Test {
protected:
    // Calling this again with the same folder acts as a restart of the game: the new service has
    // no memory of the old one except what was written to disk.
    LocalConsentService Make(PrivacyRegion region) {
        return LocalConsentService(callbacks, region, folder.Path());
    }

    testing::TempFolder folder;
    CallbackQueue callbacks;
};

TEST_F(ConsentServiceTest, TheBannerIsShownUntilAnsweredAndNeverAgainOnLaterRuns) {
    {
        LocalConsentService consent = Make(PrivacyRegion::Eea);
        EXPECT_FALSE(consent.ConsentGiven());
        consent.ShowConsentBanner();
        EXPECT_TRUE(consent.IsConsentBannerShown());
    }
    {
        // Not answered: the next run asks again.
        LocalConsentService consent = Make(PrivacyRegion::Eea);
        consent.ShowConsentBanner();
        ASSERT_TRUE(consent.IsConsentBannerShown());
        // A refusal is an answer too, so it closes the banner and stops later ShowConsentBanner
        // calls from opening it.
        consent.AnswerConsent(false);
        EXPECT_FALSE(consent.IsConsentBannerShown());
        consent.ShowConsentBanner();
        EXPECT_FALSE(consent.IsConsentBannerShown());
    }
    LocalConsentService consent = Make(PrivacyRegion::Eea);
    EXPECT_EQ(consent.ConsentGiven(), false);
    consent.ShowConsentBanner();
    EXPECT_FALSE(consent.IsConsentBannerShown());

    // The settings remain reachable after the banner has been answered, and an answer given there
    // replaces the stored one: false becomes true for the next service.
    consent.OpenConsentSettings();
    EXPECT_TRUE(consent.IsConsentSettingsOpen());
    consent.AnswerConsent(true);
    EXPECT_FALSE(consent.IsConsentSettingsOpen());
    EXPECT_EQ(Make(PrivacyRegion::Eea).ConsentGiven(), true);
}

TEST_F(ConsentServiceTest, ApplicabilityFollowsTheRegionAndIsAnsweredInALaterFrame) {
    const struct {
        PrivacyRegion region;
        bool applies;
    } cases[] = {{PrivacyRegion::Eea, true}, {PrivacyRegion::RestOfWorld, false}};
    for (const auto& c : cases) {
        LocalConsentService consent = Make(c.region);
        std::optional<bool> answer;
        consent.IsConsentApplicable([&](bool applies) { answer = applies; });
        // Tests that the optional is still empty, not that the answer is false. The comparison
        // after BeginFrame then fails for a missing answer even where false is expected.
        EXPECT_FALSE(answer);
        callbacks.BeginFrame();
        EXPECT_EQ(answer, c.applies);
        consent.ShowConsentBanner();
        EXPECT_EQ(consent.IsConsentBannerShown(), c.applies);
    }
}

TEST_F(ConsentServiceTest, AnUnusableRecordIsKeptAsideAndThePlayerIsAskedAgain) {
    const struct {
        const char* record;
        const char* detail;
    } cases[] = {
        {R"({"accepted": "yes"})", "$.accepted"},
        {"[true]", "$.accepted"},
        {"{not json", "line 1"},
        {R"({"accepted": 1e999})", "$.accepted: the number 1e999 is beyond the range of a double"},
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]", "nested more than 32 deep"}};
    for (const auto& [record, detail] : cases) {
        SCOPED_TRACE(record);
        testing::TempFolder fresh;
        testing::WriteText(fresh.Path() / "PrivacyConsent.json", record);
        LogCapture log;
        LocalConsentService consent(callbacks, PrivacyRegion::Eea, fresh.Path());
        EXPECT_FALSE(consent.ConsentGiven());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "PrivacyConsent.json"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, detail));
        consent.ShowConsentBanner();
        EXPECT_TRUE(consent.IsConsentBannerShown());
        int keptAside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(fresh.Path())) {
            if (entry.path().filename().string().starts_with("PrivacyConsent.corrupt-")) {
                ++keptAside;
                EXPECT_EQ(testing::ReadText(entry.path()), record);
            }
        }
        EXPECT_EQ(keptAside, 1);
    }
}

}  // namespace
}  // namespace engine
