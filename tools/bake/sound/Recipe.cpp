/*
 * Parses the text of a sound into a Recipe. ParseRecipe cuts the text into lines and words and
 * feeds them to a RecipeReader, which keeps the instrument and phrase that later lines add to, so
 * the order of lines matters. Phrases hold notes counted in steps; Play turns these into notes in
 * seconds and appends them to the score. Helpers report mistakes as std::invalid_argument without
 * a position, and ParseRecipe adds the file and line.
 */
#include "bake/sound/Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <string>

#include <fmt/format.h>

namespace bake::sound {
namespace {

using Words = std::span<const std::string>;
template <class T>
using Named = std::map<std::string, T>;

constexpr int BEATS_PER_BAR = 4;
constexpr float CONCERT_A = 440;
constexpr float SOFT_HIT = 0.45f;

const Named<Wave> WAVES = {{"sine", Wave::SINE},
                           {"triangle", Wave::TRIANGLE},
                           {"square", Wave::SQUARE},
                           {"saw", Wave::SAW},
                           {"noise", Wave::NOISE}};
// Pointers to members tie each setting's name to its field, so a new plain number needs only an
// entry here and the field itself.
const Named<float Layer::*> NUMBERS = {{"level", &Layer::level},         {"glide", &Layer::glide},
                                       {"resonance", &Layer::resonance}, {"drive", &Layer::drive},
                                       {"delay", &Layer::delay},         {"attack", &Layer::attack},
                                       {"hold", &Layer::hold},           {"decay", &Layer::decay},
                                       {"release", &Layer::release},     {"every", &Layer::every}};
const Named<Sweep Layer::*> SWEEPS = {{"pitch", &Layer::pitch},
                                      {"ratio", &Layer::ratio},
                                      {"lowpass", &Layer::lowpass},
                                      {"highpass", &Layer::highpass},
                                      {"bandpass", &Layer::bandpass}};
const Named<Wobble Layer::*> WOBBLES = {
    {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo}, {"fm", &Layer::fm}};
const Named<float Instrument::*> MIX_SETTINGS = {
    {"level", &Instrument::level}, {"pan", &Instrument::pan}, {"room", &Instrument::room}};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> message, Args&&... args) {
    throw std::invalid_argument(fmt::format(message, std::forward<Args>(args)...));
}

template <class T>
const T& Find(const Named<T>& known, const std::string& name, std::string_view kind) {
    const auto found = known.find(name);
    if (found == known.end()) Fail("unknown {} '{}'", kind, name);
    return found->second;
}

// Any character of `separators` ends a piece, and neighbouring separators leave empty pieces
// between them. The result has at least one piece, even for an empty text.
std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (separators.find(letter) == std::string_view::npos) {
            pieces.back() += letter;
        } else {
            pieces.emplace_back();
        }
    }
    return pieces;
}

std::pair<std::string, std::string> SplitPair(const std::string& text, std::string_view separator) {
    const auto pieces = Split(text, separator);
    // "a=b=c" is refused as well, since it makes three pieces. An empty half passes and is left to
    // whoever reads it.
    if (pieces.size() != 2) Fail("'{}' needs two parts joined by '{}'", text, separator);
    return {pieces[0], pieces[1]};
}

float ReadNumber(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The number must fill the whole text, so "3s" fails. from_chars also accepts "inf" and "nan",
    // which the last test refuses.
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value))
        Fail("'{}' is no number", text);
    return value;
}

float ReadPositive(const std::string& text) {
    const float value = ReadNumber(text);
    if (value <= 0) Fail("'{}' must be above 0", text);
    return value;
}

// "C4", "F#3" or "Bb5", in hertz.
float ReadNoteName(const std::string& name) {
    // The position of a letter is its distance from C in semitones, with dots for the altered
    // notes: C is 0, F is 5, A is 9.
    constexpr std::string_view SEMITONES = "C.D.EF.G.A.B";
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    const bool wellFormed = (name.size() == 2 || altered) && name[0] >= 'A' && name[0] <= 'G' &&
                            name.back() >= '0' && name.back() <= '8';
    if (!wellFormed) Fail("'{}' is no note", name);

    // Octaves change at C and A4 is the origin. "C4" gives 0 - 9 = -9, about 261.6 Hz; "F#3" gives
    // 5 - 9 - 12 + 1 = -15, about 185 Hz.
    int fromConcertA = int(SEMITONES.find(name[0])) - int(SEMITONES.find('A')) + 12 * (name.back() - '4');
    if (altered) fromConcertA += name[1] == '#' ? 1 : -1;
    return CONCERT_A * std::exp2(float(fromConcertA) / 12);
}

