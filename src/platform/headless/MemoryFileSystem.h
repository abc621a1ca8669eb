/*
 * Keeps each file as a string in a map under its whole path. Folders have no entries, so a file
 * can be written to any path without making one first.
 */
#pragma once

#include <map>

#include "platform/services/FileSystem.h"

// Files that last as long as the process.
class MemoryFileSystem : public FileSystem {
public:
    bool Exists(const std::string& path) override { return files.contains(path); }

    std::optional<std::string> Read(const std::string& path) override {
        return files.contains(path) ? std::optional(files[path]) : std::nullopt;
    }

    bool Write(const std::string& path, std::string_view bytes) override {
        files[path] = bytes;
        return true;
    }

    bool Flush(const std::string& path) override { return files.contains(path); }

    bool Rename(const std::string& from, const std::string& to) override {
        // Taking the entry out first lets a file be renamed to its own path without being lost; an
        // existing target is overwritten.
        auto file = files.extract(from);
        if (file) files[to] = std::move(file.mapped());
        return !file.empty();
    }

    bool Remove(const std::string& path) override {
        files.erase(path);
        return true;
    }

    bool MakeFolder(const std::string&) override { return true; }

    std::map<std::string, std::string> files;
};
