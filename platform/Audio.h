#pragma once
// Sound output: named clips played once or looped, and a mixer with levels in decibels.

#include <string>
#include <string_view>
#include <unordered_map>

namespace mt::platform {

// Which mixer level a sound is heard under.
enum class AudioGroup { Music, Sfx };

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Plays a clip once; returns a voice id (0 when nothing plays).
    virtual int playOnce(std::string_view clip, AudioGroup group, float volume) = 0;
    // Starts a clip looping; returns its voice id.
    virtual int playLoop(std::string_view clip, AudioGroup group, float volume) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVoiceVolume(int voice, float volume) = 0;
    // Sets a mixer level ("musicVol", "sfxVol") in decibels; -80 is silence.
    virtual void setLevel(std::string_view name, float decibels) = 0;
};

// Records levels and plays nothing: for headless runs and tests.
class NullAudio : public AudioBackend {
public:
    int playOnce(std::string_view, AudioGroup, float) override { return ++played; }
    int playLoop(std::string_view, AudioGroup, float) override { return ++played; }
    void stop(int) override {}
    void setVoiceVolume(int, float) override {}
    void setLevel(std::string_view name, float decibels) override {
        levels[std::string(name)] = decibels;
    }
    int played = 0;
    std::unordered_map<std::string, float> levels;
};

// The mixer the game talks to: remembers the levels and passes them to the backend.
class Mixer {
public:
    explicit Mixer(AudioBackend& backend) : backend_(&backend) {}
    void rebind(AudioBackend& backend);
    void setFloat(std::string_view name, float decibels);
    // The level last set, or 0 dB.
    float getFloat(std::string_view name) const;

private:
    AudioBackend* backend_;
    std::unordered_map<std::string, float> levels_;
};

}  // namespace mt::platform
