#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioService.h"

namespace engine {
namespace {

constexpr int Rate = 1000;

SoundClip Constant(float value, std::size_t length) {
    return {std::vector<float>(length, value), Rate};
}

// Mono frames pulled from the mixer.
std::vector<float> Pull(AudioMixer& mixer, std::size_t frames) {
    std::vector<float> out(frames, -9.0f);
    mixer.Mix(out.data(), frames, 1);
    return out;
}

TEST(AudioMixerTest, VoicesAddUpAndEndWithTheirClipAtTheirPitch) {
    AudioMixer mixer(Rate);
    const SoundClip long_ = Constant(0.1f, 100);
    const SoundClip short_ = Constant(0.2f, 50);
    mixer.Play(long_);
    mixer.Play(short_, 1.0f, 2.0f);  // twice as fast: over in 25 frames
    std::vector<float> stereo(2 * 120);
    mixer.Mix(stereo.data(), 120, 2);
    EXPECT_FLOAT_EQ(stereo[0], 0.3f);
    EXPECT_FLOAT_EQ(stereo[1], 0.3f) << "every channel carries the mix";
    EXPECT_FLOAT_EQ(stereo[2 * 24], 0.3f);
    EXPECT_FLOAT_EQ(stereo[2 * 25], 0.1f);
    EXPECT_FLOAT_EQ(stereo[2 * 99], 0.1f);
    EXPECT_FLOAT_EQ(stereo[2 * 100], 0.0f);

    mixer.Play(long_, 0.5f);
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.05f) << "a play's gain scales it";
}

TEST(AudioMixerTest, MusicLoopsAndKeepsItsPlaceThroughAMuteThatDropsTheEffects) {
    AudioMixer mixer(Rate);
    SoundClip ramp{{0.0f, 0.01f, 0.02f, 0.03f, 0.04f}, Rate};
    const SoundClip effect = Constant(0.5f, 1000);
    mixer.PlayMusic(ramp);
    mixer.Play(effect);
    std::vector<float> out = Pull(mixer, 7);
    EXPECT_FLOAT_EQ(out[4], 0.54f);
    EXPECT_FLOAT_EQ(out[5], 0.5f) << "the loop starts again";
    EXPECT_FLOAT_EQ(out[6], 0.51f);

    mixer.SetMuted(true);
    for (float sample : Pull(mixer, 50)) {
        ASSERT_EQ(sample, 0.0f);
    }
    mixer.Play(effect);  // asked for while muted: never heard
    Pull(mixer, 10);
    mixer.SetMuted(false);
    out = Pull(mixer, 2);
    EXPECT_FLOAT_EQ(out[0], 0.02f) << "the music goes on where it was, the effects are gone";
    EXPECT_FLOAT_EQ(out[1], 0.03f);

    mixer.SetMusicGain(0.5f);
    EXPECT_FLOAT_EQ(Pull(mixer, 1)[0], 0.02f);
    mixer.StopMusic();
    EXPECT_EQ(Pull(mixer, 1)[0], 0.0f);
}

TEST(AudioMixerTest, APlayBeyondTheVoicesTakesTheOldestAndTheSumIsLimited) {
    AudioMixer mixer(Rate);
    const SoundClip oldest = Constant(0.05f, 100);
    const SoundClip newer = Constant(0.01f, 100);
    mixer.Play(oldest);
    for (std::size_t i = 0; i < AudioMixer::VoiceCount; ++i) {
        mixer.Play(newer);
    }
    EXPECT_NEAR(Pull(mixer, 1)[0], 0.01f * AudioMixer::VoiceCount, 1e-5f);

    const SoundClip loud = Constant(0.9f, 10);
    for (std::size_t i = 0; i < AudioMixer::VoiceCount; ++i) {
        mixer.Play(loud);
    }
    const float limited = Pull(mixer, 1)[0];
    EXPECT_LE(limited, 1.0f);
    EXPECT_GT(limited, 0.9f);
}

TEST(AudioMixerTest, AnOutputThatStopsPullingRefusesPlaysOnceTheRingIsFull) {
    AudioMixer mixer(Rate);
    const SoundClip clip = Constant(0.1f, 10);
    std::size_t taken = 0;
    while (mixer.Play(clip) && taken <= AudioMixer::QueueCapacity) {
        ++taken;
    }
    EXPECT_EQ(taken, AudioMixer::QueueCapacity - 1);
    Pull(mixer, 1);
    EXPECT_TRUE(mixer.Play(clip)) << "pulling frees the ring";
}

TEST(AudioServiceTest, PlaysAreRecordedWithOrWithoutAnOutputAndHeardOnceItOpens) {
    AudioService audio;
    SoundRecipe beep;
    beep.lengthSeconds = 0.1f;
    audio.Bank().Define("Beep", beep);
    audio.Play("Beep");
    audio.Play("Nothing");  // unknown: recorded, plays nothing
    audio.PlayMusic("Beep");
    audio.PlayMusic("Beep");  // the same loop again is no new play
    ASSERT_EQ(audio.Recorder().TotalCount(), 3);
    EXPECT_EQ(audio.Recorder().Sounds()[1].name, "Nothing");
    EXPECT_TRUE(audio.Recorder().Sounds()[2].music);

    AudioMixer& mixer = audio.Open(8000);
    audio.StopMusic();
    audio.Play("Nothing");
    std::vector<float> out(400);
    mixer.Mix(out.data(), out.size(), 1);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
    audio.Play("Beep", 1.0f, 1.0f);
    mixer.Mix(out.data(), out.size(), 1);
    EXPECT_GT(*std::max_element(out.begin(), out.end()), 0.1f);
    audio.Close();
}

}  // namespace
}  // namespace engine
