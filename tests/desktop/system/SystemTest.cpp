#include <gtest/gtest.h>
#include <sys/stat.h>

#include "desktop/system/Environment.h"
#include "desktop/system/PosixFileSystem.h"
#include "drive/TemporaryFolder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

TEST(PosixFileSystemTest, ReplacesFilesThatOnlyTheirOwnerCanRead) {
    const drive::TemporaryFolder home;
    PosixFileSystem files;
    const fs::path folder = home.Path() / "deep/data";
    const std::string save = folder / "save";
    const std::string bytes = std::string(40000, '\0') + "end";

    EXPECT_FALSE(files.Replace(save, "no folder yet"));
    ASSERT_TRUE(files.MakeFolder(folder));
    ASSERT_TRUE(files.Replace(save, "old"));
    ASSERT_TRUE(files.Replace(save, bytes));
    EXPECT_EQ(files.Read(save), bytes);
    EXPECT_EQ(fs::status(save).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder.parent_path()).permissions(), fs::perms::owner_all);

    EXPECT_FALSE(files.MakeFolder(save));
    EXPECT_EQ(files.Read(folder), std::nullopt);
    EXPECT_FALSE(files.Write("/dev/full", "x"));
    EXPECT_TRUE(files.Remove(save) && files.Remove(save) && fs::is_empty(folder));
}

TEST(LocaleTest, GivesTheLanguageAndTheCountry) {
    const std::tuple<const char*, SystemLanguage, const char*> cases[] = {
        {"pt_BR.UTF-8", SystemLanguage::PORTUGUESE, "br"},
        {"de_DE@euro", SystemLanguage::GERMAN, "de"},
        {"zh_CN.UTF-8", SystemLanguage::CHINESE_SIMPLIFIED, "cn"},
        {"zh_HK", SystemLanguage::CHINESE_TRADITIONAL, "hk"},
        {"hi_IN", SystemLanguage::UNKNOWN, "in"},
        {"pl_PL.UTF-8", SystemLanguage::ENGLISH, "pl"},
        {"ko", SystemLanguage::KOREAN, ""},
        {"C.UTF-8", SystemLanguage::ENGLISH, ""},
        {".", SystemLanguage::ENGLISH, ""},
    };
    for (const auto& [name, language, country] : cases) {
        EXPECT_EQ(Locale::Parse(name).language, language) << name;
        EXPECT_EQ(Locale::Parse(name).country, country) << name;
    }
}

TEST(OpenInBrowserTest, PassesOnlyWebAddressesAndNotThroughAShell) {
    const drive::TemporaryFolder folder;
    const fs::path opener = folder.Path() / "xdg-open";
    const std::string pipe = opener.string() + ".out";
    setenv("PATH", folder.Path().c_str(), 1);
    EXPECT_FALSE(OpenInBrowser("https://example.org")) << "there is no opener";

    PosixFileSystem files;
    ASSERT_TRUE(files.Write(opener, "#!/bin/sh\nprintf %s \"$1\" > \"$0.out\"\n"));
    fs::permissions(opener, fs::perms::owner_all);
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    for (const char* url : {"", "--help", "file:///etc/passwd", "market://details?id=a"})
        EXPECT_FALSE(OpenInBrowser(url)) << url;

    const std::string url = "https://example.org/?a=$(false);b='c d'";
    ASSERT_TRUE(OpenInBrowser(url));
    EXPECT_EQ(files.Read(pipe), url);
}

}  // namespace
}  // namespace desktop
