/*
 * Runs the audio manager in a loaded scene and checks what reaches the audio backend and the
 * preference store. Levels start in the profile, go to the mixer when the manager is switched on,
 * and are changed, applied and saved by the toggles. Muting the music source is a separate path
 * that acts on the playing voice and leaves the sound effects level alone. A test that needs
 * particular starting levels sets them in the profile before loading the scene.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/AudioSource.h"
#include "platform/MemoryPreferenceStore.h"
#include "progression/AudioManagerBehaviour.h"
#include "progression/GameContext.h"
#include "progression/ProfileData.h"
#include "tests/Harness.h"

namespace mt {
namespace {

// Remembers each voice's volume, so a muted music loop can be heard as silent.
class RecordingAudio : public platform::NullAudio {
public:
    int playLoop(std::string_view clip, platform::AudioGroup group, float volume) override {
        int voice = NullAudio::playLoop(clip, group, volume);
        voices[voice] = volume;
        return voice;
    }
    // Erasing the entry keeps the map to loops still playing, so a muted voice is present at zero
    // and a stopped one is absent.
    void stop(int voice) override { voices.erase(voice); }
    void setVoiceVolume(int voice, float volume) override { voices[voice] = volume; }
    std::map<int, float> voices;
};

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<RecordingAudio>();
        // The pointer is taken before the move, as the engine owns the backend afterwards.
        audio = owned.get();
        h.engine.setAudio(std::move(owned));
        context.emplace(&store, nullptr);
    }
    void TearDown() override { context.reset(); }
    AudioManagerBehaviour& Load() {
        h.load([](platform::Scene& s) {
            auto& o = s.root().createChild("Audio Manager");
            auto& music = o.addComponent<platform::AudioSource>();
            music.clip = "theme";
            music.group = platform::AudioGroup::Music;
            o.addComponent<AudioManagerBehaviour>();
        });
        return *h.engine.scene()->findComponent<AudioManagerBehaviour>();
    }
    // A level that was never set makes at() throw instead of passing for 0.0, which is a real
    // level here.
    float Level(const char* name) const { return audio->levels.at(name); }

    test::Harness h;
    RecordingAudio* audio = nullptr;
    platform::MemoryPreferenceStore store;
    // Declared after the store it points to, so it is also destroyed before it.
    std::optional<GameContext> context;
};

TEST_F(AudioManagerTest, SwitchingOnPutsTheProfileLevelsOnTheMixer) {
    profile().settings_music = AudioManagerBehaviour::MIN_VOLUME_IN_FLOAT;
    profile().settings_sfx = AudioManagerBehaviour::MAX_VOLUME_IN_FLOAT;
    Load();
    EXPECT_EQ(Level("musicVol"), -80.0f);
    EXPECT_EQ(Level("sfxVol"), 0.0f);
}

// A toggle flips exactly-on to off and anything else to on, applies it and saves it.
TEST_F(AudioManagerTest, TogglesFlipTheLevelApplyAndSaveIt) {
    struct Case {
        bool music;
        float before;
        float after;
    };
    const Case cases[] = {
        {true, 0.0f, -80.0f},  {true, -80.0f, 0.0f},  {true, -20.0f, 0.0f},
        {false, 0.0f, -80.0f}, {false, -80.0f, 0.0f}, {false, -20.0f, 0.0f},
    };
    AudioManagerBehaviour& manager = Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.music ? "music " : "sfx ") + std::to_string(c.before));
        float& setting = c.music ? profile().settings_music : profile().settings_sfx;
        const char* key = c.music ? "settings_music" : "settings_sfx";
        // Written straight to the profile, bypassing the mixer and the store, so the checks below
        // see what the toggle itself applied and saved.
        setting = c.before;
        // The manager and store are shared by all the cases, so saves are counted from here; a
        // toggle must add exactly one.
        int saves = store.saveCount();
        c.music ? manager.ToggleMusic() : manager.ToggleSFX();
        EXPECT_EQ(setting, c.after);
        EXPECT_EQ(Level(c.music ? "musicVol" : "sfxVol"), c.after);
        EXPECT_EQ(store.saveCount(), saves + 1);
        EXPECT_EQ(store.committed().at(key), platform::MemoryPreferenceStore::Value(c.after));
        // Despite their names, both getters are expected to return true at full level: 0.0 gives
        // true and -80.0 gives false.
        bool on = c.after == AudioManagerBehaviour::MAX_VOLUME_IN_FLOAT;
        EXPECT_EQ(c.music ? manager.GetMusicIsMute() : manager.GetSFXIsMute(), on);
    }
}

TEST_F(AudioManagerTest, StoredOddLevelTogglesOnThenOff) {
    store.setFloat("settings_music", -20.0f);
    profile().LoadSettingsData();
    AudioManagerBehaviour& manager = Load();
    EXPECT_EQ(Level("musicVol"), -20.0f);
    manager.ToggleMusic();
    EXPECT_EQ(Level("musicVol"), 0.0f);
    manager.ToggleMusic();
    EXPECT_EQ(Level("musicVol"), -80.0f);
}

// The match's music loops from the start; the win silences it and the sound effects stay.
TEST_F(AudioManagerTest, MusicLoopsUntilTheWinMutesIt) {
    AudioManagerBehaviour& manager = Load();
    // Stops the test unless exactly one loop is playing, since the next line reads the first
    // entry.
    ASSERT_EQ(audio->voices.size(), 1u);
    int voice = audio->voices.begin()->first;
    EXPECT_GT(audio->voices[voice], 0.0f);

    // Muting sets the voice's volume to zero without stopping it, so unmuting can make the same
    // voice audible again.
    manager.SetAudioSourceMute(true);
    EXPECT_TRUE(manager.GetAudioSource()->mute());
    EXPECT_EQ(audio->voices[voice], 0.0f);
    EXPECT_EQ(Level("sfxVol"), 0.0f);

    manager.SetAudioSourceMute(false);
    EXPECT_GT(audio->voices[voice], 0.0f);

    h.find("Audio Manager")->setActive(false);
    EXPECT_TRUE(audio->voices.empty()) << "the loop stops with its object";
}

}  // namespace
}  // namespace mt
