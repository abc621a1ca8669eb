#pragma once

#include <filesystem>

#include "platform/base/SecureRandom.h"

// A real folder that lasts as long as this object.
class TempFolder {
public:
    TempFolder() { std::filesystem::create_directory(_path); }
    ~TempFolder() { std::filesystem::remove_all(_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path = std::filesystem::temp_directory_path() / ("palisade-" + SecureRandomHex(8));
};
