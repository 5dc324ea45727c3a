#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace mt::platform::sdl {

namespace {
constexpr int kChannels = 32;
constexpr float kSilentDecibels = -80.0f;
bool nonEmpty(const char* v) {
    return v && *v;
}

// Probing sound drivers on a machine without any prints pages of library complaints; where
// there is plainly no sound card and no sound server, go straight to the silent driver.
bool plainlyNoSound() {
#if defined(__linux__)
    // A driver chosen by hint is respected, so the probing below is skipped.
    if (nonEmpty(SDL_GetHint(SDL_HINT_AUDIODRIVER))) return false;
    namespace fs = std::filesystem;
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    if (fs::exists("/dev/snd", ec)) return false;
    if (nonEmpty(std::getenv("PULSE_SERVER"))) return false;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (nonEmpty(runtime)) {
        fs::path dir(runtime);
        if (fs::exists(dir / "pulse" / "native", ec) || fs::exists(dir / "pipewire-0", ec))
            return false;
    }
    return true;
#else
    return false;
#endif
}

}  // namespace

// Every 20 dB is a factor of ten: 0 gives 1.0 and -20 gives 0.1. At -80 and below the result is
// exactly 0, not 0.0001, so the lowest level is true silence.
float SdlAudio::DecibelsToGain(float decibels) {
    if (decibels <= kSilentDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

SdlAudio::SdlAudio(const platform::SoundRegistry& sounds, bool deferStartup)
    : deferring_(deferStartup), deviceSettled_(!deferStartup), sounds_(sounds) {
    if (plainlyNoSound()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!deferring_) {
        openDevice();
        finishStartup();
        return;
    }
    // Opening a device takes a while (a sound server answers, a driver is probed); it is done
    // on the thread that then makes the clips, and nothing touches the mixer before it is done.
    // The clips are made once the first frame is out: made while the window starts, they slow
    // the start of the graphics driver (both allocate and fault in memory a lot).
    // In a web page SDL's sound works only from the page's main thread: there the device is
    // opened here, and the thread only makes the clips.
#ifdef __EMSCRIPTEN__
    constexpr bool kOpenHere = true;
#else
    constexpr bool kOpenHere = false;
#endif
    if (kOpenHere) openDevice();
    worker_ = std::thread([this, names = sounds_.names()]() mutable {
        if (!kOpenHere) openDevice();
        {
            std::unique_lock<std::mutex> lock(madeMutex_);
            deviceSettled_ = true;
            madeChanged_.notify_all();
            madeChanged_.wait(lock, [&] { return synthesising_ || quitWorker_; });
        }
        synthesiseAll(names);
        // What SDL keeps for this thread (its error text) goes with it.
        SDL_TLSCleanup();
    });
}

void SdlAudio::openDevice() {
    auto tryOpen = [this] {
        // Audio may already be running for someone else. startedSubsystem_ records whether this
        // object began it and so has to end it.
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
            startedSubsystem_ = true;
        }
        // No format changes allowed: SDL converts, so the synthesised samples fit as they are.
        SDL_AudioSpec want{};
        want.freq = platform::kSampleRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;  // SDL spreads it over the device's own
        want.samples = 1024;
        want.callback = &SdlAudio::Mix;
        want.userdata = this;
        SDL_AudioSpec have{};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
            startedSubsystem_ = false;
            return false;
        }
        // The size is in bytes: 1024 mono samples are 2048 bytes, which gives 1024 floats. The
        // device is still paused here, so the callback cannot be using the buffer yet.
        sum_.assign(std::size_t(have.size / sizeof(std::int16_t)), 0.0f);
        return true;
    };
    open_ = tryOpen();
    if (!open_) {
        // A machine without a sound card still runs the game, silently.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // If the first try had started the subsystem, it also shut it down on failure, so this one
        // initialises afresh and picks up the new hint.
        open_ = tryOpen();
    }
    if (open_) {
        addChannels(kChannels);
        SDL_PauseAudioDevice(device_, 0);
    }
}

// SDL calls this on its audio thread with the device lock held, which is why channels_ is read
// here without locking.
void SdlAudio::Mix(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    MixChannels(audio.channels_, reinterpret_cast<std::int16_t*>(stream),
                std::size_t(bytes) / sizeof(std::int16_t), audio.sum_);
}

