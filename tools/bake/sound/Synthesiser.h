#pragma once

#include "bake/sound/Clip.h"
#include "bake/sound/Recipe.h"

namespace bake::sound {

// Plays a recipe's notes, adds the room and scales the whole to the recipe's peak.
// A loop is exactly as long as its score; any other sound ends when it has died away.
Clip Synthesise(const Recipe& recipe);

}  // namespace bake::sound
