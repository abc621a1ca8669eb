/*
 * Static calls reach the one instance that Initialize sets up: music runs on its single
 * AudioSource, and one-shot effects are noted in a list that LateUpdate empties. Looping effects
 * need no instance and play on the caller's source.
 */
#include "core/sound/SoundManager.h"

#include <algorithm>

#include "core/OptionManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

void SoundManager::Initialize() {
    if (_instance) return;
    _instance = &FindOrCreateManager<SoundManager>("SoundManager");
    _instance->_bgmSource = &_instance->Owner().GetOrAdd<AudioSource>();
}

void SoundManager::PlayBGM(std::string_view path, bool loop, float volume) {
    // Noted before the checks, so music asked for while the option is off can still be started by
    // ResumeBGM.
    _bgmPath = path;
    _bgmVolume = volume;
    if (!_instance || !OptionManager::GetEnableBGM()) return;

    AudioSource& channel = *_instance->_bgmSource;
    const AudioClip* clip = AudioClip::Load(_bgmPath);
    if (channel.IsPlaying() && channel.Clip() == clip) return;
    channel.Play(clip, volume, loop);
}

void SoundManager::ResumeBGM() {
    // Passes a copy, since PlayBGM assigns its argument to _bgmPath and would otherwise read from
    // the string it overwrites.
    PlayBGM(std::string(_bgmPath), true, _bgmVolume);
}

void SoundManager::StopBGM() {
    if (_instance) _instance->_bgmSource->Stop();
}

void SoundManager::PlayEffect(std::string_view path, float volume) {
    if (!path.empty() && OptionManager::GetEnableEffect()) PlayEffect(AudioClip::Load(path), volume);
}

void SoundManager::PlayEffect(const AudioClip* clip, float volume) {
    if (!_instance || !clip || !OptionManager::GetEnableEffect()) return;

    std::vector<const AudioClip*>& played = _instance->_playedClipList;
    // The clip alone counts: a second request in the frame is dropped even at another volume.
    if (std::ranges::find(played, clip) != played.end()) return;
    played.push_back(clip);
    Audio::Get().PlayOnce(*clip, volume);
}

void SoundManager::PlayEffectLoop(AudioSource& source, std::string_view path, float volume) {
    if (!path.empty() && OptionManager::GetEnableEffect()) source.Play(AudioClip::Load(path), volume, true);
}
