#pragma once

#include <string>
#include <string_view>

#include "platform/base/Service.h"

// A sound of the resource folder. There is one for each path, so pointers compare.
struct AudioClip {
    // Null when there is no such resource.
    static const AudioClip* Load(std::string_view path);

    std::string path;
    std::string file;
};

// The loudspeaker.
class Audio : public Service<Audio> {
public:
    enum class Voice : unsigned { NONE };

    // A short effect. In a crowd of them it may be dropped or cut short.
    virtual void PlayOnce(const AudioClip& clip, float volume) = 0;
    // A sound that keeps its voice until it ends or is stopped.
    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void Stop(Voice voice) = 0;
    // Of everything at once, from 0 to 1.
    virtual void SetVolume(float volume) = 0;
};
