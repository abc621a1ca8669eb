/*
 * Makes a folder with a unique name under the system's temporary folder and removes it with its
 * contents on destruction.
 */
#include "drive/TemporaryFolder.h"

#include <cstdlib>

namespace drive {

TemporaryFolder::TemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "palisade-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a folder like " + path);
    _path = path;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace drive
