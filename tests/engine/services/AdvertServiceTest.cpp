/*
 * Tests adverts as the game sees them: a rewarded video that loads after a delay, interstitials, a
 * banner, and subscribers told when video availability changes. The policy decides whether a
 * request opens an overlay with a countdown or is settled without one. Requests are answered
 * through callbacks in a later frame, not inside the call, so the tests check the state right
 * after a request, step the runtime, and check again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "tests/engine/services/ServicesFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class AdvertServiceTest : public testing::ServicesFixture {
protected:
    AdvertService& adverts = services.Adverts();
};

TEST_F(AdvertServiceTest, RewardedVideoLoadsAfterTheDelayAndTellsEverySubscriberInALaterFrame) {
    std::vector<bool> first;
    std::vector<bool> removed;
    adverts.SubscribeRewardedVideoLoaded([&](bool available) { first.push_back(available); });
    const auto removedId =
        adverts.SubscribeRewardedVideoLoaded([&](bool available) { removed.push_back(available); });
    // Removing the same id a second time must have no effect, in particular on the subscriber that
    // remains.
    adverts.UnsubscribeRewardedVideoLoaded(removedId);
    adverts.UnsubscribeRewardedVideoLoaded(removedId);

    runtime.RunFor(0.9);
    EXPECT_FALSE(adverts.IsRewardedVideoAvailable());
    EXPECT_TRUE(first.empty());

    // The video was still missing after 0.9 s and has to arrive within another 0.2 s, which places
    // the load at about one second. RunUntil returns false if the time runs out first.
    ASSERT_TRUE(runtime.RunUntil([&] { return adverts.IsRewardedVideoAvailable(); }, 0.2));
    const int64_t loadedFrame = Frame();
    EXPECT_TRUE(first.empty()) << "the notification never comes in the frame that changed the state";
    runtime.Step();
    EXPECT_THAT(first, ElementsAre(true));
    EXPECT_EQ(Frame(), loadedFrame + 1);
    EXPECT_TRUE(removed.empty());
}

TEST_F(AdvertServiceTest, HeadlessPoliciesSettleTheVideoAndTheNextOneLoads) {
    const struct {
        // Each row pairs a policy with the result that the callback must deliver under it.
        AdvertPolicy policy;
        std::optional<bool> watched;
    } cases[] = {{AdvertPolicy::Complete, true}, {AdvertPolicy::Abort, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(AdvertPolicyName(c.policy));
        services.SetAdvertPolicy(c.policy);
        LoadRewardedVideo();
        std::vector<bool> notifications;
        const auto id =
            adverts.SubscribeRewardedVideoLoaded([&](bool available) { notifications.push_back(available); });
        std::optional<bool> watched;
        adverts.ShowRewardedVideo([&](bool result) { watched = result; });
        // This tests whether the optional holds a value at all, not the value in it. It stays
        // empty until the callback has run, which keeps "not answered" apart from "answered
        // false".
        EXPECT_FALSE(watched) << "called back inside the request";
        EXPECT_FALSE(adverts.IsRewardedVideoAvailable());
        EXPECT_FALSE(adverts.Showing());
        runtime.Step();
        EXPECT_EQ(watched, c.watched);
        LoadRewardedVideo();
        // Showing the video uses it up, which brings the false. The next load brings the true.
        EXPECT_THAT(notifications, ElementsAre(false, true));
        // The listener writes to a vector local to this pass of the loop, so it has to be removed
        // before the vector goes out of scope.
        adverts.UnsubscribeRewardedVideoLoaded(id);
    }
}

TEST_F(AdvertServiceTest, UnavailableAdvertsNeverLoadYetEveryRequestIsAnswered) {
    LoadRewardedVideo();
    std::vector<bool> notifications;
    adverts.SubscribeRewardedVideoLoaded([&](bool available) { notifications.push_back(available); });
    // The change of policy also withdraws the video that was already loaded, and subscribers hear
    // of that once, as a single false.
    services.SetAdvertPolicy(AdvertPolicy::Unavailable);
    EXPECT_FALSE(adverts.IsRewardedVideoAvailable());

    std::optional<bool> watched;
    bool interstitialClosed = false;
    bool bannerDisplayed = false;
    adverts.ShowRewardedVideo([&](bool result) { watched = result; });
    adverts.ShowInterstitial([&] { interstitialClosed = true; });
    adverts.ShowBanner([&](float) { bannerDisplayed = true; });
    runtime.RunFor(5.0);

    // An optional without a value does not equal false, so this also proves that the callback ran.
    EXPECT_EQ(watched, false);
    EXPECT_TRUE(interstitialClosed);
    EXPECT_FALSE(bannerDisplayed);
    EXPECT_FALSE(adverts.IsBannerShown());
    EXPECT_FALSE(adverts.IsRewardedVideoAvailable());
    EXPECT_THAT(notifications, ElementsAre(false));

    services.SetAdvertPolicy(AdvertPolicy::Complete);
    // Loading resumes after the policy is changed back, so being unavailable is not a final state.
    LoadRewardedVideo();
}

TEST_F(AdvertServiceTest, OverlayCountsDownAndAnEarlyCloseIsNotAWatchedVideo) {
    const struct {
        const char* what;
        double closeAfter;  // negative: never closed by hand
        bool watched;
    } cases[] = {{"closed early", 0.5, false}, {"watched to the end", -1.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadRewardedVideo();
        std::optional<bool> watched;
        adverts.ShowRewardedVideo([&](bool result) { watched = result; });
        // The starting policy of the fixture opens an overlay, so the request stays unanswered
        // until the advert is closed or has run to its end.
        ASSERT_TRUE(adverts.Showing());
        EXPECT_EQ(adverts.Showing()->kind, AdvertKind::RewardedVideo);
        EXPECT_FLOAT_EQ(adverts.Showing()->durationSeconds, 2.0f);
        runtime.RunFor(0.5);
        ASSERT_TRUE(adverts.Showing());
        // Of the 2 s, 0.5 s have passed and 1.5 s remain. The tolerance is slightly more than one
        // frame of 1/60 s.
        EXPECT_NEAR(adverts.Showing()->remainingSeconds, 1.5f, 0.02f);
        if (c.closeAfter >= 0.0) {
            adverts.CloseAdvert();
        } else {
            // The limit of 1.6 s covers the remaining 1.5 s with a few frames to spare.
            ASSERT_TRUE(runtime.RunUntil([&] { return !adverts.Showing(); }, 1.6));
        }
        EXPECT_FALSE(adverts.Showing());
        // The overlay is gone but the answer is still outstanding. It comes with the step below.
        EXPECT_FALSE(watched);
        runtime.Step();
        EXPECT_EQ(watched, c.watched);
    }
}

TEST_F(AdvertServiceTest, AdvertsRunInRealTimeWhileTheGameClockIsStopped) {
    // Game time now stands still, so a countdown based on it would not finish.
    runtime.GetTime().timeScale = 0.0f;
    bool closed = false;
    adverts.ShowInterstitial([&] { closed = true; });
    ASSERT_TRUE(adverts.Showing());
    EXPECT_EQ(adverts.Showing()->kind, AdvertKind::Interstitial);
    // The wait is bounded by frames: at 1/60 s each, 62 of them are about 1.03 s, in which the
    // advert must end and its callback arrive.
    for (int frame = 0; frame < 62 && !closed; ++frame) {
        runtime.Step();
    }
    EXPECT_TRUE(closed);
}

TEST_F(AdvertServiceTest, ARequestWhileAnAdvertShowsIsAnsweredWithoutDisturbingIt) {
    LoadRewardedVideo();
    std::vector<std::string> calls;
    adverts.ShowInterstitial([&] { calls.push_back("interstitial"); });
    adverts.ShowRewardedVideo(
        [&](bool watched) { calls.push_back(watched ? "video watched" : "video refused"); });
    adverts.ShowInterstitial([&] { calls.push_back("second interstitial"); });
    runtime.Step();
    // Both refused requests are answered in the order they were made, while the first interstitial
    // is still open. The video reports false, and the interstitial just calls back as if it had
    // closed.
    EXPECT_THAT(calls, ElementsAre("video refused", "second interstitial"));
    EXPECT_TRUE(adverts.Showing());
    EXPECT_TRUE(adverts.IsRewardedVideoAvailable()) << "a refused request must not use up the loaded video";
    // Now the first interstitial runs out, and its own callback is the third and last entry.
    ASSERT_TRUE(runtime.RunUntil([&] { return calls.size() == 3; }, 2.0));
    EXPECT_EQ(calls.back(), "interstitial");
}

TEST_F(AdvertServiceTest, BannerIsDisplayedInALaterFrameUnlessHiddenFirst) {
    std::vector<float> heights;
    adverts.ShowBanner([&](float height) { heights.push_back(height); });
    EXPECT_FALSE(adverts.IsBannerShown());
    EXPECT_TRUE(heights.empty());
    runtime.Step();
    EXPECT_TRUE(adverts.IsBannerShown());
    // The callback receives the banner's height.
    EXPECT_THAT(heights, ElementsAre(120.0f));

    adverts.HideBanner();
    EXPECT_FALSE(adverts.IsBannerShown());
    adverts.ShowBanner([&](float height) { heights.push_back(height); });
    // Hiding before the next frame cancels the pending display, so the second callback does not
    // come and the list keeps its single height.
    adverts.HideBanner();
    runtime.RunFor(0.5);
    EXPECT_FALSE(adverts.IsBannerShown());
    EXPECT_EQ(heights.size(), 1u);
}

// Requests made from the game's updates and from inside a delivered callback are each answered
// in the frame after the one they were made in.
TEST_F(AdvertServiceTest, CallbacksArriveOneFrameAfterTheirRequestWhereverItIsMade) {
    // With this policy requests are settled without an overlay, so no countdown delays the
    // answers.
    services.SetAdvertPolicy(AdvertPolicy::Complete);
    LoadRewardedVideo();
    struct Asker : Behaviour {
        AdvertService* adverts = nullptr;
        const Time* time = nullptr;
        std::vector<std::pair<int64_t, int64_t>> requestAndAnswer;  // frame numbers
        void Update() override {
            // One chain of requests is enough. The guard stops later updates from adding more
            // entries.
            if (!requestAndAnswer.empty()) {
                return;
            }
            // The -1 marks a request without an answer and would fail the comparison at the end.
            requestAndAnswer.emplace_back(time->frameCount, -1);
            adverts->ShowInterstitial([this] {
                // The answer must be stored before the next entry is appended, because back() then
                // refers to the new request. For a first request in frame n the pairs become (n,
                // n+1) and (n+1, n+2).
                requestAndAnswer.back().second = time->frameCount;
                requestAndAnswer.emplace_back(time->frameCount, -1);
                adverts->ShowRewardedVideo(
                    [this](bool) { requestAndAnswer.back().second = time->frameCount; });
            });
        }
    };
    Asker& asker = runtime.Scenes().CreateScene("Test").CreateObject("asker").AddComponent<Asker>();
    // The pointers can be set after the component is added, since Update is not called before the
    // next step.
    asker.adverts = &adverts;
    asker.time = &runtime.GetTime();
    runtime.RunFor(0.1);
    ASSERT_EQ(asker.requestAndAnswer.size(), 2u);
    for (const auto& [request, answer] : asker.requestAndAnswer) {
        EXPECT_EQ(answer, request + 1);
    }
}

TEST_F(AdvertServiceTest, ListenersMayUnsubscribeWhileBeingNotified) {
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference. The real id is
    // assigned below, before a notification can read it.
    AdvertService::ListenerId second = 0;
    const AdvertService::ListenerId first = adverts.SubscribeRewardedVideoLoaded([&](bool) {
        calls.push_back("first");
        adverts.UnsubscribeRewardedVideoLoaded(second);
    });
    second = adverts.SubscribeRewardedVideoLoaded([&](bool) { calls.push_back("second"); });
    const AdvertService::ListenerId third = adverts.SubscribeRewardedVideoLoaded([&](bool) {
        calls.push_back("third");
        // The listener removes itself while it is running, so the service must cope with its list
        // changing in the middle of a notification.
        adverts.UnsubscribeRewardedVideoLoaded(third);
    });
    LoadRewardedVideo();
    // The second listener is removed by the first during the same notification and must not be
    // called any more.
    EXPECT_THAT(calls, ElementsAre("first", "third"));
    // The other two listeners are already gone, so this removes the last one.
    adverts.UnsubscribeRewardedVideoLoaded(first);
}

// The names must match exactly: a capital letter or a trailing space is enough for a refusal.
// Parsing returns an empty optional in that case instead of falling back to some policy.
TEST(AdvertPolicyTest, CommandLineNamesRoundTripAndOthersAreRefused) {
    for (AdvertPolicy policy : {AdvertPolicy::Interactive, AdvertPolicy::Complete, AdvertPolicy::Abort,
                                AdvertPolicy::Unavailable}) {
        EXPECT_EQ(ParseAdvertPolicy(AdvertPolicyName(policy)), policy);
    }
    for (const char* bad : {"", "Complete", "complete ", "skip"}) {
        EXPECT_FALSE(ParseAdvertPolicy(bad)) << bad;
    }
}

}  // namespace
}  // namespace engine
