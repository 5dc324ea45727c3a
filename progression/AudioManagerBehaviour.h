#pragma once
// Puts the profile's music and effect settings on the sound mixer and flips them. Its object
// also carries the match's music source, which the win and exclusive card moves silence.

#include "platform/Component.h"

namespace mt::platform {
class AudioSource;
class Mixer;
}  // namespace mt::platform

namespace mt {

// The two mixer channels, each either on (0 dB) or off (-80 dB).
class AudioManagerBehaviour : public platform::Component {
public:
    static constexpr float MAX_VOLUME_IN_FLOAT = 0.0f;
    static constexpr float MIN_VOLUME_IN_FLOAT = -80.0f;

    // The mixer with the "musicVol" and "sfxVol" levels; the engine's own when the scene sets none.
    platform::Mixer* _masterMixer = nullptr;
    // Start the music source's loop when switched on, as a music player placed in a scene does.
    bool playMusicOnActivate = true;

    // Takes the engine's mixer unless the scene gave one, and finds the music source beside it.
    void onCreate() override;
    // Applies both settings to the mixer, then starts the music.
    void onActivate() override;
    // The music stops with the object.
    void onDeactivate() override;

    // Music off when it is exactly on, otherwise on; applied and saved.
    void ToggleMusic();
    // The same for the sound effects.
    void ToggleSFX();
    // True while the music is on: the pause panel's "musicIsMute" reads it this way round.
    bool GetMusicIsMute() const;
    // True while the effects are on, read the same way round.
    bool GetSFXIsMute() const;

    // The music source on this object, or null.
    platform::AudioSource* GetAudioSource() const { return _audioSource; }
    // Silences or restores the music source (the win, exclusive card moves).
    void SetAudioSourceMute(bool mute);

private:
    platform::AudioSource* _audioSource = nullptr;
};

}  // namespace mt
