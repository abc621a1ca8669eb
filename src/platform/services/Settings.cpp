/*
 * Keeps a table of texts whose names are fixed by the defaults resource on first use. Loading a
 * file or setting a value only overwrites entries through the same lookup, so no path adds a name
 * later.
 */
#include "platform/services/Settings.h"

#include "platform/Resources.h"
#include "platform/base/KeyValues.h"
#include "platform/base/Log.h"
#include "platform/services/FileSystem.h"

namespace {

StringMap<std::string>& Values() {
    static StringMap<std::string> values = [] {
        const std::string text = Resources::Read("settings", ".ini").value_or("");
        StringMap<std::string> defaults;
        for (const KeyValue& entry : ParseKeyValues(text)) defaults.emplace(entry.key, entry.value);
        return defaults;
    }();
    return values;
}

std::string& Known(std::string_view name) {
    const auto found = Values().find(name);
    if (found == Values().end()) throw std::logic_error(fmt::format("there is no setting '{}'", name));
    return found->second;
}

}  // namespace

void Settings::Load(const std::string& file) {
    const std::string text = FileSystem::Get().Read(file).value_or("");
    for (const KeyValue& entry : ParseKeyValues(text)) {
        // Asking first keeps an unknown name in a file down to a warning, because Known would
        // throw.
        if (Values().contains(entry.key)) {
            Known(entry.key) = entry.value;
        } else {
            Log::Warning("{}:{}: there is no setting '{}'", file, entry.line, entry.key);
        }
    }
}

const std::string& Settings::Get(std::string_view name) {
    // The reference points into the table, so a later Set or Load of this name changes the text
    // that its holder sees.
    return Known(name);
}

void Settings::Set(std::string_view name, std::string value) {
    Known(name) = std::move(value);
}
