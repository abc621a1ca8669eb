/*
 * Plays sounds through SDL_mixer, with a limiter over the finished mix. Short effects, held sounds
 * and one long piece of music are kept apart: the first two have their own ranges of channels, the
 * last uses the mixer's music stream. Play returns a voice that IsPlaying and Stop look up again,
 * while PlayOnce returns nothing to hold on to. OpenAudio falls back to SilentAudio when no device
 * opens.
 */
#include "desktop/media/MixerAudio.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <span>
#include <unordered_map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "desktop/Owned.h"
#include "platform/base/Log.h"
#include "platform/headless/SilentAudio.h"
#include "platform/math/Math.h"

namespace desktop {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int SPEAKERS = 2;
constexpr int BUFFER_FRAMES = 1024;
// The division drops the fraction, 352.8 to 352, so one second of sound is reckoned as 1002
// milliseconds.
constexpr uint32_t BYTES_PER_MILLISECOND = SAMPLE_RATE * SPEAKERS * sizeof(float) / 1000;

// Channels 0 to 15 are for PlayOnce and 16 to 23 for Play, so a burst of effects cannot cut off a
// held sound.
constexpr int EFFECT_CHANNELS = 16;
constexpr int HELD_CHANNELS = 8;
constexpr int MOST_COPIES_OF_AN_EFFECT = 3;
// More effects than this together are no louder than this many.
constexpr float FULL_VOLUME_EFFECTS = 4;
// Anything longer is music, and is read from its file as it plays.
constexpr uintmax_t LARGEST_LOADED_FILE = 2'000'000;

// Turns the whole mix down the moment that it would clip, and back up over a tenth of a second.
class Limiter {
public:
    // May be called while the sound thread is in `Process`.
    void SetVolume(float volume) { _volume = volume; }

    void Process(std::span<float> samples) {
        const float volume = _volume;
        for (float& sample : samples) {
            // Each step closes 1/8820 of the gap to full gain, and a tenth of a second holds 8820
            // samples over both speakers, so about 63% of a drop is regained in that time.
            _gain += (1 - _gain) * RECOVERY;
            // A sample of 1.9 at full gain sets the gain to 0.5 and leaves at 0.95. Volume is
            // applied afterwards, so it does not alter when the limiter acts.
            if (std::abs(sample) * _gain > CEILING) _gain = CEILING / std::abs(sample);
            sample *= _gain * volume;
        }
    }

private:
    static constexpr float CEILING = 0.95f;
    static constexpr float RECOVERY = 10.0f / (SAMPLE_RATE * SPEAKERS);

