// Sound: every registered clip is made when the backend starts, the mixer levels in decibels
// reach the voices, a clip nobody registered is an error, and a machine without a sound card
// still runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/UnknownName.h"
#include "platform/sdl/SdlAudio.h"
#include "tests/sdl/SdlTestSupport.h"

using namespace mt::platform;
using namespace mt::platform::sdl;
using mt::test::sdl::GameSounds;

namespace {

TEST(SdlAudioTest, DecibelLevelsBecomeGains) {
    struct Case {
        float db, gain;
    };
    for (Case c :
         {Case{0, 1.0f}, Case{-6, 0.501f}, Case{-20, 0.1f}, Case{-80, 0.0f}, Case{-200, 0.0f}}) {
        EXPECT_NEAR(SdlAudio::DecibelsToGain(c.db), c.gain, 0.002f) << c.db;
    }
}

// The mixer: each channel at its gain, summed and clipped to 16 bits; a loop shorter than the
// buffer starts over as often as it must, a sound that ends mid-buffer falls silent there and
// stays so.
TEST(SdlAudioTest, TheMixerSumsChannelsAtTheirGainsLoopsAndEndsSoundsAndClips) {
    const std::vector<std::int16_t> loop = {100, 200, 300};
    const std::vector<std::int16_t> once = {1000, -1000, 30000, 30000, -30000};
    std::vector<SdlAudio::Channel> channels(3);
    channels[0] = {loop.data(), loop.size(), 1, true, 1.0f};
    channels[1] = {once.data(), once.size(), 0, false, 0.5f};
    channels[2] = {once.data(), once.size(), 2, false, 2.0f};
    std::vector<float> room;
    std::vector<std::int16_t> out(8, 7);
    SdlAudio::MixChannels(channels, out.data(), out.size(), room);
    // loop from 1: 200 300 100 200 300 100 200 300; once/2: 500 -500 15000 15000 -15000;
    // once*2 from 2: 60000 60000 -60000, then silence.
    const std::vector<std::int16_t> expected = {32767, 32767, -32768, 15200, -14700, 100, 200, 300};
    EXPECT_EQ(out, expected);
    EXPECT_EQ(channels[0].at, 0u);  // 2 + 3 + 3 samples: back at the start
    EXPECT_NE(channels[0].samples, nullptr);
    EXPECT_EQ(channels[1].samples, nullptr);
    EXPECT_EQ(channels[2].samples, nullptr);
    // Only the loop is left.
    SdlAudio::MixChannels(channels, out.data(), 4, room);
    EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.begin() + 4),
              (std::vector<std::int16_t>{100, 200, 300, 100}));
}

TEST(SdlAudioTest, WithTheDummyDriverVoicesPlayStopAndFollowTheirGroupLevel) {
    mt::test::sdl::ScopedHint driver(SDL_HINT_AUDIODRIVER, "dummy");
    SdlAudio audio(GameSounds());
    ASSERT_TRUE(audio.open());
    ASSERT_FALSE(GameSounds().names().empty());
    for (const std::string& name : GameSounds().names()) EXPECT_TRUE(audio.hasClip(name)) << name;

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
}

TEST(SdlAudioTest, AnUnknownClipThrowsOrIsReportedOnceAndPlaysSilence) {
    mt::test::sdl::ScopedHint driver(SDL_HINT_AUDIODRIVER, "dummy");
    SdlAudio audio(GameSounds());
    audio.setUnknownPolicy(UnknownNamePolicy::Throw);
    EXPECT_THROW(audio.playOnce("fanfare.unknown", AudioGroup::Sfx, 1.0f), UnknownNameError);
    EXPECT_THROW(audio.playLoop("fanfare.unknown", AudioGroup::Music, 1.0f), UnknownNameError);

    audio.setUnknownPolicy(UnknownNamePolicy::Report);
    testing::internal::CaptureStderr();
    int first = audio.playOnce("fanfare.unknown", AudioGroup::Sfx, 1.0f);
    int second = audio.playOnce("fanfare.unknown", AudioGroup::Sfx, 1.0f);
    const std::string said = testing::internal::GetCapturedStderr();
    // The game carries on: voices are handed out, nothing sounds, and it is said once.
    EXPECT_NE(first, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(audio.playingVoices(), 0);
    EXPECT_FALSE(audio.hasClip("fanfare.unknown"));
    auto at = said.find("'fanfare.unknown'");
    EXPECT_NE(at, std::string::npos) << said;
    EXPECT_EQ(said.find("'fanfare.unknown'", at + 1), std::string::npos) << said;
}

TEST(SdlAudioTest, WithoutAnyWorkingDriverTheGameRunsSilently) {
    mt::test::sdl::ScopedHint driver(SDL_HINT_AUDIODRIVER, "no-such-driver");
    SdlAudio audio(GameSounds());
    // It falls back to the dummy driver; either way, calls succeed.
    int voice = audio.playLoop("music", AudioGroup::Music, 1.0f);
    EXPECT_NE(voice, 0);
    audio.setVoiceVolume(voice, 0.5f);
    audio.stop(voice);
}

}  // namespace

namespace {
// A window starting up: the clips are made on the side once the first frame is out (one played
// before is made on the spot), and a loop asked for meanwhile begins once its clip is made; a
// loop stopped while it waits never begins.
TEST(SdlAudioTest, ADeferredStartMakesTheClipsOnTheSideAndStartsWaitingLoopsLater) {
    mt::test::sdl::ScopedHint driver(SDL_HINT_AUDIODRIVER, "dummy");
    SdlAudio audio(GameSounds(), /*deferStartup=*/true);
    ASSERT_TRUE(audio.open());
    const int music = audio.playLoop("music", AudioGroup::Music, 0.8f);
    const int dropped = audio.playLoop("music", AudioGroup::Music, 0.8f);
    audio.stop(dropped);
    audio.pump();
    EXPECT_EQ(audio.playingVoices(), 0) << "nothing plays before the first frame is out";
    // A sound played before the clips are being made is made on the spot.
    audio.stop(audio.playOnce("click", AudioGroup::Sfx, 1.0f));
    EXPECT_TRUE(audio.hasClip("click"));
    EXPECT_FALSE(audio.hasClip("music"));
    audio.finishStartup();
    for (int i = 0; i < 2000 && audio.playingVoices() == 0; ++i) {
        SDL_Delay(1);
        audio.pump();
    }
    EXPECT_EQ(audio.playingVoices(), 1);
    EXPECT_NE(music, 0);
    // A sound played at once waits for its clip rather than stay silent.
    audio.playOnce("dice", AudioGroup::Sfx, 1.0f);
    EXPECT_TRUE(audio.hasClip("dice"));
    EXPECT_EQ(audio.playingVoices(), 2);
}
}  // namespace
