/*
 * Passes text sources on unchanged, one resource file for each source.
 */
#include "bake/Steps.h"

namespace bake {

void CopyPlainFiles(Oven& oven) {
    const struct {
        const char* folder;
        const char* ending;
        const char* prefix;
    } kinds[] = {
        {"ui", ".xml", "UI/"},
        {"parts", ".xml", "Parts/"},
        {"objects", ".xml", "Object/"},
        {"effects", ".xml", "Effect/"},
        {"scenes", ".xml", "Scene/"},
        {"animations", ".xml", "Animation/"},
        {".", ".ini", ""},
    };
    // The ending both selects the sources and completes the resource name, which comes without
    // one: "UI/OkUI" is written as "UI/OkUI.xml".
    for (const auto& kind : kinds) {
        for (const Source& source : oven.Sources(kind.folder, kind.ending, kind.prefix)) {
            oven.Bake(source.resource + kind.ending, {source}, [&] { return source.Read(); });
        }
    }
}

}  // namespace bake
