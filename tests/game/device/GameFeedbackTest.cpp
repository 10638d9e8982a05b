#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/platform/SaveStore.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Services.h"
#include "game/device/GameFeedback.h"
#include "game/device/GameMusic.h"
#include "game/device/GameSounds.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveDataManager.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

using engine::HapticKind;
using engine::HapticPulse;

class GameFeedbackTest : public ::testing::Test {
protected:
    GameFeedbackTest() {
        engine::ServicesOptions options;
        options.dataFolder = folder.Path();
        services.emplace(options);
        DefineGameSounds(services->Audio().Bank());
        runtime.emplace();
        main = &runtime->Scenes().CreateScene("Main");
        saveData = &main->CreateObject("SaveDataManager").AddComponent<SaveDataManager>(store).Data();
    }
    ~GameFeedbackTest() override { runtime.reset(); }

    std::vector<HapticPulse> Pulses() {
        std::vector<HapticPulse> pulses;
        for (const engine::RecordedPulse& recorded : services->Haptics().Recorder().Pulses()) {
            pulses.push_back(recorded.pulse);
        }
        return pulses;
    }
    std::vector<std::string> Sounds() {
        std::vector<std::string> sounds;
        for (const engine::RecordedSound& recorded : services->Audio().Recorder().Sounds()) {
            sounds.push_back(recorded.name);
        }
        return sounds;
    }
    void Clear() {
        services->Haptics().Recorder().Clear();
        services->Audio().Recorder().Clear();
    }

    engine::testing::TempFolder folder;
    engine::SaveStore store{folder.Path()};
    std::optional<engine::Services> services;
    std::optional<engine::Runtime> runtime;
    engine::Scene* main = nullptr;
    SaveData* saveData = nullptr;
};

// The pulses the game sent before it had sounds: moving them behind the door changes none of them.
TEST_F(GameFeedbackTest, EachMomentSendsItsPulseAsBeforeAndPlaysItsOwnSound) {
    struct Case {
        FeedbackMoment moment;
        std::optional<HapticKind> kind;
        float intensity = 0.0f;
    };
    const std::vector<Case> cases = {
        {FeedbackMoment::PlatePicked, HapticKind::Impact, 1.0f},
        {FeedbackMoment::EnemyBlown, HapticKind::Impact, 1.0f},
        {FeedbackMoment::PlateKnockedOff, HapticKind::Impact, 0.35f},
        {FeedbackMoment::RailGrind, HapticKind::Impact, 0.35f},
        {FeedbackMoment::MagnetPull, HapticKind::Impact, 0.35f},
        {FeedbackMoment::GoodDoor, HapticKind::Impact, 0.6f},
        {FeedbackMoment::BadDoor, HapticKind::Impact, 0.6f},
        {FeedbackMoment::Diamond, HapticKind::Impact, 0.6f},
        {FeedbackMoment::BarbellCaught, HapticKind::Impact, 0.6f},
        {FeedbackMoment::Landed, HapticKind::Impact, 0.6f},
        {FeedbackMoment::BonusEnemyBlown, HapticKind::Impact, 0.6f},
        {FeedbackMoment::WallSmashed, HapticKind::Success, 0.7f},
        {FeedbackMoment::BonusPanel, HapticKind::Success, 0.7f},
        {FeedbackMoment::Death, HapticKind::Error, 1.0f},
        {FeedbackMoment::Coin, std::nullopt},
        {FeedbackMoment::WallHolds, std::nullopt},
        {FeedbackMoment::ButtonPress, std::nullopt},
        {FeedbackMoment::GiftUnlocked, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FeedbackMomentName(c.moment));
        Clear();
        GameFeedback::Play(c.moment);
        const std::vector<HapticPulse> pulses = Pulses();
        if (c.kind) {
            ASSERT_EQ(pulses.size(), 1u);
            EXPECT_EQ(pulses[0].kind, *c.kind);
            EXPECT_FLOAT_EQ(pulses[0].intensity, c.intensity);
        } else {
            EXPECT_TRUE(pulses.empty());
        }
        EXPECT_THAT(Sounds(), ::testing::ElementsAre(FeedbackMomentName(c.moment)));
    }
}