    float _gain = 1;
    std::atomic<float> _volume = 1;
};

int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

class MixerAudio : public Audio {
public:
    MixerAudio() {
        Mix_AllocateChannels(static_cast<int>(_channels.size()));
        const auto limit = [](void* limiter, Uint8* bytes, int size) {
            static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(bytes), size / sizeof(float)});
        };
        // The mixer keeps this pointer, so the limiter must stay in place until the device is
        // closed.
        Mix_SetPostMix(limit, &_limiter);
    }

    // Sounds are freed while the mixer is still open. Left to the members' own destructors, that
    // would happen after it had closed.
    ~MixerAudio() override {
        _music.reset();
        _chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayOnce(const AudioClip& clip, float volume) override {
        if (volume <= 0) return;
        // Starts at one to count the effect about to play.
        int sounding = 1;
        int copies = 0;
        for (int channel = 0; channel < EFFECT_CHANNELS; ++channel) {
            if (!Mix_Playing(channel)) continue;
            ++sounding;
            copies += _channels[channel].clip == &clip;
        }
        // Loudness is shared by power, hence the root: with 16 sounding, the new one plays at
        // sqrt(4 / 16), half its volume. Those already playing keep theirs.
        const float share = std::sqrt(std::min(1.0f, FULL_VOLUME_EFFECTS / static_cast<float>(sounding)));
        // A fourth copy takes over the copy nearest to its end instead of another channel.
        const AudioClip* const replaced = copies >= MOST_COPIES_OF_AN_EFFECT ? &clip : nullptr;
        Start(LeastMissed(0, EFFECT_CHANNELS, replaced), clip, volume * share, false);
    }

    Voice Play(const AudioClip& clip, float volume, bool loop) override {
        const Voice voice{++_lastVoice};
        std::error_code error;
        // When the size cannot be read, file_size returns the largest value, so the clip takes the
        // music path and a failed load is logged there.
        if (std::filesystem::file_size(clip.file, error) > LARGEST_LOADED_FILE) {
            // There is one music stream, so a new long piece ends the one before.
            _music.reset(Mix_LoadMUS(clip.file.c_str()));
            Mix_VolumeMusic(MixerVolume(volume));
            if (!_music || Mix_PlayMusic(_music.get(), loop ? -1 : 0) != 0) LogFailure(clip);
            return _musicVoice = voice;
        }
        const int channel = LeastMissed(EFFECT_CHANNELS, EFFECT_CHANNELS + HELD_CHANNELS, nullptr);
        Start(channel, clip, volume, loop);
        // Start resets the channel's voice, so the new one is written after it. A voice whose
        // channel was taken over is no longer found.
        return _channels[channel].voice = voice;
    }

    bool IsPlaying(Voice voice) const override {
        // NONE has to leave first, as it matches both the initial music voice and channels used by
        // PlayOnce.
        if (voice == Voice::NONE) return false;
        if (voice == _musicVoice) return Mix_PlayingMusic();
        const int channel = ChannelOf(voice);
        // A missing voice gives -1, which Mix_Playing would take to mean all channels.
        return channel >= 0 && Mix_Playing(channel);
    }

    void Stop(Voice voice) override {
        if (!IsPlaying(voice)) return;
        if (voice == _musicVoice) {
            Mix_HaltMusic();
        } else {
            Mix_HaltChannel(ChannelOf(voice));
        }
    }

    void SetVolume(float volume) override { _limiter.SetVolume(Clamp01(volume)); }

private:
    struct Channel {
        const AudioClip* clip = nullptr;
        Voice voice = Voice::NONE;
        // In SDL's millisecond ticks. Looping sounds hold the largest value, so they are replaced
        // last.
        uint64_t endsAt = 0;
    };

    static void LogFailure(const AudioClip& clip) {
        Log::Error("cannot play {}: {}", clip.path, Mix_GetError());
    }

    int ChannelOf(Voice voice) const {
        const auto found = std::ranges::find(_channels, voice, &Channel::voice);
        return found == _channels.end() ? -1 : static_cast<int>(found - _channels.begin());
    }

    // A silent channel, else the one nearest to its end; among those that play `clip`, if one is given.
    int LeastMissed(int first, int end, const AudioClip* clip) const {
        int best = -1;
        for (int channel = first; channel < end; ++channel) {
            if (clip && _channels[channel].clip != clip) continue;
            if (!clip && !Mix_Playing(channel)) return channel;
            if (best < 0 || _channels[channel].endsAt < _channels[best].endsAt) best = channel;
        }
        return best;
    }

    void Start(int channel, const AudioClip& clip, float volume, bool loop) {
        // Chunks are cached by the clip's address, so a clip must stay where it is. A failed load
        // stays cached as null: it is logged once and not tried again.
        const auto [loaded, isNew] = _chunks.try_emplace(&clip);
        if (isNew) loaded->second.reset(Mix_LoadWAV(clip.file.c_str()));
        Mix_Chunk* const chunk = loaded->second.get();
        if (!chunk) {
            if (isNew) LogFailure(clip);
            return;
        }
        const uint64_t endsAt = loop ? UINT64_MAX : SDL_GetTicks64() + chunk->alen / BYTES_PER_MILLISECOND;
        _channels[channel] = {&clip, Voice::NONE, endsAt};
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    }

    std::array<Channel, EFFECT_CHANNELS + HELD_CHANNELS> _channels;
    std::unordered_map<const AudioClip*, Owned<Mix_Chunk, Mix_FreeChunk>> _chunks;
    Owned<Mix_Music, Mix_FreeMusic> _music;
    Voice _musicVoice = Voice::NONE;
    unsigned _lastVoice = 0;
    Limiter _limiter;
};

}  // namespace

// Allowing no changes to the format makes SDL convert for the device if needed, so the limiter can
// rely on getting stereo floats at SAMPLE_RATE.
std::unique_ptr<Audio> OpenAudio() {
    // Floats leave room above full scale until the limiter has had its turn.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, SPEAKERS, BUFFER_FRAMES, nullptr, 0) == 0)
        return std::make_unique<MixerAudio>();
    Log::Warning("playing without sound: {}", SDL_GetError());
    return std::make_unique<SilentAudio>();
}

}  // namespace desktop
