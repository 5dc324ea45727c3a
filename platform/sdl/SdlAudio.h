#pragma once
// Sound on SDL's audio device, mixed here (a voice per channel, each at its own gain). Every clip
// of the game's sound registry is synthesised when the backend starts; the two mixer levels
// ("musicVol", "sfxVol", in decibels, -80 silent) scale the voices of their group. Without a sound
// device it falls back to SDL's dummy driver, and failing that plays nothing; it never fails the
// game. A clip nobody registered is an error: thrown in builds with assertions, reported once on
// stderr (and silent) in release builds.

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Audio.h"
#include "platform/SoundRegistry.h"
#include "platform/UnknownName.h"

namespace mt::platform::sdl {

class SdlAudio : public platform::AudioBackend {
public:
    // Plays the clips of `sounds`, which must outlive it. With `deferStartup`, the device is
    // opened on a thread of its own while the window starts, the clips are synthesised on it
    // once finishStartup() has been called, and loops asked for before then begin once the
    // device and their clip are ready, so a window shows its first frames without waiting for
    // sound. A sound played before that waits for the device and is made on the spot.
    explicit SdlAudio(const platform::SoundRegistry& sounds, bool deferStartup = false);
    ~SdlAudio() override;
    // Without a deferred start: synthesises every remaining clip and starts the waiting loops.
    // With one: the clips are made from now on, and the waiting loops start as soon as theirs
    // is (see pump()).
    void finishStartup();
    // Starts the waiting loops whose clips are made; the window calls it once a frame.
    void pump();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // The engine's sound interface (see platform/Audio.h).
    int playOnce(std::string_view clip, platform::AudioGroup group, float volume) override;
    int playLoop(std::string_view clip, platform::AudioGroup group, float volume) override;
    void stop(int voice) override;
    void setVoiceVolume(int voice, float volume) override;
    void setLevel(std::string_view name, float decibels) override;

    // True when sound really goes to a device (or to SDL's dummy driver).
    bool open() const;
    // The audio driver in use, or empty.
    std::string driver() const;
    // Linear gain of a group from its mixer level.
    float groupGain(platform::AudioGroup group) const;
    // True once a clip of this name has been synthesised.
    bool hasClip(std::string_view name) const {
        auto it = clips_.find(name);
        return it != clips_.end() && !it->second.pcm.empty();
    }
    // Voices playing now (looping voices included).
    int playingVoices() const;
    // What an unknown clip does (by default: thrown with assertions, else reported).
    void setUnknownPolicy(platform::UnknownNamePolicy policy) { policy_ = policy; }

    // Decibels to a linear gain; -80 dB and below is silence.
    static float DecibelsToGain(float decibels);

    // What one channel of the mixer plays: samples from `at` on, at a gain.
    struct Channel {
        const std::int16_t* samples = nullptr;  // null: silent
        std::size_t count = 0;
        std::size_t at = 0;
        bool loop = false;
        float gain = 1.0f;
    };
    // Sums `n` samples of the channels into `out`, clipped to 16 bits; a loop starts over at
    // its end, any other channel falls silent there. `sum` is room for the sums.
    static void MixChannels(std::vector<Channel>& channels, std::int16_t* out, std::size_t n,
                            std::vector<float>& sum);

private:
    struct Clip {
        platform::Pcm pcm;
    };
    // The device's callback: sums the playing channels into `stream`.
    static void Mix(void* self, Uint8* stream, int bytes);
    // The mixer's channels, each under the device's lock.
    bool channelPlaying(int channel) const;
    void playChannel(int channel, const Clip& clip, bool loop);
    void haltChannel(int channel);
    void setChannelGain(int channel, float gain);
    void addChannels(int count);
    SDL_AudioDeviceID device_ = 0;
    std::vector<Channel> channels_;
    std::vector<float> sum_;
    struct Voice {
        int channel = -1;
        platform::AudioGroup group = platform::AudioGroup::Sfx;
        float volume = 1.0f;
    };
    // A clip by name, synthesised on first use.
    Clip* clip(std::string_view name);
    // Starts a voice on a free channel at its volume; returns its id.
    int start(std::string_view name, platform::AudioGroup group, float volume, bool loop,
              int id = 0);
    struct PendingLoop {
        int id;
        std::string clip;
        platform::AudioGroup group;
        float volume;
    };
    bool deferring_ = false;
    // Opens the mixer on a device, or on the dummy driver, or not at all (open_ stays false).
    void openDevice();
    // Waits until the device is open (or known not to open).
    void settle() const;
    // True once openDevice() has finished; until then only the worker touches the mixer.
    std::atomic<bool> deviceSettled_{true};
    std::vector<PendingLoop> pendingLoops_;
    // True when the clip of this name can be played without waiting for the synthesiser.
    bool clipReady(std::string_view name);
    // The worker: synthesises every clip of the registry in turn into made_.
    void synthesiseAll(const std::vector<std::string>& names);
    // A clip's samples from the worker, waiting for them if it has not got there yet.
    platform::Pcm takeMade(std::string_view name);
    std::thread worker_;
    mutable std::mutex madeMutex_;
    mutable std::condition_variable madeChanged_;
    std::map<std::string, platform::Pcm, std::less<>> made_;
    bool workerDone_ = false;
    // Set by finishStartup(): the worker makes the clips from then on.
    bool synthesising_ = false;
    // Clips made by the window's thread because they were played before that.
    std::set<std::string, std::less<>> madeElsewhere_;
    std::atomic<bool> quitWorker_{false};
    // Sets a voice's channel to its volume times its group's level.
    void applyVolume(const Voice& voice);
    // True while the voice still plays on its channel.
    bool alive(int voiceId) const;

    const platform::SoundRegistry& sounds_;
    platform::UnknownNamePolicy policy_ = platform::kDefaultUnknownNamePolicy;
    bool open_ = false;
    bool startedSubsystem_ = false;
    std::map<std::string, Clip, std::less<>> clips_;
    std::map<int, Voice> voices_;
    std::vector<int> channelVoice_;
    std::map<std::string, float, std::less<>> levels_;
    int nextVoice_ = 1;
};

}  // namespace mt::platform::sdl
