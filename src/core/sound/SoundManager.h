#pragma once

#include <string_view>

#include "platform/math/Vector.h"

// Plays the music and the sound effects, by resource path ("Sound/BGM") and as far as the options allow.
// An effect starts at most once a frame, so forty heroes firing together sound like one.
class SoundManager {
public:
    static void Initialize();

    // Music that is playing already goes on as it is.
    static void PlayBGM(std::string_view path, bool loop = true, float volume = 1);
    // Plays the music last asked for again, looping, at the volume it was asked for.
    static void ResumeBGM();
    static void StopBGM();

    // An empty path or a missing sound plays nothing. Effects are heard alike wherever they happen.
    static void PlayEffect(std::string_view path, float volume = 1);
    static void PlayEffect(std::string_view path, const Vector3& position, float volume = 1);
};
