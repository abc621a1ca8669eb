#pragma once

#include <set>

#include "platform/services/Audio.h"

// Sound for a device that has none: effects end at once, and loops go on until they are stopped.
class SilentAudio : public Audio {
public:
    void PlayOnce(const AudioClip&, float) override {}

    Voice Play(const AudioClip&, float, bool loop) override {
        const Voice voice{++_lastVoice};
        if (loop) _loops.insert(voice);
        return voice;
    }

    bool IsPlaying(Voice voice) const override { return _loops.contains(voice); }
    void Stop(Voice voice) override { _loops.erase(voice); }
    void SetVolume(float volume) override { _volume = volume; }
    float Volume() const { return _volume; }

private:
    float _volume = 1;
    unsigned _lastVoice = 0;
    std::set<Voice> _loops;
};
