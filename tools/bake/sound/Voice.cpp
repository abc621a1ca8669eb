/*
 * Renders one note by running each layer, frame by frame, through an oscillator, up to three
 * filters, a soft clipper and an envelope, then mixing the layers into one mono buffer. Pitch,
 * cutoff and loudness are computed afresh from each frame's time, while phases and filter memories
 * live in objects local to RenderLayer, so nothing carries over from one layer or repeat to the
 * next. Noise is seeded by the running number of the layer's repeat, which makes equal notes come
 * out equal.
 */
#include "bake/sound/Voice.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace bake::sound {
namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;
constexpr float DECAY_DEPTH = 0.003f;  // what is left of a layer after its decay time: -50 dB
constexpr float HIGHEST_CUTOFF = 0.45f * SAMPLE_RATE;

// Sweeps are geometric, because the ear hears ratios.
float ValueAt(Sweep sweep, float progress) {
    // The shortcut also keeps a sweep from 0 to 0 from dividing by zero. From 400 to 100, the
    // halfway value is 400 * 0.25^0.5 = 200, not 250.
    return sweep.from == sweep.to ? sweep.from : sweep.from * std::pow(sweep.to / sweep.from, progress);
}

float ValueAt(Wobble wobble, float time) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(TURN * wobble.rate * time);
}

float Fraction(float value) {
    // Rounding down wraps negative values too: -0.25 becomes 0.75. The oscillator relies on it,
    // since a bend can pull the phase below zero.
    return value - std::floor(value);
}

class Oscillator {
public:
    Oscillator(Wave wave, unsigned seed) : _wave(wave) {
        std::seed_seq seeds{seed};
        _noise.seed(seeds);
    }

    // `fm` bends the phase with a second sine, at `rate` times the pitch and by `depth` radians.
    float Next(float pitch, Wobble fm) {
        const float step = pitch / SAMPLE_RATE;
        // At a rate of 1 the modulator's phase, counted in turns, takes the place of time.
        // Dividing by TURN brings the radians to turns, the unit of _phase.
        const float bend = ValueAt(Wobble{1, fm.depth}, _modulatorPhase) / TURN;
        const float sample = Shape(Fraction(_phase + bend), step);
        _phase = Fraction(_phase + step);
        _modulatorPhase = Fraction(_modulatorPhase + step * fm.rate);
        return sample;
    }

private:
    float Shape(float phase, float step) {
        switch (_wave) {
            case Wave::SINE: return std::sin(TURN * phase);
            case Wave::TRIANGLE: return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
            // Two saws half a turn apart cancel each other's slope and leave -1 in the first half
            // and 1 in the second, with both edges already rounded.
            case Wave::SQUARE: return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
            case Wave::SAW: return Saw(phase, step);
            case Wave::NOISE: return 2 * float(_noise()) / float(std::minstd_rand::max()) - 1;
        }
        return 0;
    }

    // The jump is rounded off over two samples; a sharp one would whistle on high notes.
    static float Saw(float phase, float step) {
        // With a step of 0.01, only phases below 0.01 or above 0.99 are changed. Both sides of the
        // jump are drawn to 0: at phase 0 the sum is -1 + 1.
        const float after = std::max(0.0f, 1 - phase / step);
        const float before = std::max(0.0f, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    }

    Wave _wave;
    float _phase = 0;
    float _modulatorPhase = 0;
    std::minstd_rand _noise;
};

// A two-pole state-variable filter, which stays stable however fast its cutoff sweeps.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    explicit Filter(float resonance) : _damping(1 / resonance) {}

    Bands Next(float input, float cutoff) {
        if (cutoff != _cutoff) {
            _cutoff = cutoff;
            // The cap keeps the angle short of a quarter turn, where the tangent has no bound; at
            // the cap the gain is about 6.3.
            _gain = std::tan(TURN / 2 * std::min(cutoff, HIGHEST_CUTOFF) / SAMPLE_RATE);
        }
        // This solves the filter's feedback for the current sample instead of using the previous
        // output. The states must be updated only after band and low have been taken from them.
        const float high =
            (input - (_damping + _gain) * _bandState - _lowState) / (1 + _gain * (_gain + _damping));
        const float band = _gain * high + _bandState;
        const float low = _gain * band + _lowState;
        _bandState = _gain * high + band;
        _lowState = _gain * band + low;
        return {low, band, high};
    }

private:
    float _damping;
    float _cutoff = 0;
    float _gain = 0;
    float _bandState = 0;
    float _lowState = 0;
};

float Envelope(const Layer& layer, float time, float noteLength) {
    const float rise = std::min(time / layer.attack, 1.0f);
    const float decayed = std::max(time - layer.attack - layer.hold, 0.0f) / layer.decay;
    // After the whole decay time the power is 0.003 and so is the part taken off. Any later the
    // result would be negative, so RenderLayer lets no layer outlast its decay.
    const float fall = std::pow(DECAY_DEPTH, decayed) - DECAY_DEPTH * decayed;  // lands exactly on zero
    // Until the note ends the unclamped value is 1 or more, so the clamp holds it at 1. A release
    // of 0 ignores the note's length and lets the layer ring out.
    const float release =
        layer.release > 0 ? std::clamp(1 - (time - noteLength) / layer.release, 0.0f, 1.0f) : 1;
    return rise * fall * release * (1 + ValueAt(layer.tremolo, time));
}

Samples RenderLayer(const Layer& layer, float notePitch, float noteLength, unsigned seed) {
    const float fullLength = layer.attack + layer.hold + layer.decay;
    const float glide = layer.glide > 0 ? layer.glide : fullLength;
    Samples samples(
        ToFrames(layer.release > 0 ? std::min(fullLength, noteLength + layer.release) : fullLength));

    Oscillator oscillator(layer.wave, seed);
    Filter lowpass(layer.resonance), highpass(layer.resonance), bandpass(layer.resonance);
    for (size_t frame = 0; frame < samples.size(); ++frame) {
        const float time = float(frame) / SAMPLE_RATE;
        const float progress = std::min(time / glide, 1.0f);
        const float envelope = Envelope(layer, time, noteLength);
        const float basePitch = layer.pitch.from > 0 ? ValueAt(layer.pitch, progress) : notePitch;
        const float pitch = basePitch * ValueAt(layer.ratio, progress) * (1 + ValueAt(layer.vibrato, time));

        // The modulation fades with the layer, as the overtones of anything struck do.
        float sample = oscillator.Next(pitch, {layer.fm.rate, layer.fm.depth * envelope});
        if (layer.lowpass.from > 0) sample = lowpass.Next(sample, ValueAt(layer.lowpass, progress)).low;
        if (layer.highpass.from > 0) sample = highpass.Next(sample, ValueAt(layer.highpass, progress)).high;
        if (layer.bandpass.from > 0) sample = bandpass.Next(sample, ValueAt(layer.bandpass, progress)).band;
        // Clipping comes before the envelope, so the distortion does not thin out as the sound
        // fades.
        if (layer.drive > 0) sample = std::tanh(sample * layer.drive);
        samples[frame] = sample * envelope * layer.level;
    }
    return samples;
}

}  // namespace

Samples RenderVoice(const Instrument& instrument, float pitch, double noteLength) {
    Samples voice;
    unsigned seed = 0;
    for (const Layer& layer : instrument.layers) {
        for (int repeat = 0; repeat < layer.repeat; ++repeat) {
            const Samples samples = RenderLayer(layer, pitch, float(noteLength), ++seed);
            MixInto(voice, samples, ToFrames(layer.delay + float(repeat) * layer.every), 1);
        }
    }
    return voice;
}

}  // namespace bake::sound
