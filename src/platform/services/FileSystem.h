#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Service.h"

// The player's files. Each virtual function is one small step that can fail by itself.
class FileSystem : public Service<FileSystem> {
public:
    virtual bool Exists(const std::string& path) = 0;
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    // Creates or empties the file and fills it. A failure may leave any part of the bytes there.
    virtual bool Write(const std::string& path, std::string_view bytes) = 0;
    // Returns once the file's bytes are on the disk.
    virtual bool Flush(const std::string& path) = 0;
    // Replaces `to` in one step that outlasts a power cut.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // True when the file is gone afterwards.
    virtual bool Remove(const std::string& path) = 0;
    // With its parents. True when the folder is there afterwards.
    virtual bool MakeFolder(const std::string& path) = 0;

    // Writes a file so that a kill or a full disk leaves either the old one or the new one, whole.
    [[nodiscard]] bool Replace(const std::string& path, std::string_view bytes) {
        const std::string draft = path + ".new";
        if (Write(draft, bytes) && Flush(draft) && Rename(draft, path)) return true;
        Remove(draft);
        return false;
    }
};
