// Util's helpers for the player's own files: the save, the account and the settings.

#include "core/Util.h"
#include "core/files/GameSecurity.h"
#include "platform/base/Log.h"
#include "platform/services/Device.h"
#include "platform/services/FileSystem.h"

namespace {

// Cuts at the last slash: "/a/b" gives "/a". A path without a slash comes back whole.
std::string ParentOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

std::string DocumentsFolder() {
    const DeviceFacts& device = Device::Facts();
    switch (device.platform) {
        case DevicePlatform::IOS: return ParentOf(device.persistentDataFolder) + "/Documents";
        case DevicePlatform::ANDROID: return ParentOf(device.persistentDataFolder);
        default: return ParentOf(device.dataFolder);
    }
}

}  // namespace

std::string Util::PathForDocumentsFile(std::string_view fileName) {
    return fmt::format("{}/{}", DocumentsFolder(), fileName);
}

bool Util::WriteStringToFile(std::string_view text, std::string_view fileName) {
    return WriteEncryToFile(GameSecurity::Encoder().Converter(text), fileName);
}

// Nothing is returned only when ReadEncryFromFile finds nothing. A damaged container still gives
// whatever text could be restored, which may be empty.
std::optional<std::string> Util::ReadStringFromFile(std::string_view fileName) {
    const std::optional<std::string> line = ReadEncryFromFile(fileName);
    if (!line) return std::nullopt;
    return GameSecurity::Decoder().Converter(*line)._text;
}

bool Util::WriteEncryToFile(std::string_view line, std::string_view fileName) {
    FileSystem& files = FileSystem::Get();
    const std::string path = PathForDocumentsFile(fileName);
    // The folder has to exist before the file goes into it; when it cannot be made, Replace is not
    // tried.
    if (files.MakeFolder(DocumentsFolder()) && files.Replace(path, fmt::format("{}\n", line))) return true;
    Log::Error("Could not write {}", path);
    return false;
}

std::optional<std::string> Util::ReadEncryFromFile(std::string_view fileName) {
    const std::optional<std::string> bytes = FileSystem::Get().Read(PathForDocumentsFile(fileName));
    if (!bytes || bytes->empty()) return std::nullopt;
    // Drops the newline that WriteEncryToFile adds, since the decoder accepts only a length that
    // is a multiple of four. Without a line break, find_first_of gives npos and the whole text
    // stays.
    return bytes->substr(0, bytes->find_first_of("\r\n"));
}
