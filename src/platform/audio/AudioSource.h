#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Audio.h"

// A channel that plays one clip at a time, and falls silent when its object is hidden.
class AudioSource : public Component {
public:
    // A missing clip only stops what plays.
    void Play(const AudioClip* clip, float volume, bool loop) {
        Stop();
        _clip = clip;
        if (clip) _voice = Audio::Get().Play(*clip, volume, loop);
    }

    void Stop() {
        if (_voice != Audio::Voice::NONE) Audio::Get().Stop(std::exchange(_voice, Audio::Voice::NONE));
    }

    bool IsPlaying() const { return _voice != Audio::Voice::NONE && Audio::Get().IsPlaying(_voice); }
    const AudioClip* Clip() const { return _clip; }

private:
    void OnHide() override { Stop(); }

    const AudioClip* _clip = nullptr;
    Audio::Voice _voice = Audio::Voice::NONE;
};
