/*
 * Sends one-shot and looping clips to the engine's audio backend, holding the voice id of a
 * running loop so that it can be muted or stopped later.
 */
#include "platform/AudioSource.h"

#include "platform/Engine.h"

namespace mt::platform {

void AudioSource::play() {
    playClip(clip);
}

void AudioSource::playClip(const std::string& name) {
    ++plays_;
    if (!mute_ && !name.empty()) engine().audio().playOnce(name, group, volume);
}

void AudioSource::playLoop() {
    if (loopVoice_ != 0 || clip.empty()) return;
    // A muted loop still starts, at volume 0, so that setMute(false) can bring it back by volume
    // alone.
    loopVoice_ = engine().audio().playLoop(clip, group, mute_ ? 0.0f : volume);
}

void AudioSource::stopLoop() {
    if (loopVoice_ == 0) return;
    engine().audio().stop(loopVoice_);
    loopVoice_ = 0;
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    if (loopVoice_ != 0) engine().audio().setVoiceVolume(loopVoice_, mute_ ? 0.0f : volume);
}

}  // namespace mt::platform
