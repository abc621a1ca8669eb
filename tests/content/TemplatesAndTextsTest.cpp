/*
 * Checks that templates can be built and that the English texts and their uses match in both
 * directions. One test builds the templates and looks up the labels inside them, one searches the
 * source for keys passed as literals, and the last starts from the text file and looks for a use
 * of each key. The last test is deliberately generous, since it works on bare words and not on
 * calls. Paths such as src and assets are relative, so the tests must run from the project's root.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "app/Wiring.h"
#include "content/ContentTest.h"
#include "core/text/SimpleTextUI.h"
#include "drive/TemporaryFolder.h"
#include "platform/Resources.h"
#include "platform/scene/Object.h"
#include "platform/template/Template.h"

namespace {

// One with a parameter to fill is only a pattern for others, and is checked through them.
bool NeedsArguments(const TemplateNode& root) {
    // Looks at the direct children of the root only, and a single parameter without a default is
    // enough.
    return std::ranges::any_of(root.children, [](const TemplateNode& child) {
        return child.tag == "Param" && !child.Find("default");
    });
}

TEST_F(Content, EveryTemplateBuildsAndItsTextsExist) {
    const drive::TemporaryFolder home;
    // Comes before any template is built, because screens may rely on the installed game while
    // they are created.
    InstallGame(home.Path(), "");
    int built = 0;
    for (const char* folder : {"UI/", "Object/", "Effect/", "Scene/"}) {
        for (const std::string& path : Resources::List(folder, ".xml")) {
            try {
                if (path == "UI/Theme" || NeedsArguments(*TemplateNode::Read(path))) continue;
                const Object& object = Template::Load(path)->InstantiateHidden();
                ++built;
                for (const SimpleTextUI* label : object.GetAllInChildren<SimpleTextUI>()) {
                    const std::string& key = label->GetStringID();
                    // A label without a key gets its text elsewhere, so only a key that is set has
                    // to exist.
                    EXPECT_TRUE(key.empty() || StringManager::HasString(key))
                        << path << ": en.txt lacks " << key;
                }
            } catch (const TemplateError& error) {
                // Caught inside the loop, so one broken template is reported with its path and the
                // rest are still built.
                ADD_FAILURE() << path << ": " << error.what();
            }
        }
    }
    // Without this, an empty file list would let the test pass without checking anything.
    EXPECT_GT(built, 0);
}

TEST_F(Content, EveryTextThatTheCodeNamesExists) {
    // A whole literal as the first argument; keys that the code puts together are for the screens' tests.
    const std::regex use(R"re(\b(?:GetString|Format|OKPopup|OKCancelPopup)\(\s*"(\w+)"\s*[,)])re");
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        std::ifstream file(entry.path());
        for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
            // The plain search comes first to spare the slower regex lines that cannot match.
            // Lines that are wholly a comment are skipped, so an example in one needs no text.
            if (!Contains(line, "(\"") || Trim(line).starts_with("//")) continue;
            // One line may hold several calls, so the search goes on after each match. Capture 1
            // is the key without its quotes.
            for (std::sregex_iterator match(line.begin(), line.end(), use), end; match != end; ++match) {
                ++found;
                EXPECT_TRUE(StringManager::HasString(match->str(1)))
                    << entry.path() << ": en.txt lacks " << match->str(1);
            }
        }
    }
    EXPECT_GT(found, 0);
}

// Every word of the code, the templates and the tables, in lower case.
std::set<std::string> WordsInUse() {
    std::set<std::string> words;
    for (const char* folder : {"src", "assets"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // Text files are left out on purpose: en.txt lists every key, so reading it would make
            // each key count as used.
            const std::string kind = entry.path().extension();
            if (kind != ".cpp" && kind != ".h" && kind != ".xml") continue;
            std::ifstream file(entry.path());
            std::string word;
            for (char letter; file.get(letter);) {
                // The underscore belongs to the word, so pieces such as "hero_" and "_info" stay
                // recognizable as a prefix or a suffix. Other characters end the word.
                if (std::isalnum(static_cast<unsigned char>(letter)) || letter == '_') {
                    // Lower case lets an enumerator like GEM stand for the key part gem.
                    word += static_cast<char>(std::tolower(letter));
                } else if (!word.empty()) {
                    words.insert(std::exchange(word, {}));
                }
            }
        }
    }
    return words;
}

TEST_F(Content, EveryTextIsUsed) {
    const std::set<std::string> words = WordsInUse();
    // The code also puts keys together, from a "prefix_" or a "_suffix" and one or two names.
    const auto isNames = [&](const std::string& names) {
        // Tries each underscore as the border between two names, as a name may contain some
        // itself: fast_gem_time passes as fast and gem_time, or as fast_gem and time.
        for (size_t cut = names.find('_'); cut != names.npos; cut = names.find('_', cut + 1)) {
            if (words.contains(names.substr(0, cut)) && words.contains(names.substr(cut + 1))) return true;
        }
        return words.contains(names);
    };
    const auto isUsed = [&](const std::string& key) {
        for (size_t cut = key.find('_'); cut != key.npos; cut = key.find('_', cut + 1)) {
            // The underscore stays with the prefix here and with the suffix in the next check. For
            // legend_1_info, the cut at the second underscore gives the suffix _info and the name
            // legend_1.
            if (words.contains(key.substr(0, cut + 1)) && isNames(key.substr(cut + 1))) return true;
            if (words.contains(key.substr(cut)) && isNames(key.substr(0, cut))) return true;
        }
        return words.contains(key);
    };

    std::ifstream english("assets/strings/en.txt");
    ASSERT_TRUE(english);
    for (std::string line; std::getline(english, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        // The key ends at the first space; a line without one is taken whole.
        const std::string key = line.substr(0, line.find(' '));
        EXPECT_TRUE(isUsed(key)) << "nothing shows " << key;
    }
}

}  // namespace
