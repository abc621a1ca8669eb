#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The read-only resource folder that the bake makes. A resource is named by a path without an ending, such
// as "UI/OkUI"; the kind of resource gives the ending (".xml", ".png", ".wav", ".txt").
class Resources {
public:
    static void SetFolder(std::string folder);
    static const std::string& Folder();

    static std::string FileOf(std::string_view path, std::string_view ending);
    static bool Exists(std::string_view path, std::string_view ending);
    static std::optional<std::string> Read(std::string_view path, std::string_view ending);
    // The paths of all resources of one kind below `prefix`, sorted.
    static std::vector<std::string> List(std::string_view prefix, std::string_view ending);

    // For tests: makes a resource read as `content`, or as missing, whatever the folder holds.
    static void Override(std::string_view path, std::string_view ending, std::optional<std::string> content);
};
