#pragma once
// A sound emitter: plays its clip once or looping under one mixer group, and can be muted.

#include <string>

#include "platform/Audio.h"
#include "platform/Component.h"

namespace mt::platform {

class AudioSource : public Component {
public:
    AudioSource() { skipFrameHooks(); }
    std::string clip;
    AudioGroup group = AudioGroup::Sfx;
    float volume = 1.0f;

    void play();
    void playClip(const std::string& name);
    void playLoop();
    void stopLoop();
    bool looping() const { return loopVoice_ != 0; }
    void setMute(bool mute);
    bool mute() const { return mute_; }
    // Number of one-shot plays so far (tests and the trace read it).
    int plays() const { return plays_; }

    void onDestroy() override { stopLoop(); }

private:
    int loopVoice_ = 0;
    bool mute_ = false;
    int plays_ = 0;
};

}  // namespace mt::platform
