#pragma once

#include "bake/Oven.h"

namespace bake {

// Templates, clips and settings are read as they are written, so that errors can name their lines.
void CopyPlainFiles(Oven& oven);

// SVG drawings become PNG files.
void RenderPictures(Oven& oven);

// Recipes become WAV files; docs/sound.md describes them.
void SynthesiseSounds(Oven& oven);

// The tables, scrambled by the game's own encoder; the texts of all languages; the bad-word list.
void BakeGameData(Oven& oven);

}  // namespace bake
