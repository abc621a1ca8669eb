#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

class AudioSource;
struct AudioClip;

// Plays the music and the sound effects, by resource path ("Sound/BGM") and as far as the options allow.
// An effect starts at most once a frame, so forty heroes firing together sound like one.
class SoundManager : public Component {
public:
    static void Initialize();

    // Music that is playing already goes on as it is.
    static void PlayBGM(std::string_view path, bool loop = true, float volume = 1);
    // Plays the music last asked for again, looping, at the volume it was asked for.
    static void ResumeBGM();
    static void StopBGM();

    // An empty path or a missing sound plays nothing. Effects are heard alike wherever they happen.
    static void PlayEffect(std::string_view path, float volume = 1);
    static void PlayEffect(std::string_view path, Vec3, float volume = 1) { PlayEffect(path, volume); }
    static void PlayEffect(const AudioClip* clip, float volume = 1);
    static void PlayEffect(const AudioClip* clip, Vec3, float volume = 1) { PlayEffect(clip, volume); }
    static void PlayEffectLoop(AudioSource& source, std::string_view path, float volume = 1);

private:
    void LateUpdate() override { _playedClipList.clear(); }

    static inline SoundManager* _instance = nullptr;
    static inline std::string _bgmPath;
    static inline float _bgmVolume = 1;

    AudioSource* _bgmSource = nullptr;
    std::vector<const AudioClip*> _playedClipList;  // started in this frame
};
