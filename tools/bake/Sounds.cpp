/*
 * Turns each sound recipe into a WAV file by parsing it, synthesising the clip and encoding that,
 * in memory.
 */
#include "bake/Steps.h"
#include "bake/sound/Synthesiser.h"

namespace bake {

void SynthesiseSounds(Oven& oven) {
    for (const Source& source : oven.Sources("sounds", ".sound", "Sound/")) {
        oven.Bake(source.resource + ".wav", {source}, [&] {
            return sound::Synthesise(sound::ParseRecipe(source.Read(), source.file.string())).EncodeWav();
        });
    }
}

}  // namespace bake
