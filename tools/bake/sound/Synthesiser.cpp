#include "bake/sound/Synthesiser.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "bake/sound/Voice.h"

namespace bake::sound {
namespace {

constexpr double ROOM_TAIL_SECONDS = 2;
constexpr float INAUDIBLE = 0.004f;  // of the peak
constexpr double FADE_OUT_SECONDS = 0.005;

// The echoes of a small hall: parallel feedback delays that lose their treble, smeared by all-pass
// delays. Each channel has walls of its own, which is what makes the music wide.
Samples Reverberate(Samples input, size_t channel) {
    constexpr size_t ECHO_FRAMES[] = {1231, 1399, 1583, 1759, 1933};  // primes, so that no echoes pile up
    constexpr size_t SMEAR_FRAMES[] = {541, 337, 113};
    constexpr size_t CHANNEL_SPREAD = 30;
    constexpr float FEEDBACK = 0.78f;
    constexpr float BRIGHTNESS = 0.55f;
    constexpr float SMEAR = 0.6f;
    constexpr float DENORMAL_GUARD = 1e-12f;  // arithmetic on ever smaller numbers is very slow

    input.resize(input.size() + ToFrames(ROOM_TAIL_SECONDS));
    Samples wet(input.size());
    for (const size_t frames : ECHO_FRAMES) {
        Samples line(frames + channel * CHANNEL_SPREAD);
        float dulled = 0;
        for (size_t frame = 0, at = 0; frame < wet.size(); ++frame) {
            dulled += (line[at] - dulled) * BRIGHTNESS;
            wet[frame] += dulled / std::size(ECHO_FRAMES);
            line[at] = input[frame] + dulled * FEEDBACK + DENORMAL_GUARD;
            if (++at == line.size()) at = 0;
        }
    }
    for (const size_t frames : SMEAR_FRAMES) {
        Samples line(frames + channel * CHANNEL_SPREAD);
        for (size_t frame = 0, at = 0; frame < wet.size(); ++frame) {
            const float delayed = line[at];
            line[at] = wet[frame] + delayed * SMEAR;
            wet[frame] = delayed - line[at] * SMEAR;
            if (++at == line.size()) at = 0;
        }
    }
    return wet;
}

Clip MixNotes(const Recipe& recipe) {
    Clip clip{std::vector<Samples>(recipe.stereo ? 2 : 1)};
    Samples room;

    // Music repeats a few hundred different notes thousands of times.
    std::map<std::tuple<size_t, float, double>, Samples> voices;
    for (const Note& note : recipe.notes) {
        const Instrument& instrument = recipe.instruments[note.instrument];
        Samples& voice = voices[{note.instrument, note.pitch, note.length}];
        if (voice.empty()) voice = RenderVoice(instrument, note.pitch, note.length);

        const size_t start = ToFrames(note.start);
        const float gain = note.level * instrument.level;
        if (recipe.stereo) {
            MixInto(clip.channels[0], voice, start, gain * (1 - instrument.pan));
            MixInto(clip.channels[1], voice, start, gain * (1 + instrument.pan));
        } else {
            MixInto(clip.channels[0], voice, start, gain);
        }
        if (instrument.room > 0) MixInto(room, voice, start, gain * instrument.room);
    }

    for (size_t channel = 0; channel < clip.channels.size() && !room.empty(); ++channel) {
        MixInto(clip.channels[channel], Reverberate(room, channel), 0, 1);
    }
    return clip;
}

// What rings on past the end sounds over the beginning, just as it would if the band played on.
void CloseLoop(Clip& clip, size_t frames) {
    for (Samples& channel : clip.channels) {
        for (size_t frame = frames; frame < channel.size(); ++frame)
            channel[frame % frames] += channel[frame];
        channel.resize(frames);
    }
}

// An inaudible tail would only keep one of the mixer's channels busy.
void TrimTail(Clip& clip) {
    const float floor = clip.GetPeak() * INAUDIBLE;
    size_t frames = clip.GetFrameCount();
    const auto isAudible = [&](const Samples& channel) { return std::abs(channel[frames - 1]) > floor; };
    while (frames > 0 && std::ranges::none_of(clip.channels, isAudible)) --frames;

    const size_t fade = std::min(frames, ToFrames(FADE_OUT_SECONDS));
    for (Samples& channel : clip.channels) {
        channel.resize(frames);
        for (size_t i = 0; i < fade; ++i) channel[frames - 1 - i] *= float(i) / float(fade);
    }
}

void ScaleToPeak(Clip& clip, float peak) {
    const float loudest = clip.GetPeak();
    if (loudest == 0) return;
    for (Samples& channel : clip.channels) {
        for (float& sample : channel) sample *= peak / loudest;
    }
}

}  // namespace

Clip Synthesise(const Recipe& recipe) {
    Clip clip = MixNotes(recipe);
    if (recipe.loop) {
        CloseLoop(clip, ToFrames(recipe.length));
    } else {
        TrimTail(clip);
    }
    ScaleToPeak(clip, recipe.peak);
    return clip;
}

}  // namespace bake::sound
