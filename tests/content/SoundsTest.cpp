// Listens to the baked sounds, as far as a program can.

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <span>

#include <pugixml.hpp>

#include "bake/sound/Clip.h"
#include "platform/Resources.h"
#include "support/EngineTest.h"

namespace bake::sound {
namespace {

// Must match the volume at which the game plays them, or the mix below would measure a different
// battle.
constexpr float PLAY_VOLUME = 0.5f;  // of the music and of every weapon

// The first channel of a baked sound.
Samples Load(const std::string& path) {
    // Offsets in a plain 44-byte WAV header: the channel count sits at byte 22, the samples follow
    // the header. A file with extra chunks before its data would be misread.
    constexpr size_t CHANNELS_AT = 22;
    constexpr size_t DATA_AT = 44;
    const std::string wav = Resources::Read(path, ".wav").value();
    Samples samples;
    // Steps over a whole frame at a time, 2 bytes for mono and 4 for stereo, so only the first
    // channel is read.
    for (size_t at = DATA_AT; at < wav.size(); at += sizeof(int16_t) * wav[CHANNELS_AT]) {
        int16_t sample = 0;
        std::memcpy(&sample, &wav[at], sizeof sample);
        samples.push_back(float(sample) / INT16_MAX);
    }
    return samples;
}

float Peak(const Samples& samples) {
    return Clip{{samples}}.GetPeak();
}

// The root mean square, which follows how loud a sound seems better than its peak does. Samples
// alternating between 0.5 and -0.5 give 0.5. The span must not be empty, as its size is the
// divisor.
double Loudness(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return std::sqrt(energy / double(samples.size()));
}

// Reads the weapon table as plain XML, without DataManager, because these tests need only the
// sound names. The nodes handed out point into _table and stay valid as long as the fixture does.
class Sounds : public EngineTest {
protected:
    Sounds() { _table.load_file("assets/tables/weapon.xml"); }

    std::vector<pugi::xml_node> Weapons() const {
        const auto rows = _table.document_element().children("row");
        return {rows.begin(), rows.end()};
    }

    static std::vector<std::string> SoundsOf(pugi::xml_node weapon) {
        std::vector<std::string> paths;
        for (const char* attribute : {"sound", "hit_sound"}) {
            const std::string name = weapon.attribute(attribute).value();
            // A missing attribute reads as an empty string in pugixml, so a weapon without a hit
            // sound just adds nothing.
            if (!name.empty()) paths.push_back("Sound/" + name);
        }
        return paths;
    }

private:
    pugi::xml_document _table;
};

TEST_F(Sounds, EveryNamedSoundExists) {
    std::vector<std::string> paths = {"Sound/BGM",
                                      "Sound/boss",
                                      "Sound/click",
                                      "Sound/enchant",
                                      "Sound/enchant_success",
                                      "Sound/etfx_shoot_nuke02"};
    // Also catches a table that failed to load, which would otherwise leave no weapons to check
    // and let the test pass.
    ASSERT_FALSE(Weapons().empty());
    for (const pugi::xml_node weapon : Weapons())
        std::ranges::copy(SoundsOf(weapon), std::back_inserter(paths));
    for (const std::string& path : paths) EXPECT_TRUE(Resources::Exists(path, ".wav")) << path;
}

TEST_F(Sounds, EffectsAreAudibleAndStartAndEndCleanly) {
    const auto paths = Resources::List("Sound/", ".wav");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        if (path == "Sound/BGM") continue;
        const Samples samples = Load(path);
        ASSERT_GT(Loudness(samples), 0.01) << path;
        EXPECT_LT(Peak(samples), 0.6f) << path << " leaves no room for the music";
        // A sound that starts or ends away from zero makes the speaker jump, which is heard as a
        // click.
        EXPECT_NEAR(samples.front(), 0, 0.001) << path;
        EXPECT_NEAR(samples.back(), 0, 0.001) << path;
    }
}

TEST_F(Sounds, TheMusicLoopsWithoutGapOrClick) {
    const Samples music = Load("Sound/BGM");
    ASSERT_GE(music.size(), ToFrames(60));
    EXPECT_LT(Peak(music), 0.95f);
    // Measures whole seconds one by one, since a silent gap would vanish in the average of the
    // full track. A remainder shorter than a second is not measured.
    for (size_t start = 0; start + SAMPLE_RATE <= music.size(); start += SAMPLE_RATE) {
        EXPECT_GT(Loudness(std::span(music).subspan(start, SAMPLE_RATE)), 0.02)
            << start / SAMPLE_RATE << " s";
    }

    // The step across the seam is no steeper than the steps that lead up to it.
    float steepest = 0;
    // The last hundredth of a second serves as the yardstick: a jump from the last sample to the
    // first is only heard as a click if it is steeper than the wave around it.
    for (size_t frame = music.size() - ToFrames(0.01); frame < music.size(); ++frame) {
        steepest = std::max(steepest, std::abs(music[frame] - music[frame - 1]));
    }
    EXPECT_LE(std::abs(music.front() - music.back()), steepest);
}

TEST_F(Sounds, FortyHeroesNeitherClipNorDrownTheMusic) {
    constexpr size_t HEROES = 40;
    constexpr double BATTLE_SECONDS = 10;
    const std::map<std::string, double> unusualPace = {{"minigun", 0.1}, {"spray", 3}};
    constexpr double USUAL_PACE = 0.5;  // seconds from shot to shot, reloads included

    auto weapons = Weapons();
    std::erase_if(weapons,
                  [](pugi::xml_node row) { return std::strstr(row.attribute("id").value(), "zombie"); });
    // The generator keeps its default seed, so the same battle is played on every run and a
    // failure can be repeated.
    std::minstd_rand random;
    std::uniform_real_distribution<double> unsteady(0.7, 1.3);

    Samples battle;
    for (size_t hero = 0; hero < HEROES; ++hero) {
        // Wraps around when there are fewer weapons than heroes, so the weapons are shared out
        // evenly.
        const pugi::xml_node weapon = weapons.at(hero % weapons.size());
        const auto unusual = unusualPace.find(weapon.attribute("type").value());
        const double pace = unusual == unusualPace.end() ? USUAL_PACE : unusual->second;
        for (const std::string& path : SoundsOf(weapon)) {
            const Samples sound = Load(path);
            // Varies each gap by up to 30 percent so that the shots do not fall in step: at a pace
            // of 0.5 they come 0.35 to 0.65 seconds apart. Shot and hit sounds run on separate
            // clocks.
            for (double time = unsteady(random); time < BATTLE_SECONDS; time += pace * unsteady(random)) {
                MixInto(battle, sound, ToFrames(time), PLAY_VOLUME);
            }
        }
    }

    Samples music = Load("Sound/BGM");
    // Cut to the length of the battle, so that both loudness values cover the same stretch of
    // time.
    music.resize(battle.size());
    // The battle was mixed at play volume, so the music is scaled by it too. This has to come
    // before the music is mixed in, or the battle would be compared with a sum that contains the
    // music.
    EXPECT_LT(Loudness(battle), 1.5 * Loudness(music) * PLAY_VOLUME);
    MixInto(battle, music, 0, PLAY_VOLUME);
    EXPECT_LT(Peak(battle), 1);
}

}  // namespace
}  // namespace bake::sound