Layer ReadLayer(Wave wave, Words settings) {
    Layer layer;
    layer.wave = wave;
    for (const std::string& setting : settings) {
        const auto [key, value] = SplitPair(setting, "=");
        if (SWEEPS.contains(key)) {
            // "880>220" slides, while a single "440" becomes both ends and so holds still.
            const auto [from, to] =
                value.find('>') == std::string::npos ? std::pair(value, value) : SplitPair(value, ">");
            layer.*SWEEPS.at(key) = {ReadPositive(from), ReadPositive(to)};
        } else if (WOBBLES.contains(key)) {
            const auto [rate, depth] = SplitPair(value, ":");
            layer.*WOBBLES.at(key) = {ReadPositive(rate), ReadPositive(depth)};
        } else if (key == "repeat") {
            layer.repeat = int(std::ceil(ReadPositive(value)));
        } else {
            // Zero can't be written in a layer. Where it has a meaning of its own, such as a
            // filter that is left out, it comes from omitting the setting.
            layer.*Find(NUMBERS, key, "setting") = ReadPositive(value);
        }
    }
    return layer;
}

// Notes that belong to no instrument yet. Their times are counted in steps.
struct Phrase {
    int stepsPerBar = 0;
    int steps = 0;
    std::vector<Note> notes;
};

// Takes a recipe line by line. Layers go to the instrument opened last, bars to the phrase opened last.
class RecipeReader {
public:
    void ReadLine(Words line) {
        const std::string& word = line.front();
        const Words rest = line.subspan(1);
        if (WAVES.contains(word)) return AddLayer(ReadLayer(WAVES.at(word), rest));
        if (word == "|") return AddBars(rest);
        if (word == "sound") return SetUp(rest);
        // The words below need at least one argument, and "instrument" takes rest.front()
        // unchecked. A wave, a bar line and "sound" were handled above because they may stand
        // alone or have checks of their own.
        if (rest.empty()) Fail("'{}' means nothing by itself", word);
        if (word == "instrument") return AddInstrument(rest.front(), rest.subspan(1));
        if (word == "phrase") return AddPhrase(rest);
        if (word == "play") return Play(rest);
        Fail("unknown word '{}'", word);
    }

    Recipe Finish() {
        if (_recipe.notes.empty()) Fail("nothing is played");
        // Only Play adds to the length, so a plain effect still has 0 here. Closing a loop of no
        // frames would divide by zero.
        if (_recipe.loop && _recipe.length == 0) Fail("only a score can loop");
        return _recipe;
    }

private:
    // Tempo and room are read when a later line uses them, so this line must come before the
    // "play" lines and the first layer that it is meant to affect.
    void SetUp(Words settings) {
        for (const std::string& setting : settings) {
            if (setting == "loop" || setting == "stereo") {
                (setting == "loop" ? _recipe.loop : _recipe.stereo) = true;
                continue;
            }
            const auto [key, value] = SplitPair(setting, "=");
            const Named<float*> numbers = {
                {"peak", &_recipe.peak}, {"tempo", &_tempo}, {"room", &_effectRoom}};
            *Find(numbers, key, "setting") = ReadPositive(value);
        }
        if (_recipe.peak >= 1) Fail("a peak of 1 or more would clip");
    }

    void AddInstrument(const std::string& name, Words settings) {
        // The size before the append is the index of the new instrument. Indices stay right when
        // the vector grows, which pointers would not.
        if (!_instruments.emplace(name, _recipe.instruments.size()).second)
            Fail("'{}' is defined twice", name);
        Instrument& instrument = _recipe.instruments.emplace_back();
        for (const std::string& setting : settings) {
            const auto [key, value] = SplitPair(setting, "=");
            // Negative numbers are allowed for the sake of pan: -1 silences the second channel and
            // 1 the first.
            instrument.*Find(MIX_SETTINGS, key, "setting") = ReadNumber(value);
        }
    }

    void AddLayer(const Layer& layer) {
        // A layer before any instrument gets a nameless one and a single note of length 0 at the
        // start. Further layers then join the same instrument.
        if (_recipe.instruments.empty()) {  // a plain effect
            _recipe.instruments.emplace_back().room = _effectRoom;
            _recipe.notes.push_back({.pitch = CONCERT_A});
        }
        _recipe.instruments.back().layers.push_back(layer);
    }

    void AddPhrase(Words words) {
        if (words.size() != 2 || !words[1].starts_with("steps=")) Fail("expected 'phrase NAME steps=N'");
        if (_phrases.contains(words[0])) Fail("'{}' is defined twice", words[0]);
        // A std::map keeps its elements in place, so this pointer survives the phrases added
        // later.
        _phrase = &_phrases[words[0]];
        // Rounding up a positive number gives at least 1, so Play can divide by it.
        _phrase->stepsPerBar = int(std::ceil(ReadPositive(SplitPair(words[1], "=").second)));
    }

