#pragma once

#include "platform/services/FileSystem.h"

namespace desktop {

// The real disk. What it creates, only its owner may read: the account file is as good as a password.
class PosixFileSystem : public FileSystem {
public:
    bool Exists(const std::string& path) override;
    std::optional<std::string> Read(const std::string& path) override;
    bool Write(const std::string& path, std::string_view bytes) override;
    bool Flush(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool MakeFolder(const std::string& path) override;
};

// Keeps every other game out of a player's folder, where two would overwrite each other's saves. The kernel
// lets go when the process ends, however it ends, so no stale lock is ever left behind.
class FolderLock {
public:
    // Throws when another game has the folder.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

}  // namespace desktop
