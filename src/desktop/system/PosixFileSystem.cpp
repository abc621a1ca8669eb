/*
 * Implements the file operations directly on POSIX calls and reports failure through return
 * values; only FolderLock throws. To replace a file without risking the old one, write under
 * another name, Flush that, then Rename it over the target. FolderLock keeps its folder open for
 * as long as it lives, because the lock belongs to that descriptor.
 */
#include "desktop/system/PosixFileSystem.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {
namespace {

class OpenFile {
public:
    // Programs started by the game do not inherit the descriptor; otherwise a child could keep a
    // folder locked after the game has ended. The mode matters only when the file is created.
    OpenFile(const std::string& path, int flags)
        : _descriptor(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) close(_descriptor);
    }

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }
    // Gives the descriptor to the caller, and the destructor then closes nothing.
    int Release() { return std::exchange(_descriptor, -1); }

private:
    int _descriptor;
};

// A bare name such as "save" has no parent, so its folder is the current one.
std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

}  // namespace

bool PosixFileSystem::Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> PosixFileSystem::Read(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> block;
    // A count of 0 is the end of the file. An interrupted read is tried again; any other error
    // discards what was read.
    while (const ssize_t count = read(file.Descriptor(), block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block.data(), static_cast<size_t>(count));
    }
    return bytes;
}

bool PosixFileSystem::Write(const std::string& path, std::string_view bytes) {
    // Opening empties an existing file, so a failure further on leaves it incomplete.
    OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return false;
    while (!bytes.empty()) {
        // The system may take fewer bytes than offered; the rest goes in the next round.
        const ssize_t count = write(file.Descriptor(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
    }
    // Some file systems report a failed write only on closing, so this result counts too.
    return close(file.Release()) == 0;
}

bool PosixFileSystem::Flush(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    return file.IsOpen() && fsync(file.Descriptor()) == 0;
}

bool PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) return false;
    // The new name is part of the folder. Some file systems cannot flush one, and say so with EINVAL.
    return Flush(FolderOf(to)) || errno == EINVAL;
}

bool PosixFileSystem::Remove(const std::string& path) {
    // A file that was not there counts as removed.
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool PosixFileSystem::MakeFolder(const std::string& path) {
    std::filesystem::path folder;
    // For "/a/b" this tries "/", "/a" and "/a/b". Errors are ignored, since most folders usually
    // exist already; the check at the end decides.
    for (const std::filesystem::path& part : std::filesystem::path(path)) {
        folder /= part;
        mkdir(folder.c_str(), S_IRWXU);
    }
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

FolderLock::FolderLock(const std::string& folder) {
    OpenFile file(folder, O_RDONLY | O_DIRECTORY);
    if (!file.IsOpen()) throw std::system_error(errno, std::generic_category(), "cannot open " + folder);
    // A file system that knows no locks is no reason not to play.
    if (flock(file.Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("another game is already running on " + folder);
    // Taken over only after the checks, so that a throw above still closes the folder.
    _descriptor = file.Release();
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

}  // namespace desktop