    void AddBars(Words steps) {
        if (!_phrase) Fail("a bar needs a phrase");
        if (steps.empty() || steps.back() != "|") Fail("a bar ends with '|'");
        int inBar = 0;
        for (const std::string& step : steps) {
            if (step == "|") {
                // Checked at each bar line, the last word included, so a phrase consists of whole
                // bars.
                if (inBar != _phrase->stepsPerBar)
                    Fail("a bar has {} steps, not {}", inBar, _phrase->stepsPerBar);
                inBar = 0;
            } else {
                AddStep(step);
                ++inBar;
            }
        }
    }

    void AddStep(const std::string& step) {
        // Rests and ties take up a step too.
        const double now = _phrase->steps++;
        if (step == ".") return;
        if (step == "-") {
            for (Note& note : _phrase->notes) {
                // Only notes that end right now grow, so a whole chord is held, but nothing is
                // after a rest. In "C4 - . -" the first tie makes the length 2; at step 3 the note
                // has ended at 2 and stays as it is.
                if (note.start + note.length == now) ++note.length;
            }
            return;
        }
        for (const std::string& name : Split(step, "+")) {
            const float pitch = name == "x" || name == "o" ? CONCERT_A : ReadNoteName(name);
            _phrase->notes.push_back(
                {.pitch = pitch, .level = name == "o" ? SOFT_HIT : 1, .start = now, .length = 1});
        }
    }

    // Appends a section as long as its longest phrase; the shorter ones repeat to fill it.
    void Play(Words parts) {
        std::vector<std::pair<size_t, const Phrase*>> players;
        int bars = 0;
        for (const std::string& part : parts) {
            const auto [instrument, phraseName] = SplitPair(part, ":");
            const Phrase& phrase = Find(_phrases, phraseName, "phrase");
            if (phrase.steps == 0) Fail("the phrase '{}' is empty", phraseName);
            players.emplace_back(Find(_instruments, instrument, "instrument"), &phrase);
            // The division is exact, as phrases hold whole bars.
            bars = std::max(bars, phrase.steps / phrase.stepsPerBar);
        }

        // At tempo 120 a bar lasts 4 * 60 / 120 = 2 seconds, so with 16 steps to the bar each
        // takes 0.125 seconds.
        const double barSeconds = BEATS_PER_BAR * 60.0 / _tempo;
        for (const auto& [instrument, phrase] : players) {
            const int steps = bars * phrase->stepsPerBar;
            const double stepSeconds = barSeconds / phrase->stepsPerBar;
            // Beside a phrase of 4 bars, one of 2 bars plays twice, but one of 3 bars is refused,
            // as its second round would be cut off.
            if (steps % phrase->steps != 0) Fail("a phrase does not fit evenly into {} bars", bars);
            for (int first = 0; first < steps; first += phrase->steps) {
                for (const Note& note : phrase->notes) {
                    // The notes are copied, so bars added to a phrase later don't change what is
                    // already in the score.
                    const double start = _recipe.length + (first + note.start) * stepSeconds;
                    _recipe.notes.push_back(
                        {instrument, note.pitch, note.level, start, note.length * stepSeconds});
                }
            }
        }
        // Moved on only after all players are laid out, so that they start together and the next
        // "play" follows them.
        _recipe.length += bars * barSeconds;
    }

    Recipe _recipe;
    Named<size_t> _instruments;
    Named<Phrase> _phrases;
    Phrase* _phrase = nullptr;
    float _tempo = 120;
    float _effectRoom = 0;
};

}  // namespace

Recipe ParseRecipe(std::string_view text, std::string_view fileName) {
    RecipeReader reader;
    int lineNumber = 0;
    try {
        for (const std::string& line : Split(text, "\n")) {
            ++lineNumber;
            auto words = Split(line, " \t\r");
            // Runs of blanks leave empty pieces. Without them, a list that isn't empty begins with
            // a real word, as ReadLine expects.
            std::erase(words, "");
            // Only a word can open a comment, since '#' also sharpens a note.
            words.erase(std::ranges::find_if(words, [](const auto& word) { return word[0] == '#'; }),
                        words.end());
            if (!words.empty()) reader.ReadLine(words);
        }
        return reader.Finish();
    } catch (const std::invalid_argument& mistake) {
        // Mistakes that Finish finds carry the number of the last line, since all lines have been
        // read by then.
        throw RecipeError(fmt::format("{}:{}: {}", fileName, lineNumber, mistake.what()));
    }
}

}  // namespace bake::sound
