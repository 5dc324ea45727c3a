#pragma once
// A sound output that passes everything on to another but the one-shot sounds: for frames run
// faster than anyone can hear (a saved match replayed to where it was). Loops still start and
// stop, so the music of the scene is playing when the frames catch up.

#include <memory>

#include "platform/Audio.h"

namespace mt::platform {

class HushedAudio : public AudioBackend {
public:
    explicit HushedAudio(std::unique_ptr<AudioBackend> inner) : inner_(std::move(inner)) {}
    // Hands the wrapped output back.
    std::unique_ptr<AudioBackend> release() { return std::move(inner_); }

    int playOnce(std::string_view, AudioGroup, float) override { return 0; }
    int playLoop(std::string_view clip, AudioGroup group, float volume) override {
        return inner_->playLoop(clip, group, volume);
    }
    void stop(int voice) override { inner_->stop(voice); }
    void setVoiceVolume(int voice, float volume) override { inner_->setVoiceVolume(voice, volume); }
    void setLevel(std::string_view name, float decibels) override {
        inner_->setLevel(name, decibels);
    }

private:
    std::unique_ptr<AudioBackend> inner_;
};

}  // namespace mt::platform
