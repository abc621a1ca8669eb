/*
 * Checks file handling, locale parsing and the opening of web addresses against the real system.
 * The file test works in a temporary folder and reads back contents and permission bits. The
 * locale test is a table of names with the language and country expected. The browser test puts a
 * small shell script in the place of xdg-open and reads what it was given through a named pipe.
 */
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
    // The zero bytes would cut the contents short if they were handled as a C string, and the
    // "end" shows whether the tail arrived.
    const std::string bytes = std::string(40000, '\0') + "end";

    // Replace makes no folders, so it fails until MakeFolder has made both "deep" and "data".
    EXPECT_FALSE(files.Replace(save, "no folder yet"));
    ASSERT_TRUE(files.MakeFolder(folder));
    ASSERT_TRUE(files.Replace(save, "old"));
    ASSERT_TRUE(files.Replace(save, bytes));
    EXPECT_EQ(files.Read(save), bytes);
    EXPECT_EQ(fs::status(save).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder.parent_path()).permissions(), fs::perms::owner_all);

    EXPECT_FALSE(files.MakeFolder(save));
    EXPECT_EQ(files.Read(folder), std::nullopt);
    // /dev/full can be opened, but writes to it fail for lack of space, so Write has to report
    // more than a failed open.
    EXPECT_FALSE(files.Write("/dev/full", "x"));
    // Removing a file that is already gone counts as success. The empty folder also shows that the
    // replacements left no temporary file behind.
    EXPECT_TRUE(files.Remove(save) && files.Remove(save) && fs::is_empty(folder));
}

TEST(LocaleTest, GivesEachLanguageOfTheGameAndTheCountry) {
    using enum SystemLanguage;
    // A script outranks the country: zh_HK is traditional, but zh-Hans-HK is simplified. The
    // country comes in lower case, or empty if there is none.
    const std::tuple<const char*, std::optional<SystemLanguage>, const char*> cases[] = {
        {"ko_KR.UTF-8", KOREAN, "kr"},
        {"en_GB.UTF-8", ENGLISH, "gb"},
        {"ja_JP.UTF-8", JAPANESE, "jp"},
        {"zh_CN.UTF-8", CHINESE_SIMPLIFIED, "cn"},
        {"zh_HK", CHINESE_TRADITIONAL, "hk"},
        {"de_DE@euro", GERMAN, "de"},
        {"it_IT", ITALIAN, "it"},
        {"es_MX.UTF-8", SPANISH, "mx"},
        {"fr_CA", FRENCH, "ca"},
        {"id_ID.UTF-8", INDONESIAN, "id"},
        {"pt_BR.UTF-8", PORTUGUESE, "br"},
        {"vi_VN", VIETNAMESE, "vn"},
        {"tr_TR.UTF-8", TURKISH, "tr"},
        {"th_TH.UTF-8", THAI, "th"},
        {"ru_RU.UTF-8", RUSSIAN, "ru"},
        {"hi_IN.UTF-8", UNKNOWN, "in"},
        // Tags as the web writes them, with a script before the country.
        {"pt-BR", PORTUGUESE, "br"},
        {"zh-Hant", CHINESE_TRADITIONAL, ""},
        {"zh-Hans-HK", CHINESE_SIMPLIFIED, "hk"},
        {"ko", KOREAN, ""},
        {"pl_PL.UTF-8", std::nullopt, "pl"},
        {"C.UTF-8", std::nullopt, ""},
        {".", std::nullopt, ""},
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
    // Opening a pipe for reading waits for a writer, and reading ends when the writer closes it,
    // so the Read below needs no polling for the script.
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    for (const char* url : {"", "--help", "file:///etc/passwd", "market://details?id=a"})
        EXPECT_FALSE(OpenInBrowser(url)) << url;

    // A shell would expand, split and unquote this address. Getting it back unchanged shows that
    // it travelled as one argument.
    const std::string url = "https://example.org/?a=$(false);b='c d'";
    ASSERT_TRUE(OpenInBrowser(url));
    EXPECT_EQ(files.Read(pipe), url);
}

}  // namespace
}  // namespace desktop
