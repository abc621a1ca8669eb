#pragma once

#include <memory>

#include "platform/services/Audio.h"

namespace desktop {

// Sound through SDL2_mixer. A crowd of effects shares a few voices and grows quieter shot by shot, so that
// the music stays in front of it, and a limiter catches whatever would still clip.
//
// Without a sound device this gives a silent loudspeaker: that is no reason not to play.
std::unique_ptr<Audio> OpenAudio();

}  // namespace desktop
