/*
 * Checks how Util stores a text in the player's folder and reads it back, on a file system kept in
 * memory. A text is written as one encoded line, and reading returns no value, an empty text or
 * the content, depending on what is found. The last tests cover a write that fails halfway and the
 * folder used on each platform.
 */
#include "core/Util.h"
#include "support/EngineTest.h"

namespace {

using LocalFiles = EngineTest;

// Takes a part of what it is given, and says so.
class FullDisk : public MemoryFileSystem {
public:
    bool Write(const std::string& path, std::string_view bytes) override {
        MemoryFileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
        return false;
    }
};

TEST_F(LocalFiles, OnlyTheFirstLineCounts) {
    ASSERT_TRUE(Util::WriteStringToFile("progress", "save.dat"));
    std::string& file = _files.files.at("/player/save.dat");
    // The text must not be readable in the file, because it is stored encoded.
    EXPECT_EQ(file.find("progress"), file.npos);
    // The written line has to end in a line break of its own; otherwise this addition would join
    // it and damage it.
    file += "a second line\n";
    EXPECT_EQ(Util::ReadStringFromFile("save.dat"), "progress");
}

TEST_F(LocalFiles, NoFileIsToldFromADamagedOne) {
    EXPECT_EQ(Util::ReadStringFromFile("save.dat"), std::nullopt);
    // A file without a single byte counts as no file. As soon as it holds a line, even a blank
    // one, it is a damaged file and reads as an empty text, so callers can tell a new player from
    // a broken save.
    _files.files["/player/save.dat"] = "";
    EXPECT_EQ(Util::ReadStringFromFile("save.dat"), std::nullopt);
    for (const char* damaged : {"\n", "%%% this is not Base64 %%%\n"}) {
        _files.files["/player/save.dat"] = damaged;
        EXPECT_EQ(Util::ReadStringFromFile("save.dat"), "");
    }
}

TEST_F(LocalFiles, AFailedWriteIsReportedAndKeepsTheOldFile) {
    ASSERT_TRUE(Util::WriteStringToFile("old", "save.dat"));
    auto full = std::make_unique<FullDisk>();
    // The new file system starts out empty, so the old save has to be copied over before Install
    // puts it in place.
    full->files = _files.files;
    FileSystem::Install(std::move(full));

    EXPECT_FALSE(Util::WriteStringToFile("new", "save.dat"));
    // FullDisk leaves half of the bytes at whatever path it is given. The old text can only
    // survive if the new one is not written straight over save.dat.
    EXPECT_EQ(Util::ReadStringFromFile("save.dat"), "old");
}

TEST_F(LocalFiles, EachPlatformHasItsFolder) {
    _device.EditFacts().persistentDataFolder = "/app/files";
    // The handhelds use the parent of the persistent folder, /app, and iOS adds Documents to it.
    // The desktop ignores that folder and stays with the player's own.
    for (const auto& [platform, path] : {std::pair{DevicePlatform::DESKTOP, "/player/a.dat"},
                                         {DevicePlatform::ANDROID, "/app/a.dat"},
                                         {DevicePlatform::IOS, "/app/Documents/a.dat"}}) {
        _device.EditFacts().platform = platform;
        EXPECT_EQ(Util::PathForDocumentsFile("a.dat"), path);
    }
}

}  // namespace
