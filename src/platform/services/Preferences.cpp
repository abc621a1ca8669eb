/*
 * Holds a table of whole numbers in memory that is filled from one file on first use. Reads are
 * answered from the table, while a set changes the table and then rewrites the complete file from
 * it.
 */
#include "platform/services/Preferences.h"

#include <map>

#include "platform/base/KeyValues.h"
#include "platform/base/Log.h"
#include "platform/services/Device.h"
#include "platform/services/FileSystem.h"

namespace {

std::string File() {
    return Device::Facts().persistentDataFolder + "/preferences.ini";
}

std::map<std::string, int, std::less<>>& Values() {
    static auto values = [] {
        const std::string text = FileSystem::Get().Read(File()).value_or("");
        std::map<std::string, int, std::less<>> stored;
        for (const KeyValue& entry : ParseKeyValues(text)) {
            // A value that is not a number is dropped here, so it reads as the fallback and is
            // gone from the file after the next write. Of two lines with the same key the first
            // one counts.
            if (const auto number = ParseNumber<int>(entry.value)) stored.emplace(entry.key, *number);
        }
        return stored;
    }();
    return values;
}

}  // namespace

int Preferences::GetInt(std::string_view name, int fallback) {
    const auto found = Values().find(name);
    return found == Values().end() ? fallback : found->second;
}

void Preferences::SetInt(std::string_view name, int value) {
    Values()[std::string(name)] = value;
    std::string text;
    for (const auto& [key, number] : Values()) text += fmt::format("{} = {}\n", key, number);
    FileSystem& files = FileSystem::Get();
    // The folder has to exist before the file can be put in it. When either step fails the new
    // number still holds in memory, and the next successful write includes it.
    if (!files.MakeFolder(Device::Facts().persistentDataFolder) || !files.Replace(File(), text)) {
        Log::Error("could not write {}", File());
    }
}
