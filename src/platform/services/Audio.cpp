/*
 * Looks for the file of each path once and remembers the answer, even a missing one, so a file
 * that appears later stays unfound.
 */
#include "platform/services/Audio.h"

#include "platform/Resources.h"
#include "platform/base/Strings.h"

const AudioClip* AudioClip::Load(std::string_view path) {
    static StringMap<std::optional<AudioClip>> clips;
    auto found = clips.find(path);
    if (found == clips.end()) {
        found = clips.emplace(path, std::nullopt).first;
        if (Resources::Exists(path, ".wav"))
            found->second = {std::string(path), Resources::FileOf(path, ".wav")};
    }
    return found->second ? &*found->second : nullptr;
}
