/*
 * Checks which calls to the iOS and Android vibration managers become haptic pulses, by reading
 * back what the haptics service recorded. The fixture starts the services and a runtime holding
 * the save data; the tests then call the static managers and compare the recorded pulses. Two
 * pieces of shared state decide what gets through: the platform set with SetHapticPlatform and the
 * save data's HapticEnabled. Tests change both midway, and the recording keeps growing within a
 * test, so the order of calls matters. The last test uses no fixture, to cover requests made while
 * no services exist.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/SaveStore.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Services.h"
#include "game/device/AndroidVibrationManager.h"
#include "game/device/HapticPlatform.h"
#include "game/device/IosVibrationManager.h"
#include "game/frame/SaveDataManager.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using engine::HapticKind;
using engine::HapticPulse;

class VibrationManagerTest : public ::testing::Test {
protected:
    VibrationManagerTest() {
        engine::ServicesOptions options;
        options.dataFolder = folder.Path();
        services.emplace(options);
        runtime.emplace();
        engine::SceneObject& holder = runtime->Scenes().CreateScene("Main").CreateObject("SaveDataManager");
        // Borrowed from the component in the scene, so the pointer dies with the runtime.
        saveData = &holder.AddComponent<SaveDataManager>(store).Data();
    }
    ~VibrationManagerTest() override {
        runtime.reset();
        // The platform outlives the fixture. Tests that set none, such as the first one, count on
        // finding iOS here.
        SetHapticPlatform(HapticPlatform::Ios);
    }

    std::vector<HapticPulse> Pulses() {
        std::vector<HapticPulse> pulses;
        for (const engine::RecordedPulse& recorded : services->Haptics().Recorder().Pulses()) {
            pulses.push_back(recorded.pulse);
        }
        return pulses;
    }

    // Declared before the store, whose initializer already asks for the folder's path.
    engine::testing::TempFolder folder;
    engine::SaveStore store{folder.Path()};
    std::optional<engine::Services> services;
    std::optional<engine::Runtime> runtime;
    SaveData* saveData = nullptr;
};

TEST_F(VibrationManagerTest, EachRequestBecomesAPulseOfItsKindAndImpactsGrowStronger) {
    IosVibrationManager::Impact(ImpactFeedback::Light);
    IosVibrationManager::Impact(ImpactFeedback::Medium);
    IosVibrationManager::Impact(ImpactFeedback::Heavy);
    IosVibrationManager::Notification(NotificationFeedback::Success);
    IosVibrationManager::Notification(NotificationFeedback::Warning);
    IosVibrationManager::Notification(NotificationFeedback::Error);
    IosVibrationManager::Selection();
    // Numbers from outside the enumerations are dropped rather than guessed at.
    IosVibrationManager::Impact(static_cast<ImpactFeedback>(3));
    IosVibrationManager::Notification(static_cast<NotificationFeedback>(-1));

    const std::vector<HapticPulse> pulses = Pulses();
    // Three impacts, three notifications and one selection; the two out-of-range casts add
    // nothing. An assertion, because the indices below need the pulses to be there.
    ASSERT_EQ(pulses.size(), 7u);
    std::vector<HapticKind> kinds;
    for (const HapticPulse& pulse : pulses) {
        kinds.push_back(pulse.kind);
        EXPECT_GT(pulse.intensity, 0.0f);
        EXPECT_GT(pulse.durationSeconds, 0.0f);
    }
    EXPECT_THAT(kinds, ::testing::ElementsAre(HapticKind::Impact, HapticKind::Impact, HapticKind::Impact,
                                              HapticKind::Success, HapticKind::Warning, HapticKind::Error,
                                              HapticKind::Selection));
    EXPECT_LT(pulses[0].intensity, pulses[1].intensity);
    EXPECT_LT(pulses[1].intensity, pulses[2].intensity);
    // Index 5 is the Error notification and index 2 the Heavy impact, in the order of the calls
    // above.
    EXPECT_GT(pulses[5].durationSeconds, pulses[2].durationSeconds)
        << "an error is felt longer than any knock";
}

TEST_F(VibrationManagerTest, TheVibrationSwitchSilencesBothManagers) {
    SetHapticPlatform(HapticPlatform::Ios);
    saveData->HapticEnabled = false;
    IosVibrationManager::Impact(ImpactFeedback::Heavy);
    IosVibrationManager::Notification(NotificationFeedback::Error);
    IosVibrationManager::Selection();
    // The switch is tested with each manager on its own platform; otherwise the platform check
    // alone could explain the silence.
    SetHapticPlatform(HapticPlatform::Android);
    AndroidVibrationManager::Vibrate(50);
    EXPECT_TRUE(Pulses().empty());

    saveData->HapticEnabled = true;
    AndroidVibrationManager::Vibrate(50);
    SetHapticPlatform(HapticPlatform::Ios);
    IosVibrationManager::Impact(ImpactFeedback::Heavy);
    // One vibration and one impact since the switch came back on. The four requests made while it
    // was off were dropped, not queued.
    EXPECT_EQ(Pulses().size(), 2u);
}

TEST_F(VibrationManagerTest, OnAndroidOnlyTheSystemVibratorBuzzes) {
    SetHapticPlatform(HapticPlatform::Android);
    EXPECT_TRUE(AndroidVibrationManager::IsAndroid());
    EXPECT_FALSE(IosVibrationManager::IsIos());
    EXPECT_FALSE(IosVibrationManager::IsSupport());
    IosVibrationManager::Notification(NotificationFeedback::Error);  // the character's death
    IosVibrationManager::Impact(ImpactFeedback::Light);
    EXPECT_TRUE(Pulses().empty());

    AndroidVibrationManager::Vibrate(50);
    AndroidVibrationManager::Vibrate(0);
    AndroidVibrationManager::Vibrate(-20);
    // 50 milliseconds become 0.05 seconds at full intensity, while the zero and negative durations
    // leave no pulse.
    EXPECT_THAT(Pulses(), ::testing::ElementsAre(HapticPulse{HapticKind::Vibration, 1.0f, 0.05f}));

    SetHapticPlatform(HapticPlatform::Ios);
    AndroidVibrationManager::Vibrate(50);
    // Still the one pulse from the Android part, since the recording is not cleared in between.
    EXPECT_EQ(Pulses().size(), 1u) << "no vibrator off Android";
}

TEST_F(VibrationManagerTest, SupportMeansAHapticDeviceIsThere) {
    struct Rumble : engine::HapticSink {
        std::vector<HapticPulse> played;
        bool IsAvailable() const override { return true; }
        void Play(const HapticPulse& pulse) override { played.push_back(pulse); }
    } rumble;
    EXPECT_TRUE(IosVibrationManager::IsIos());
    // Being on iOS is not enough: support also needs a device that reports itself available.
    EXPECT_FALSE(IosVibrationManager::IsSupport());
    services->Haptics().SetDevice(&rumble);
    EXPECT_TRUE(IosVibrationManager::IsSupport());
    IosVibrationManager::Impact(ImpactFeedback::Medium);
    EXPECT_EQ(rumble.played.size(), 1u);
    // The service holds a bare pointer to this local, which is destroyed before the fixture is, so
    // it has to be detached here.
    services->Haptics().SetDevice(nullptr);
}

TEST(VibrationManagerWithoutServicesTest, RequestsAreDroppedQuietly) {
    // Fails if an earlier fixture left its services registered, which would make the rest of the
    // test meaningless.
    ASSERT_EQ(engine::Services::Current(), nullptr);
    IosVibrationManager::Impact(ImpactFeedback::Heavy);
    AndroidVibrationManager::Vibrate(100);
    EXPECT_FALSE(IosVibrationManager::IsSupport());
}

}  // namespace
}  // namespace game
