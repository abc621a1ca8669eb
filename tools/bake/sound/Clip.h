#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace bake::sound {

constexpr int SAMPLE_RATE = 44100;

using Samples = std::vector<float>;

inline size_t ToFrames(double seconds) {
    return size_t(std::llround(seconds * SAMPLE_RATE));
}

// Adds `source` to `target` from the frame `start` on; the target grows as needed.
void MixInto(Samples& target, const Samples& source, size_t start, float gain);

// Finished audio: one or two channels of equal length, with samples from -1 to 1.
struct Clip {
    std::vector<Samples> channels;

    size_t GetFrameCount() const { return channels.front().size(); }
    float GetPeak() const;

    // The bytes of a 16-bit WAV file.
    std::string EncodeWav() const;
};

}  // namespace bake::sound
