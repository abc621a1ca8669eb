/*
 * Mixes samples, measures their peak and packs finished audio into a WAV file, with the channels
 * interleaved frame by frame.
 */
#include "bake/sound/Clip.h"

#include <algorithm>
#include <cstdint>

namespace bake::sound {

void MixInto(Samples& target, const Samples& source, size_t start, float gain) {
    // New samples start at zero, so adding to them is the same as writing them.
    if (target.size() < start + source.size()) target.resize(start + source.size());
    float* out = target.data() + start;
    for (const float sample : source) *out++ += sample * gain;
}

float Clip::GetPeak() const {
    float peak = 0;
    for (const Samples& channel : channels) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

std::string Clip::EncodeWav() const {
    constexpr size_t HEADER_BYTES = 44;
    constexpr size_t FORMAT_BYTES = 16;
    constexpr size_t FORMAT_PCM = 1;
    constexpr size_t SAMPLE_BYTES = 2;
    const size_t frameBytes = channels.size() * SAMPLE_BYTES;
    const size_t dataBytes = GetFrameCount() * frameBytes;

    std::string wav;
    wav.reserve(HEADER_BYTES + dataBytes);
    const auto put = [&wav](size_t value, size_t bytes) {
        // Lowest byte first, as WAV wants: 44100 in four bytes becomes 44 AC 00 00 in hex.
        for (size_t i = 0; i < bytes; ++i) wav += char(value >> (8 * i));
    };

    wav += "RIFF";
    // RIFF leaves its own first 8 bytes out of the size.
    put(HEADER_BYTES - 8 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(FORMAT_BYTES, 4);
    put(FORMAT_PCM, 2);
    put(channels.size(), 2);
    put(SAMPLE_RATE, 4);
    put(SAMPLE_RATE * frameBytes, 4);
    put(frameBytes, 2);
    put(SAMPLE_BYTES * 8, 2);
    wav += "data";
    put(dataBytes, 4);
    for (size_t frame = 0; frame < GetFrameCount(); ++frame) {
        // Samples must lie within -1 to 1 to fit; 0.5 becomes 16383, as the fraction is cut off.
        for (const Samples& channel : channels)
            put(uint16_t(int16_t(channel[frame] * INT16_MAX)), SAMPLE_BYTES);
    }
    return wav;
}

}  // namespace bake::sound