// Adds up all channels in float and clamps only the final sum, so a peak that a later channel
// cancels is not cut. Two samples of 30000 at gain 0.6 sum to 36000 and come out as 32767.
void SdlAudio::MixChannels(std::vector<Channel>& channels, std::int16_t* out, std::size_t n,
                           std::vector<float>& sum) {
    if (sum.size() < n) sum.resize(n);  // the device asks for the size it said it would
    std::fill_n(sum.begin(), n, 0.0f);
    for (Channel& c : channels) {
        // One turn copies up to the end of the clip or of the buffer. A loop of 300 samples fills
        // 1024 as 300, 300, 300 and 124, and goes on from 124 next time. The count test matters:
        // an empty loop would never advance i.
        for (std::size_t i = 0; i < n && c.samples && c.count > 0;) {
            const std::size_t run = std::min(n - i, c.count - c.at);
            const std::int16_t* from = c.samples + c.at;
            for (std::size_t k = 0; k < run; ++k) sum[i + k] += float(from[k]) * c.gain;
            i += run;
            c.at += run;
            if (c.at == c.count) {
                c.at = 0;
                // Null samples mark the channel as free; channelPlaying() sees a finished one-shot
                // this way.
                if (!c.loop) c.samples = nullptr;
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        out[i] = std::int16_t(std::clamp(std::lround(sum[i]), -32768L, 32767L));
}

bool SdlAudio::channelPlaying(int channel) const {
    SDL_LockAudioDevice(device_);
    const bool playing = channels_[std::size_t(channel)].samples != nullptr;
    SDL_UnlockAudioDevice(device_);
    return playing;
}

// The channel keeps a bare pointer into the clip, so the samples must not move or be freed while
// it plays. The gain is left as setChannelGain() last set it.
void SdlAudio::playChannel(int channel, const Clip& clip, bool loop) {
    SDL_LockAudioDevice(device_);
    Channel& c = channels_[std::size_t(channel)];
    c.samples = clip.pcm.data();
    c.count = clip.pcm.size();
    c.at = 0;
    c.loop = loop;
    SDL_UnlockAudioDevice(device_);
}

// A negative channel halts them all.
void SdlAudio::haltChannel(int channel) {
    SDL_LockAudioDevice(device_);
    for (std::size_t ch = 0; ch < channels_.size(); ++ch) {
        if (channel < 0 || ch == std::size_t(channel)) channels_[ch].samples = nullptr;
    }
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::setChannelGain(int channel, float gain) {
    SDL_LockAudioDevice(device_);
    channels_[std::size_t(channel)].gain = gain;
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::addChannels(int count) {
    // Growing the vector may move it while the callback walks it, hence the lock. channelVoice_ is
    // not read by the callback and grows outside it.
    SDL_LockAudioDevice(device_);
    channels_.resize(channels_.size() + std::size_t(count));
    SDL_UnlockAudioDevice(device_);
    channelVoice_.resize(channelVoice_.size() + std::size_t(count), 0);
}

// Blocks until the worker has finished openDevice(); only then may open_, device_ and the channels
// be relied on.
void SdlAudio::settle() const {
    if (deviceSettled_) return;
    std::unique_lock<std::mutex> lock(madeMutex_);
    madeChanged_.wait(lock, [&] { return deviceSettled_.load(); });
}

bool SdlAudio::open() const {
    settle();
    return open_;
}

void SdlAudio::synthesiseAll(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (quitWorker_) break;
        {
            std::lock_guard<std::mutex> lock(madeMutex_);
            if (madeElsewhere_.count(name)) continue;
        }
        const platform::SoundRegistry::Synthesiser* make = sounds_.find(name);
        platform::Pcm pcm = make ? (*make)() : platform::Pcm{};
        std::lock_guard<std::mutex> lock(madeMutex_);
        made_[name] = std::move(pcm);
        madeChanged_.notify_all();
    }
    std::lock_guard<std::mutex> lock(madeMutex_);
    workerDone_ = true;
    madeChanged_.notify_all();
}

// Gives up the worker's clip, waiting if the worker is running but has not reached it yet. The
// clip is moved out of made_, so a name can be taken once; clip() keeps the result.
platform::Pcm SdlAudio::takeMade(std::string_view name) {
    std::unique_lock<std::mutex> lock(madeMutex_);
    // Asked for before the worker makes clips: made here, and the worker leaves it out.
    if (!synthesising_) madeElsewhere_.insert(std::string(name));
    madeChanged_.wait(
        lock, [&] { return workerDone_ || !synthesising_ || made_.find(name) != made_.end(); });
    auto it = made_.find(name);
    if (it == made_.end()) {
        // The clip is made here without the lock, so the worker can carry on meanwhile.
        lock.unlock();
        const platform::SoundRegistry::Synthesiser* make = sounds_.find(name);
        return make ? (*make)() : platform::Pcm{};
    }
    platform::Pcm pcm = std::move(it->second);
    made_.erase(it);
    return pcm;
}

// Tells whether clip() would return without waiting for the worker. With no worker, or one that is
// done, there is nothing to wait for, even if the name is unknown.
bool SdlAudio::clipReady(std::string_view name) {
    if (!deviceSettled_) return false;
    if (!worker_.joinable() || clips_.find(name) != clips_.end()) return true;
    std::lock_guard<std::mutex> lock(madeMutex_);
    return workerDone_ || made_.find(name) != made_.end();
}

void SdlAudio::pump() {
    if (deferring_ || pendingLoops_.empty()) return;
    // The list is emptied first because start() may itself append to pendingLoops_, which would
    // upset a loop running over it.
    std::vector<PendingLoop> loops = std::move(pendingLoops_);
    pendingLoops_.clear();
    for (const PendingLoop& l : loops) {
        if (clipReady(l.clip)) {
            // Passing the old id keeps the number playLoop() returned valid for stop() and
            // setVoiceVolume().
            start(l.clip, l.group, l.volume, true, l.id);
        } else {
            pendingLoops_.push_back(l);
        }
    }
}

void SdlAudio::finishStartup() {
    {
        std::lock_guard<std::mutex> lock(madeMutex_);
        synthesising_ = true;
    }
    madeChanged_.notify_all();
    // Has to be cleared before any loop is started, or pump() would return at once and start()
    // would queue the loop again.
    deferring_ = false;
    if (worker_.joinable()) {
        pump();
        return;
    }
    // Without a worker every clip is made now, on the calling thread.
    for (const std::string& name : sounds_.names()) clip(name);
    std::vector<PendingLoop> loops = std::move(pendingLoops_);
    pendingLoops_.clear();
    for (const PendingLoop& l : loops) start(l.clip, l.group, l.volume, true, l.id);
}

SdlAudio::~SdlAudio() {
    {
        std::lock_guard<std::mutex> lock(madeMutex_);
        quitWorker_ = true;
    }
    madeChanged_.notify_all();
    // The worker may still be opening the device, so it is joined before open_ and device_ are
    // read. Closing the device then stops the callback before the clips it reads are destroyed.
    if (worker_.joinable()) worker_.join();
    if (open_) SDL_CloseAudioDevice(device_);
    if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::driver() const {
    settle();
    const char* name = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

// Never returns null: an unknown name either throws or yields an empty clip, depending on the
// policy. May block on the device or on the worker.
SdlAudio::Clip* SdlAudio::clip(std::string_view name) {
    settle();
    auto it = clips_.find(name);
    if (it != clips_.end()) return &it->second;
    const platform::SoundRegistry::Synthesiser* make = sounds_.find(name);
    if (!make) {
        if (policy_ == platform::UnknownNamePolicy::Throw)
            throw platform::UnknownNameError("sound", name);
        // Said once: the empty clip stays, so later plays of it are silent and say nothing more.
        std::cerr << "SdlAudio: " << platform::UnknownNameError("sound", name).what()
                  << "; it plays silence\n";
        return &clips_[std::string(name)];
    }
    Clip& c = clips_[std::string(name)];
    c.pcm = worker_.joinable() ? takeMade(name) : (*make)();
    return &c;
}

// A level that was never set counts as 0 dB, a gain of 1.
float SdlAudio::groupGain(platform::AudioGroup group) const {
    auto it = levels_.find(group == platform::AudioGroup::Music ? "musicVol" : "sfxVol");
    return DecibelsToGain(it == levels_.end() ? 0.0f : it->second);
}

// A voice lives while its channel plays and still belongs to it. If voice 5 ended on channel 0 and
// voice 6 took it over, channel 0 is playing but 5 is dead.
bool SdlAudio::alive(int voiceId) const {
    auto it = voices_.find(voiceId);
    if (it == voices_.end() || it->second.channel < 0) return false;
    int ch = it->second.channel;
    return channelVoice_[static_cast<std::size_t>(ch)] == voiceId && channelPlaying(ch);
}

int SdlAudio::playingVoices() const {
    int n = 0;
    for (const auto& [id, v] : voices_) n += alive(id) ? 1 : 0;
    return n;
}

void SdlAudio::applyVolume(const Voice& v) {
    if (v.channel < 0) return;
    // Volume 0.5 in a group at -20 dB gives 0.05. The cap at 1 means a level above 0 dB cannot
    // lift a voice already at full volume.
    setChannelGain(v.channel, std::clamp(v.volume * groupGain(v.group), 0.0f, 1.0f));
}

// An id of 0 asks for a new voice; pump() and finishStartup() pass the id of a queued loop
// instead.
int SdlAudio::start(std::string_view name, platform::AudioGroup group, float volume, bool loop,
                    int id) {
    if (id == 0) id = nextVoice_++;
    // A loop waits for its clip rather than hold the frame up (see pump()).
    if (loop && (deferring_ || !clipReady(name))) {
        pendingLoops_.push_back({id, std::string(name), group, volume});
        return id;
    }
    Clip* c = clip(name);
    // The caller still gets an id, though no voice is stored; later calls with it simply find
    // nothing.
    if (!open_ || c->pcm.empty()) return id;
    // Voices that ended by themselves are dropped here, so voices_ does not grow with every sound
    // played.
    std::erase_if(voices_, [this](const auto& entry) { return !alive(entry.first); });

    int channel = -1;
    for (std::size_t ch = 0; ch < channelVoice_.size(); ++ch) {
        if (!channelPlaying(static_cast<int>(ch))) {
            channel = static_cast<int>(ch);
            break;
        }
    }
    // With all 32 channels busy the new sound takes index 32, and the list grows to 64.
    if (channel < 0) {
        // Every voice is busy: make room rather than drop the sound.
        channel = static_cast<int>(channelVoice_.size());
        addChannels(kChannels);
    }
    Voice v{channel, group, volume};
    applyVolume(v);  // before it starts, so it never blips at full volume
    playChannel(channel, *c, loop);
    // Overwriting the previous owner's id is what makes alive() false for it from now on.
    channelVoice_[static_cast<std::size_t>(channel)] = id;
    voices_[id] = v;
    return id;
}

int SdlAudio::playOnce(std::string_view name, platform::AudioGroup group, float volume) {
    return start(name, group, volume, false);
}

int SdlAudio::playLoop(std::string_view name, platform::AudioGroup group, float volume) {
    return start(name, group, volume, true);
}

void SdlAudio::stop(int voice) {
    // A loop stopped while still queued must not start later.
    std::erase_if(pendingLoops_, [voice](const PendingLoop& l) { return l.id == voice; });
    // An old id whose channel has been reused fails this test, so the newer sound there is not cut
    // off.
    if (alive(voice)) {
        int ch = voices_[voice].channel;
        haltChannel(ch);
        channelVoice_[static_cast<std::size_t>(ch)] = 0;
    }
    voices_.erase(voice);
}

void SdlAudio::setVoiceVolume(int voice, float volume) {
    // A queued loop has no channel yet; it will start with the volume noted here.
    for (PendingLoop& l : pendingLoops_) {
        if (l.id == voice) l.volume = volume;
    }
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    if (alive(voice)) applyVolume(it->second);
}

void SdlAudio::setLevel(std::string_view name, float decibels) {
    levels_[std::string(name)] = decibels;
    // Only live voices need the new gain now; those started later read it through groupGain().
    for (const auto& [id, v] : voices_) {
        if (alive(id)) applyVolume(v);
    }
}

}  // namespace mt::platform::sdl
