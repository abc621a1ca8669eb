/*
 * Plays effects, music and button clicks through SoundManager into an audio device that writes
 * down what was started and at which volume. The recorder is installed before SoundManager is
 * initialized, because members are built before the body of the constructor runs. The option
 * switches and the buttons are then changed between calls to see what is held back, replaced or
 * resumed.
 */
#include <gmock/gmock.h>

#include "core/OptionManager.h"
#include "core/sound/ClickSounds.h"
#include "core/sound/SoundManager.h"
#include "platform/Resources.h"
#include "platform/headless/SilentAudio.h"
#include "platform/scene/Object.h"
#include "platform/ui/widgets/Button.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class RecordingAudio : public SilentAudio {
public:
    // Effects are noted and not passed on, as no test asks about their voices.
    void PlayOnce(const AudioClip& clip, float volume) override { started.emplace_back(clip.path, volume); }

    Voice Play(const AudioClip& clip, float volume, bool loop) override {
        started.emplace_back(clip.path, volume);
        // Music goes on to the silent device, so that IsPlaying can tell later whether the voice
        // was stopped.
        return lastVoice = SilentAudio::Play(clip, volume, loop);
    }

    std::vector<std::pair<std::string, float>> started;
    Voice lastVoice = Voice::NONE;
};

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() {
        for (const char* clip : {"a", "b"}) Resources::Override(clip, ".wav", "");
        SoundManager::Initialize();
    }

    RecordingAudio& _audio = Audio::Install(std::make_unique<RecordingAudio>());
};

TEST_F(SoundManagerTest, AnEffectStartsOnceAFrame) {
    // The second "a" falls in the same frame as the first and is dropped, while the empty and the
    // missing path start nothing. After the step "a" may sound again.
    for (const char* path : {"a", "b", "a", "", "missing"}) SoundManager::PlayEffect(path, 0.5f);
    Step();
    SoundManager::PlayEffect("a", Vec3::UP, 1);
    EXPECT_THAT(_audio.started, ElementsAre(Pair("a", 0.5f), Pair("b", 0.5f), Pair("a", 1)));
}

TEST_F(SoundManagerTest, NoEffectPlaysWhileTheyAreOff) {
    OptionManager::EnableEffect(false);
    SoundManager::PlayEffect("a");
    SoundManager::PlayEffect(AudioClip::Load("a"));
    EXPECT_THAT(_audio.started, IsEmpty());
}

TEST_F(SoundManagerTest, MusicThatPlaysIsNotRestartedAndOtherMusicReplacesIt) {
    SoundManager::PlayBGM("a", true, 0.5f);
    const Audio::Voice first = _audio.lastVoice;
    // Asking for the music that plays changes nothing, not even its volume: the record keeps the
    // 0.5 of the first call.
    SoundManager::PlayBGM("a", true, 1);
    SoundManager::PlayBGM("b", true, 1);
    EXPECT_THAT(_audio.started, ElementsAre(Pair("a", 0.5f), Pair("b", 1)));
    EXPECT_FALSE(_audio.IsPlaying(first));
}

TEST_F(SoundManagerTest, MusicSwitchedBackOnIsTheLastAskedForAtItsVolume) {
    SoundManager::PlayBGM("a", true, 1);
    OptionManager::EnableBGM(false);
    // While music is off the request is only remembered. No new voice starts, so lastVoice is
    // still that of "a", which the switch has stopped.
    SoundManager::PlayBGM("b", true, 0.5f);
    EXPECT_FALSE(_audio.IsPlaying(_audio.lastVoice));

    OptionManager::EnableBGM(true);
    EXPECT_THAT(_audio.started, ElementsAre(Pair("a", 1), Pair("b", 0.5f)));
    EXPECT_TRUE(_audio.IsPlaying(_audio.lastVoice));
}

TEST_F(SoundManagerTest, AButtonClicksUnlessItIsSwitchedOffOrRefusesThePress) {
    Object& object = Instantiate(R"(<Object component="UIButtonSound" clip="a"/>)");
    PointerListener& sound = *object.Get<UIButtonSound>();
    Button& button = object.Add<Button>();

    button.SetEnabled(false);
    sound.OnPointerDown({});
    // The button is enabled again before it is made to refuse presses, so that each of the two
    // states is tested by itself.
    button.SetEnabled(true);
    button.SetInteractable(false);
    sound.OnPointerDown({});
    EXPECT_THAT(_audio.started, IsEmpty());
    button.SetInteractable(true);
    sound.OnPointerDown({});
    EXPECT_THAT(_audio.started, ElementsAre(Pair("a", 1)));
}

}  // namespace
