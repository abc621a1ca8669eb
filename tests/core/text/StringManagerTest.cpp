/*
 * Loads a small string table in place of the real one and checks lookup, placeholders, the choice
 * of language and the question of consent. Each test starts in English, and SetLanguage changes
 * both later lookups and the labels already on screen.
 */
#include "core/text/SimpleTextUI.h"
#include "core/text/StringManager.h"
#include "platform/Resources.h"
#include "platform/render/Font.h"
#include "platform/scene/Object.h"
#include "platform/ui/widgets/Text.h"
#include "support/EngineTest.h"

namespace {

class Texts : public EngineTest {
protected:
    Texts() {
        // In a raw string the \n of "lines" stays a backslash and a letter, which the manager has
        // to turn into a line break; the real break after "two" must survive as well. The doubly
        // escaped sign leaves the XML parser as &gt; and needs a second decoding to become >.
        Resources::Override("Data/string", ".txt", R"(<strings>
            <s id="ok" en="Fine" de="Gut" th="ตกลง"/>
            <s id="lines" en="one\ntwo
three &amp;gt; 2"/>
            <s id="score" en="[a] has [b] of [c]; well done, [a]"/>
            <s id="rare_10" en="Normal"/>
            <s id="rare_13" en="Legend"/>
            <s id="twice" en="first"/>
            <s id="twice" en="second"/>
        </strings>)");
        StringManager::Initialize();
        StringManager::SetLanguage(SystemLanguage::ENGLISH);
    }
};

TEST_F(Texts, AreReadFromTheTable) {
    EXPECT_EQ(StringManager::GetString("lines"), "one\ntwo\nthree > 2");
    // Of two entries with the same id the later one wins, and an unknown id stands for its own
    // text.
    EXPECT_EQ(StringManager::GetString("twice"), "second");
    EXPECT_EQ(StringManager::GetString("no_such_id"), "no_such_id");
    // Rarity 1 is looked up as rare_10, while 13 is used as it is.
    EXPECT_EQ(StringManager::GetRareText(1), "<color=#FFFFFF>Normal</color>");
    EXPECT_EQ(StringManager::GetRareText(13), "<color=#FF00FF>Legend</color>");
}

TEST_F(Texts, PlaceholdersTakeTextsAndNumbers) {
    EXPECT_EQ(StringManager::Format("score", "Pip", 2.45f, 10), "Pip has 2.45 of 10; well done, Pip");
    // A text that looks like a placeholder is not filled in again: "[b]" goes in for [a] and
    // stays, although [b] has a value. With no third argument [c] is left standing, and 30.0 loses
    // its decimals.
    EXPECT_EQ(StringManager::Format("score", std::string("[b]"), 30.0f), "[b] has 30 of [c]; well done, [b]");
}

TEST_F(Texts, LabelsOnScreenFollowTheLanguage) {
    const Text& label = *Instantiate(R"(<Text component="SimpleTextUI" key="ok"/>)").Get<Text>();
    EXPECT_EQ(label.GetText(), "Fine");

    StringManager::SetLanguage(SystemLanguage::THAI);
    // The label changes within the call, without a frame in between.
    EXPECT_EQ(label.GetText(), "ตกลง");
    EXPECT_EQ(label.GetFont()->name, "Font/NotoSansThai-Regular");

    StringManager::SetLanguage(SystemLanguage::GERMAN);
    EXPECT_EQ(label.GetText(), "Gut");
    // The font has to go back too, or German would keep the one chosen for Thai.
    EXPECT_EQ(label.GetFont(), Font::BuiltIn());
}

TEST_F(Texts, AnUnknownLanguageIsEnglish) {
    StringManager::SetLanguage(SystemLanguage::CHINESE);
    EXPECT_EQ(StringManager::GetLanguage(), SystemLanguage::ENGLISH);
    EXPECT_EQ(StringManager::GetLanguageType("xx"), SystemLanguage::ENGLISH);
    // An unrecognised code falls back to English, but "hi" gives UNKNOWN, so callers must be ready
    // for both.
    EXPECT_EQ(StringManager::GetLanguageType("hi"), SystemLanguage::UNKNOWN);
}

TEST_F(Texts, WithoutATableIdsShowAsThemselves) {
    StringManager::Load("Data/nothing");
    // The failed load also drops the table from the constructor, where "ok" was "Fine".
    EXPECT_EQ(StringManager::GetString("ok"), "ok");
    EXPECT_TRUE(Logged("Error : file not found Data/nothing"));
}

TEST_F(Texts, ConsentIsAskedInEuropeAndWhereTheCountryIsUnknown) {
    for (const auto& [country, asked] : {std::pair{"de", true}, {"NO", true}, {"US", false}, {"", true}}) {
        // The lower-case "de" shows that case does not matter. Norway counts although it is
        // outside the EU, and an empty country is treated as one where consent is needed.
        _device.EditFacts().country = country;
        EXPECT_EQ(StringManager::IsGDPR(), asked) << country;
    }
}

}  // namespace
