/*
 * Bakes language files given as short texts and checks both ends: the game's string lookup gives
 * back what was written, and a mistake stops the bake with a runtime_error that names file and
 * line. Bake first completes a case to the full set of languages, so a case holds just the files
 * it is about.
 */
#include <gmock/gmock.h>

#include "bake/data/StringTable.h"
#include "core/text/Languages.h"
#include "core/text/StringManager.h"
#include "platform/Resources.h"
#include "support/EngineTest.h"

namespace {

using StringTable = EngineTest;

// The languages that are not given say what English says.
std::string Bake(bake::StringSources sources) {
    // emplace leaves a key that is already there alone, so a given language keeps its own text. A
    // case without "en" would throw here.
    for (const Language& language : LANGUAGES) sources.emplace(language._code, sources.at("en"));
    return bake::MakeStringTable(sources);
}

TEST_F(StringTable, TheGameReadsWhatIsBaked) {
    Resources::Override("Data/string", ".txt",
                        Bake({{"en", "# A heading\n\nyes = Yes\r\nsum = 1\n"},
                              {"de", "yes = Ja\nsum = \"a\" & b = <c>\\n#1"}}));
    StringManager::SetLanguage(SystemLanguage::GERMAN);
    EXPECT_EQ(StringManager::GetString("yes"), "Ja");
    // The first = splits the line and the later one belongs to the value; a written \n becomes a
    // line break, and the # behind it starts no comment.
    EXPECT_EQ(StringManager::GetString("sum"), "\"a\" & b = <c>\n#1");
}

TEST_F(StringTable, AMistakeNamesItsFileAndLine) {
    const std::pair<bake::StringSources, const char*> cases[] = {
        {{{"en", "a = 1"}, {"fr", "a = 1\nb = 2\na = 3"}}, "fr.txt:3: \"a\" is on line 1 already"},
        {{{"en", "a = 1"}, {"fr", "a = 1\njust words"}}, "fr.txt:2: expected"},
        {{{"en", "a = 1"}, {"fr", "b = 2"}}, "fr.txt:1: English has no \"b\""},
        {{{"en", "a = 1\nb = 2"}, {"fr", "a = 1"}}, "en.txt:2: fr.txt lacks \"b\""},
        {{{"en", "a = [a] of [b]"}, {"fr", "a = [a] sur"}}, "fr.txt:1: \"a\" and its English differ in [b]"},
        {{{"en", "a = 1"}, {"xx", "a = 1"}}, "xx.txt:1: no such language"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Bake(mistake.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(mistake.second)));
    }
}

}  // namespace
