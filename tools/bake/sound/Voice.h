#pragma once

#include "bake/sound/Clip.h"
#include "bake/sound/Recipe.h"

namespace bake::sound {

// One note of an instrument, dry and in mono, until its last layer has died away.
// The same note always gives the same samples.
Samples RenderVoice(const Instrument& instrument, float pitch, double noteLength);

}  // namespace bake::sound
