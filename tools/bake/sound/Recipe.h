#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

namespace bake::sound {

enum class Wave { SINE, TRIANGLE, SQUARE, SAW, NOISE };

// A value that slides from one number to another over its layer's glide time.
struct Sweep {
    float from = 0;
    float to = 0;
};

// A periodic change of pitch or loudness; also the two numbers of frequency modulation.
struct Wobble {
    float rate = 0;
    float depth = 0;
};

// One oscillator with its filters and envelope. Times are seconds, frequencies hertz; docs/sound.md
// describes each setting.
struct Layer {
    Wave wave = Wave::SINE;
    float level = 1;

    Sweep pitch;  // 0 follows the note
    Sweep ratio{1, 1};
    float glide = 0;  // 0 spreads the sweeps over the whole layer
    Wobble vibrato;
    Wobble fm;

    Sweep lowpass;  // 0 leaves a filter out
    Sweep highpass;
    Sweep bandpass;
    float resonance = 0.7f;
    float drive = 0;

    float delay = 0;
    float attack = 0.001f;
    float hold = 0;
    float decay = 0.2f;
    float release = 0;  // 0 rings on after the note's end
    Wobble tremolo;

    int repeat = 1;
    float every = 0;
};

// Layers that sound together, and their place in the mix.
struct Instrument {
    std::vector<Layer> layers;
    float level = 1;
    float pan = 0;
    float room = 0;
};

struct Note {
    size_t instrument = 0;
    float pitch = 0;
    float level = 1;
    double start = 0;
    double length = 0;
};

// A sound as its text file describes it, with the phrases laid out as one list of notes.
// A plain effect is a single note on a single instrument.
struct Recipe {
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
    double length = 0;  // of the score, without what rings on after it
    float peak = 0.5f;
    bool stereo = false;
    bool loop = false;
};

// A mistake in a recipe; the message starts with the file and line.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Recipe ParseRecipe(std::string_view text, std::string_view fileName);

}  // namespace bake::sound
