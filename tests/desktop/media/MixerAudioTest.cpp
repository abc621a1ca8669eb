/*
 * Plays sounds through the real mixer into a file and judges the samples or the state of the
 * voices. Record is the centre of it: it plays one long sound, lets the test act while that
 * sounds, then closes the device and reads the file. The peak of the samples tells how loud the
 * mix was.
 */
#include <cstring>
#include <thread>

#include "desktop/media/MixerAudio.h"
#include "desktop/system/PosixFileSystem.h"
#include "drive/TemporaryFolder.h"
#include "support/EngineTest.h"

namespace {

// SDL's disk driver writes what a loudspeaker would play to a file, as fast as it can mix it.
class MixerAudioTest : public EngineTest {
protected:
    MixerAudioTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        // SDL looks at these variables when the device is opened, so they have to be set before
        // this.
        _audio = desktop::OpenAudio();
    }

    // The samples of a long sound, and of whatever `meanwhile` keeps playing over it.
    std::vector<float> Record(float volume, const std::function<void()>& meanwhile) {
        const Audio::Voice voice = _audio->Play(*AudioClip::Load("Sound/boss"), volume, false);
        // The long sound serves as the clock: the loop runs until the mixer has played it to its
        // end.
        while (_audio->IsPlaying(voice)) {
            meanwhile();
            std::this_thread::yield();
        }
        // Closing the device comes before reading, so that the file is finished. It also leaves
        // _audio null, so a test can record only once and must not touch the audio afterwards.
        _audio.reset();
        const std::string bytes = desktop::PosixFileSystem().Read(_file).value_or("");
        // The file is taken as plain floats, and a missing one gives no samples and a peak of 0.
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    static float PeakOf(const std::vector<float>& samples) {
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    drive::TemporaryFolder _folder;
    // The order of these members matters: the path needs the folder, and the audio, declared last,
    // closes its file before the folder is destroyed.
    std::string _file = _folder.Path() / "sound.pcm";
    std::unique_ptr<Audio> _audio;
};

TEST_F(MixerAudioTest, PlaysASoundAtItsVolume) {
    _audio->SetVolume(0.5f);
    // The range from 0.095 to 0.155 is narrow enough to show it when one of the two volumes is
    // left out, as the peak would then be about 0.25.
    EXPECT_NEAR(PeakOf(Record(0.5f, [] {})), 0.125f, 0.03f);
}

TEST_F(MixerAudioTest, ACrowdOfEffectsNeitherClipsNorStopsTheMusic) {
    const Audio::Voice music = _audio->Play(*AudioClip::Load("Sound/BGM"), 1, true);
    const Audio::Voice flame = _audio->Play(*AudioClip::Load("Sound/spray_flame"), 1, true);
    bool uninterrupted = true;
    const float peak = PeakOf(Record(1, [&] {
        // Six more effects start on every pass without a pause, far faster than they end. The
        // mixer has to limit them without taking the voices of the music or the flame.
        for (const char* name :
             {"blast_big", "blast_ice", "shot_cannon", "shot_rifle", "boss_stomp", "enchant"})
            _audio->PlayOnce(*AudioClip::Load(std::string("Sound/") + name), 1);
        uninterrupted &= _audio->IsPlaying(music) && _audio->IsPlaying(flame);
    }));
    EXPECT_TRUE(uninterrupted);
    EXPECT_GT(peak, 0.5f);
    // A peak of 1 would mean that the mix hit its ceiling, while the check above it makes sure
    // that the crowd was heard at all.
    EXPECT_LT(peak, 1);
}

TEST_F(MixerAudioTest, StopsOnlyTheVoiceThatIsNamed) {
    const AudioClip& clip = *AudioClip::Load("Sound/spray_flame");
    const Audio::Voice first = _audio->Play(clip, 1, true);
    _audio->Stop(first);
    const Audio::Voice second = _audio->Play(clip, 1, true);
    // `first` is out of date by now. If its slot went to the second sound, stopping it again must
    // still leave that one playing.
    _audio->Stop(first);
    EXPECT_FALSE(_audio->IsPlaying(first));
    EXPECT_TRUE(_audio->IsPlaying(second));
}

}  // namespace
