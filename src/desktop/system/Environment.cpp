/*
 * Answers questions about the user's language and folders from environment variables and the
 * program's own path, and starts the system's opener for addresses. The folder functions throw
 * when they find nothing, while the locale stays empty and the opener returns false.
 */
#include "desktop/system/Environment.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Strings.h"

namespace desktop {
namespace {

// Hindi is listed as UNKNOWN, which differs from a code missing here: that leaves the language of
// the Locale unset.
constexpr std::pair<std::string_view, SystemLanguage> LANGUAGES[] = {
    {"de", SystemLanguage::GERMAN},
    {"en", SystemLanguage::ENGLISH},
    {"es", SystemLanguage::SPANISH},
    {"fr", SystemLanguage::FRENCH},
    {"hi", SystemLanguage::UNKNOWN},
    {"id", SystemLanguage::INDONESIAN},
    {"it", SystemLanguage::ITALIAN},
    {"ja", SystemLanguage::JAPANESE},
    {"ko", SystemLanguage::KOREAN},
    {"pt", SystemLanguage::PORTUGUESE},
    {"ru", SystemLanguage::RUSSIAN},
    {"th", SystemLanguage::THAI},
    {"tr", SystemLanguage::TURKISH},
    {"vi", SystemLanguage::VIETNAMESE},
    {"zh", SystemLanguage::CHINESE_SIMPLIFIED},
};

// A script is written in four letters ("Hant"), a country in two ("TW") or three digits.
constexpr std::size_t SCRIPT_LENGTH = 4;

}  // namespace

// The view points into the environment itself, so it holds only until the variable is changed.
std::string_view EnvironmentVariable(const char* name) {
    const char* const value = std::getenv(name);
    return value ? value : "";
}

Locale Locale::Parse(std::string_view name) {
    // "pt_BR.UTF-8" becomes "pt_br" and "zh-Hant" becomes "zh_hant", so both notations split alike
    // and countries come out in lower case.
    std::string tag = ToLower(name.substr(0, name.find_first_of(".@")));
    std::ranges::replace(tag, '-', '_');
    const std::vector<std::string_view> parts = Split(tag, '_');
    Locale locale;
    std::string_view script;
    // The first part is the language. After it, a part of four letters is the script and the first
    // other part the country; later ones are ignored.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == SCRIPT_LENGTH) {
            script = parts[i];
        } else if (locale.country.empty()) {
            locale.country = parts[i];
        }
    }
    for (const auto& [code, language] : LANGUAGES)
        if (code == parts.front()) locale.language = language;

    // A script outweighs the country: "zh_TW" is traditional, but "zh_Hans_TW" stays simplified.
    const bool traditional = script.empty()
                                 ? locale.country == "tw" || locale.country == "hk" || locale.country == "mo"
                                 : script == "hant";
    if (locale.language == SystemLanguage::CHINESE_SIMPLIFIED && traditional)
        locale.language = SystemLanguage::CHINESE_TRADITIONAL;
    return locale;
}

// The first variable that is not empty decides, even if its language is unknown: LC_ALL=C gives no
// language, whatever LANG says.
Locale Locale::OfUser() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string_view name = EnvironmentVariable(variable); !name.empty()) return Parse(name);
    return {};
}

std::string DefaultPlayerFolder() {
    // A relative path here is ignored, and HOME is tried instead.
    if (const std::string_view data = EnvironmentVariable("XDG_DATA_HOME"); data.starts_with('/'))
        return std::string(data) + "/palisade";
    if (const std::string_view home = EnvironmentVariable("HOME"); !home.empty())
        return std::string(home) + "/.local/share/palisade";
    throw std::runtime_error("HOME is not set; name a folder for the saves with --home");
}

std::string FindResourceFolder() {
    // The link leads to the program file itself, so the working directory does not matter. For a
    // program in /usr/bin, the second candidate is /usr/share/palisade/resources.
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path beside = programs / "resources";
    for (const std::filesystem::path& folder : {beside, programs.parent_path() / "share/palisade/resources"})
        if (std::filesystem::exists(folder / "settings.ini")) return folder;
    throw std::runtime_error("the resource folder " + beside.string() + " is missing");
}

bool OpenInBrowser(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:"))
        return false;

    // An opener may live as long as the browser, so it is only collected when the next one starts.
    static std::vector<pid_t> openers;
    // waitpid gives 0 while an opener still runs; anything else means that it was collected or is
    // no longer ours.
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });

    // The argument array wants writable text, hence the copies. No shell is involved, so the
    // address arrives as a single argument.
    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    openers.push_back(opener);
    // True means that the opener started, not that a page was shown.
    return true;
}

}  // namespace desktop
