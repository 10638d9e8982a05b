// A runtime with the services bundle added, its data in a fresh folder, short advert timings and
// no pacing of interstitials.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/scene/Runtime.h"
#include "engine/services/Services.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine::testing {

inline ServicesOptions TestServicesOptions(const std::filesystem::path& folder) {
    ServicesOptions options;
    options.dataFolder = folder;
    options.adverts = AdvertPolicy::Interactive;
    options.advertTimings = {.rewardedLoadSeconds = 1.0f,
                             .rewardedSeconds = 2.0f,
                             .interstitialSeconds = 1.0f,
                             .bannerHeight = 120.0f};
    // Every interstitial asked for shows; the service's own pacing has tests of its own.
    options.interstitials = {.firstLevel = 0, .secondsBetween = 0.0};
    return options;
}

class ServicesFixture : public ::testing::Test {
protected:
    ServicesFixture() { runtime.AddSystem(services); }

    int64_t Frame() const { return runtime.GetTime().frameCount; }
    // Runs until a rewarded video has loaded and its notification has gone out.
    void LoadRewardedVideo() {
        ASSERT_TRUE(runtime.RunUntil([&] { return services.Adverts().IsRewardedVideoAvailable(); }, 5.0));
        runtime.Step();
    }

    TempFolder folder;
    // Before the runtime, so that it outlives every behaviour.
    Services services{TestServicesOptions(folder.Path())};
    Runtime runtime;
};

}  // namespace engine::testing
