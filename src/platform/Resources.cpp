/*
 * Finds and reads files in one resource folder, which must be set before anything is looked up.
 * Exists and Read ask the overrides first, under the path joined with its ending, and then the
 * disk; List looks at the disk alone.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Strings.h"

namespace {

std::string resourceFolder;
// An entry that holds no value makes the resource missing, while having no entry leaves the answer
// to the folder.
StringMap<std::optional<std::string>> overrides;

std::string NameOf(std::string_view path, std::string_view ending) {
    return std::string(path).append(ending);
}

}  // namespace

void Resources::SetFolder(std::string folder) {
    resourceFolder = std::move(folder);
}

const std::string& Resources::Folder() {
    return resourceFolder;
}

std::string Resources::FileOf(std::string_view path, std::string_view ending) {
    return resourceFolder + "/" + NameOf(path, ending);
}

bool Resources::Exists(std::string_view path, std::string_view ending) {
    if (const auto found = overrides.find(NameOf(path, ending)); found != overrides.end()) {
        return found->second.has_value();
    }
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(FileOf(path, ending), error);
}

std::optional<std::string> Resources::Read(std::string_view path, std::string_view ending) {
    if (const auto found = overrides.find(NameOf(path, ending)); found != overrides.end())
        return found->second;
    const std::ifstream file(FileOf(path, ending), std::ios::binary);
    // An empty file still gives an empty string; no value means that the file could not be opened.
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> Resources::List(std::string_view prefix, std::string_view ending) {
    std::vector<std::string> paths;
    // Throws when the folder itself cannot be opened.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resourceFolder)) {
        const std::string name = entry.path().lexically_relative(resourceFolder).string();
        if (name.starts_with(prefix) && name.ends_with(ending)) {
            paths.push_back(name.substr(0, name.size() - ending.size()));
        }
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

void Resources::Override(std::string_view path, std::string_view ending, std::optional<std::string> content) {
    overrides[NameOf(path, ending)] = std::move(content);
}
