/*
 * Keeps the mixer's two levels equal to the profile's settings. Activation pushes the stored
 * levels, and a toggle changes the profile, then the mixer, then saves. The profile holds the
 * state, so the mute getters read it and not the mixer. onCreate must come before activation and
 * the toggles, which use its pointers unchecked.
 */
#include "progression/AudioManagerBehaviour.h"

#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "progression/ProfileData.h"

namespace mt {

namespace {
// Anything but exactly on counts as off, so a level written by another build toggles to on.
float Toggled(float level) {
    // 0 gives -80, while -80 and an in-between -20 both give 0.
    return level == AudioManagerBehaviour::MAX_VOLUME_IN_FLOAT
               ? AudioManagerBehaviour::MIN_VOLUME_IN_FLOAT
               : AudioManagerBehaviour::MAX_VOLUME_IN_FLOAT;
}
}  // namespace

void AudioManagerBehaviour::onCreate() {
    if (!_masterMixer) _masterMixer = &engine().mixer();
    _audioSource = &requireOwnComponent<platform::AudioSource>();
}

void AudioManagerBehaviour::onActivate() {
    _masterMixer->setFloat("musicVol", profile().settings_music);
    _masterMixer->setFloat("sfxVol", profile().settings_sfx);
    // The levels are set first so the loop starts at the saved volume; a source without a clip is
    // left alone.
    if (playMusicOnActivate && !_audioSource->clip.empty()) {
        _audioSource->playLoop();
    }
}

void AudioManagerBehaviour::onDeactivate() {
    _audioSource->stopLoop();
}

void AudioManagerBehaviour::ToggleMusic() {
    profile().settings_music = Toggled(profile().settings_music);
    _masterMixer->setFloat("musicVol", profile().settings_music);
    profile().SaveSettingsData();
}

void AudioManagerBehaviour::ToggleSFX() {
    profile().settings_sfx = Toggled(profile().settings_sfx);
    _masterMixer->setFloat("sfxVol", profile().settings_sfx);
    profile().SaveSettingsData();
}

bool AudioManagerBehaviour::GetMusicIsMute() const {
    return profile().settings_music == MAX_VOLUME_IN_FLOAT;
}

bool AudioManagerBehaviour::GetSFXIsMute() const {
    return profile().settings_sfx == MAX_VOLUME_IN_FLOAT;
}

// Acts on the source alone, so the saved music setting survives a temporary silence.
void AudioManagerBehaviour::SetAudioSourceMute(bool mute) {
    _audioSource->setMute(mute);
}

}  // namespace mt
