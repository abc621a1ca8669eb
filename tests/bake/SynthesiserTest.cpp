/*
 * Renders short recipes and checks the samples for pitch, timing and looping, then checks the
 * error text of faulty ones. Play chains ParseRecipe and Synthesise, so a RecipeError from either
 * step passes through it.
 */
#include <gmock/gmock.h>

#include "bake/sound/Synthesiser.h"

namespace bake::sound {
namespace {

Clip Play(const std::string& recipe) {
    return Synthesise(ParseRecipe(recipe, "test.sound"));
}

// Counts the steps from zero or below to above zero, one per cycle of a plain wave, so over one
// second the count is the pitch in hertz. It reads one frame past the range, and at throws if the
// samples end there.
int CountCycles(const Samples& samples, double from, double to) {
    int cycles = 0;
    for (size_t frame = ToFrames(from); frame < ToFrames(to); ++frame) {
        cycles += samples.at(frame) <= 0 && samples.at(frame + 1) > 0;
    }
    return cycles;
}

TEST(Synthesiser, PlaysNotesInTuneAndInTime) {
    const Clip clip = Play(R"(
        sound tempo=60  # a step is a second
        instrument organ
          sine hold=9 release=0.001
        phrase tune steps=4
          | A4 C#5 - . | Bb2 . . . |
        play organ:tune)");

    // The dash holds C#5 through second 2, the dot silences second 3, and the second bar begins at
    // second 4 with Bb2, about 116.5 Hz.
    const int hertzBySecond[] = {440, 554, 554, 0, 117};
    for (int second = 0; second < 5; ++second) {
        EXPECT_NEAR(CountCycles(clip.channels[0], second, second + 1), hertzBySecond[second], 2) << second;
    }
}

TEST(Synthesiser, ALoopSoundsLikeTheBandPlayingOn) {
    const std::string band = R"(
        instrument bell room=0.5
          sine decay=1.5
        phrase tune steps=4
          | C4 . . G4 |
        phrase four_bars steps=1
          | . | . | . | . |
    )";
    const Samples loop = Play(band + "sound loop\nplay bell:tune").channels[0];
    const Samples straight = Play(band + "play bell:tune bell:four_bars").channels[0];

    ASSERT_EQ(loop.size(), ToFrames(2));
    for (size_t frame = 0; frame < loop.size(); ++frame) {
        // The empty phrase stretches the play to four bars, in which the tune comes round four
        // times. Frame 3 * loop.size() begins the fourth round, into which earlier notes still
        // ring; the loop must carry the same tails in its single round.
        ASSERT_NEAR(loop[frame], straight.at(3 * loop.size() + frame), 0.01) << frame;
    }
}

TEST(Synthesiser, NamesTheLineOfAMistake) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"sine\nsaw decai=1", ":2: unknown setting 'decai'"},
        {"sine decay=1s", ":1: '1s' is no number"},
        {"sine pitch=300>0", ":1: '0' must be above 0"},
        {"sound peak=1.5", ":1: a peak of 1 or more would clip"},
        {"phrase p steps=4\n| C4 . . |", ":2: a bar has 3 steps, not 4"},
        {"phrase p steps=1\n| H4 |", ":2: 'H4' is no note"},
        {"| C4 |", ":1: a bar needs a phrase"},
        {"phrase p steps=1\n| x |\nplay tuba:p", ":3: unknown instrument 'tuba'"},
        {"instrument i\nphrase a steps=1\n| x | x |\nphrase b steps=1\n| x | x | x |\nplay i:a i:b",
         ":6: a phrase does not fit evenly into 3 bars"},
        {"# only a comment", ":1: nothing is played"},
    };
    for (const auto& [recipe, message] : mistakes) {
        // Given a plain string, ThrowsMessage wants the whole message and not just a part of it.
        EXPECT_THAT([&recipe = recipe] { Play(recipe); },
                    testing::ThrowsMessage<RecipeError>("test.sound" + message));
    }
}

}  // namespace
}  // namespace bake::sound