TEST_F(GameFeedbackTest, EachSwitchSilencesItsOwnHalfOnly) {
    saveData->HapticEnabled = false;
    GameFeedback::Play(FeedbackMoment::Death);
    EXPECT_TRUE(Pulses().empty());
    EXPECT_EQ(Sounds().size(), 1u);

    Clear();
    saveData->HapticEnabled = true;
    saveData->SoundsEnabled = false;
    GameFeedback::Play(FeedbackMoment::Death);
    EXPECT_EQ(Pulses().size(), 1u);
    EXPECT_TRUE(Sounds().empty()) << "a muted game asks the audio for nothing";
}

TEST_F(GameFeedbackTest, QuickRunsOfAMomentFeelEveryPulseButSoundSparingly) {
    GameFeedback::Play(FeedbackMoment::RailGrind);
    GameFeedback::Play(FeedbackMoment::RailGrind);
    GameFeedback::Play(FeedbackMoment::PlatePicked);
    GameFeedback::Play(FeedbackMoment::PlatePicked);
    EXPECT_EQ(Pulses().size(), 4u);
    EXPECT_THAT(Sounds(), ::testing::ElementsAre("RailGrind", "PlatePicked", "PlatePicked"));
    runtime->RunFor(0.2);
    GameFeedback::Play(FeedbackMoment::RailGrind);
    EXPECT_EQ(Sounds().size(), 4u);
}

TEST_F(GameFeedbackTest, APlateRingsHigherOnATallerStackUpToAnOctave) {
    EXPECT_FLOAT_EQ(GameFeedback::StackPitch(0), 1.0f);
    EXPECT_LT(GameFeedback::StackPitch(5), GameFeedback::StackPitch(6));
    EXPECT_FLOAT_EQ(GameFeedback::StackPitch(500), 2.0f);
    EXPECT_FLOAT_EQ(GameFeedback::StackPitch(-3), 1.0f);

    GameFeedback::Play(FeedbackMoment::PlatePicked, GameFeedback::StackPitch(12));
    EXPECT_FLOAT_EQ(services->Audio().Recorder().Sounds().back().pitch, GameFeedback::StackPitch(12));
}

// No ear hears them here: the numbers say each sound is there, short, soft and never silent.
TEST_F(GameFeedbackTest, EverySoundIsMadeShortSoftAndAudible) {
    constexpr int Rate = 22050;
    engine::SoundBank& bank = services->Audio().Bank();
    bank.Synthesize(Rate);
    for (int index = 0; index < FeedbackMomentCount; ++index) {
        const char* name = FeedbackMomentName(static_cast<FeedbackMoment>(index));
        SCOPED_TRACE(name);
        const engine::SoundClip* clip = bank.Find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_LE(clip->samples.size(), static_cast<std::size_t>(1.5 * Rate));
        float peak = 0.0f;
        for (float sample : clip->samples) {
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GT(peak, 0.02f);
        EXPECT_LE(peak, 0.4f);
    }
    const engine::SoundClip* music = bank.Find(MusicLoopName);
    ASSERT_NE(music, nullptr);
    float musicPeak = 0.0f;
    for (float sample : music->samples) {
        musicPeak = std::max(musicPeak, std::abs(sample));
    }
    EXPECT_GT(musicPeak, 0.02f);
    EXPECT_LE(musicPeak, 0.25f) << "the music sits under the effects";
}

TEST_F(GameFeedbackTest, TheMusicFollowsTheSoundSwitchAndDucksWhenTheLevelEnds) {
    main->CreateObject("GameMusic").AddComponent<GameMusic>();
    engine::AudioService& audio = services->Audio();
    saveData->SoundsEnabled = false;
    runtime->Step();
    EXPECT_TRUE(audio.Muted());
    EXPECT_TRUE(Sounds().empty());

    saveData->SoundsEnabled = true;
    runtime->Step();
    EXPECT_FALSE(audio.Muted());
    EXPECT_THAT(Sounds(), ::testing::ElementsAre(MusicLoopName));
    runtime->Step();
    EXPECT_EQ(Sounds().size(), 1u) << "the loop plays on, not again";

    InGameEvents::Trigger(GameEventType::LevelClear);
    runtime->Step();
    EXPECT_EQ(audio.Music(), MusicLoopName);
    EXPECT_FLOAT_EQ(audio.MusicGain(), GameMusic::DuckedGain);
    InGameEvents::Trigger(GameEventType::PlayerRevived);
    runtime->Step();
    EXPECT_FLOAT_EQ(audio.MusicGain(), 1.0f);
    saveData->SoundsEnabled = false;
    runtime->Step();
    EXPECT_TRUE(audio.Muted()) << "switched off in the middle of a level, silent at once";
}

}  // namespace
}  // namespace game
