/*
 * Carries the two stored sound levels from ProfileData to the mixer and back again when the player
 * flips one. onCreate has to run before the rest, because activation and both toggles use the
 * mixer it picks. A toggle changes the profile first, then the mixer, then saves, so the three
 * hold the same level. The music source is optional and is checked before each use.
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
    return level == AudioManagerBehaviour::MAX_VOLUME_IN_FLOAT
               ? AudioManagerBehaviour::MIN_VOLUME_IN_FLOAT
               : AudioManagerBehaviour::MAX_VOLUME_IN_FLOAT;
}
}  // namespace

void AudioManagerBehaviour::onCreate() {
    if (!_masterMixer) _masterMixer = &engine().mixer();
    _audioSource = object().getComponent<platform::AudioSource>();
}

void AudioManagerBehaviour::onActivate() {
    _masterMixer->setFloat("musicVol", ProfileData::settings_music);
    _masterMixer->setFloat("sfxVol", ProfileData::settings_sfx);
    // An empty clip counts as no music: the levels above still apply, but no loop starts.
    if (playMusicOnActivate && _audioSource && !_audioSource->clip.empty()) {
        _audioSource->playLoop();
    }
}

void AudioManagerBehaviour::onDeactivate() {
    if (_audioSource) _audioSource->stopLoop();
}

// The profile's level decides, not the mixer's: 0 turns to -80, while -80 or an in-between -30
// turns to 0.
void AudioManagerBehaviour::ToggleMusic() {
    ProfileData::settings_music = Toggled(ProfileData::settings_music);
    _masterMixer->setFloat("musicVol", ProfileData::settings_music);
    ProfileData::SaveSettingsData();
}

void AudioManagerBehaviour::ToggleSFX() {
    ProfileData::settings_sfx = Toggled(ProfileData::settings_sfx);
    _masterMixer->setFloat("sfxVol", ProfileData::settings_sfx);
    ProfileData::SaveSettingsData();
}

bool AudioManagerBehaviour::GetMusicIsMute() const {
    return ProfileData::settings_music == MAX_VOLUME_IN_FLOAT;
}

bool AudioManagerBehaviour::GetSFXIsMute() const {
    return ProfileData::settings_sfx == MAX_VOLUME_IN_FLOAT;
}

void AudioManagerBehaviour::SetAudioSourceMute(bool mute) {
    if (_audioSource) _audioSource->setMute(mute);
}

}  // namespace mt
