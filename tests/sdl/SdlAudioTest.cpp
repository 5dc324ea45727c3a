// Sound: every clip is synthesised with something audible, the mixer levels in decibels
// reach the voices, and a machine without a sound card still runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SoundSynth.h"
#include "tests/sdl/SdlTestSupport.h"

using namespace mt::platform;
using namespace mt::platform::sdl;

namespace {

TEST(SdlAudioTest, EveryClipIsAudibleAndTheTuneIsLongEnoughToLoop) {
    std::vector<std::string> names = SynthClipNames();
    names.push_back("some.unknown.clip");
    for (const std::string& name : names) {
        if (name == "music") continue;
        Pcm pcm = SynthesiseClip(name);
        ASSERT_FALSE(pcm.empty()) << name;
        int peak = 0;
        for (std::int16_t v : pcm) peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 4000) << name;
        EXPECT_LT(pcm.size() / 2, std::size_t(kSampleRate * 3))
            << name << " is too long for an effect";
    }
    Pcm music = SynthesiseClip("music");
    EXPECT_GT(music.size() / 2, std::size_t(kSampleRate * 10));
}

TEST(SdlAudioTest, DecibelLevelsBecomeGains) {
    struct Case {
        float db, gain;
    };
    for (Case c :
         {Case{0, 1.0f}, Case{-6, 0.501f}, Case{-20, 0.1f}, Case{-80, 0.0f}, Case{-200, 0.0f}}) {
        EXPECT_NEAR(SdlAudio::DecibelsToGain(c.db), c.gain, 0.002f) << c.db;
    }
}

TEST(SdlAudioTest, WithTheDummyDriverVoicesPlayStopAndFollowTheirGroupLevel) {
    mt::test::sdl::ScopedHint driver(SDL_HINT_AUDIODRIVER, "dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.open());
    for (const std::string& name : SynthClipNames()) EXPECT_TRUE(audio.hasClip(name)) << name;

    int loop = audio.playLoop("music", AudioGroup::Music, 0.8f);
    int once = audio.playOnce("dice", AudioGroup::Sfx, 1.0f);
    EXPECT_NE(loop, 0);
    EXPECT_NE(once, loop);
    EXPECT_EQ(audio.playingVoices(), 2);

    audio.setLevel("musicVol", -80.0f);
    EXPECT_EQ(audio.groupGain(AudioGroup::Music), 0.0f);
    EXPECT_EQ(audio.groupGain(AudioGroup::Sfx), 1.0f);
    audio.setLevel("sfxVol", -6.0f);
    EXPECT_NEAR(audio.groupGain(AudioGroup::Sfx), 0.501f, 0.002f);

    audio.stop(loop);
    audio.stop(loop);  // a second stop of the same voice is harmless
    EXPECT_EQ(audio.playingVoices(), 1);
    // An unknown clip still plays a tone rather than failing.
    EXPECT_NE(audio.playOnce("fanfare.unknown", AudioGroup::Sfx, 1.0f), 0);
}

TEST(SdlAudioTest, WithoutAnyWorkingDriverTheGameRunsSilently) {
    mt::test::sdl::ScopedHint driver(SDL_HINT_AUDIODRIVER, "no-such-driver");
    SdlAudio audio;
    // It falls back to the dummy driver; either way, calls succeed.
    int voice = audio.playLoop("music", AudioGroup::Music, 1.0f);
    EXPECT_NE(voice, 0);
    audio.setVoiceVolume(voice, 0.5f);
    audio.stop(voice);
}

}  // namespace
