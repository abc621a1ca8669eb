/*
 * Shapes text through TextShaper and inspects the glyphs, faces, size and line count that come
 * back. The tests cover scripts and wrapping, colour spans, malformed input, and how long shaped
 * texts are remembered. The font language is global state that influences shaping, so tests that
 * depend on it set it before they shape.
 */
#include <set>

#include "platform/render/TextShaper.h"
#include "support/EngineTest.h"

namespace {

class PangoShaperTest : public EngineTest {
protected:
    static ShapedTextPtr Shape(std::string_view text, TextFormat format = {}) {
        return TextShaper::Get().Shape(text, format);
    }

    // More than one face in the result means that some glyphs came from another font than the
    // rest.
    static std::set<uint32_t> FacesOf(const ShapedText& text) {
        std::set<uint32_t> faces;
        for (const ShapedText::Glyph& glyph : text.glyphs) faces.insert(glyph.face);
        return faces;
    }
};

TEST_F(PangoShaperTest, HasEveryScriptAndWrapsItBetweenWords) {
    const std::pair<SystemLanguage, const char*> samples[] = {
        {SystemLanguage::GERMAN, "Größere Helden schützen die Linie, Tag für Tag"},
        {SystemLanguage::VIETNAMESE, "Hợp nhất các anh hùng để giữ vững phòng tuyến"},
        {SystemLanguage::TURKISH, "İki kahramanı birleştir ve hattı ayakta tut"},
        {SystemLanguage::RUSSIAN, "Собери всех героев и держи свою линию"},
        {SystemLanguage::KOREAN, "영웅을 합쳐서 방어선을 끝까지 지키세요"},
        {SystemLanguage::JAPANESE, "ヒーローを合成して、防衛線を守りましょう。"},
        {SystemLanguage::CHINESE_SIMPLIFIED, "合并你的英雄们，坚守这条防线直到最后。"},
        {SystemLanguage::THAI, "รวมฮีโร่ของคุณแล้วป้องกันแนวรบเอาไว้ให้ได้"},
        {SystemLanguage::UNKNOWN, "अपने नायकों को मिलाएँ और रक्षा पंक्ति बचाएँ"},
    };
    for (const auto& [language, sample] : samples) {
        SCOPED_TRACE(sample);
        Font::SetLanguage(language);
        const ShapedTextPtr text = Shape(sample, {.size = 26, .wrapWidth = 180});
        EXPECT_EQ(text->missingGlyphs, 0);
        EXPECT_GT(text->lineCount, 1);
        // One unit beyond the wrap width is tolerated.
        EXPECT_LE(text->size.x, 181);
        // Wrapping must find places between words even in Thai, Japanese and Chinese, which put no
        // spaces there.
        EXPECT_FALSE(text->brokeWord);
    }
}

TEST_F(PangoShaperTest, BreaksAWordOnlyWhenItMustAndSaysSo) {
    for (const char* word : {"Verteidigungslinie", "방어선업그레이드"}) {
        // The unwrapped width serves as the limit: a word that fits exactly must stay on one line,
        // while 70% of that width forces a break inside it.
        const float width = Shape(word)->size.x;
        EXPECT_EQ(Shape(word, {.wrapWidth = width})->lineCount, 1) << word;
        EXPECT_TRUE(Shape(word, {.wrapWidth = width * 0.7f})->brokeWord) << word;
    }
}

TEST_F(PangoShaperTest, SetsChineseInOneFaceThatDiffersFromJapanese) {
    Font::SetLanguage(SystemLanguage::CHINESE_SIMPLIFIED);
    const ShapedTextPtr chinese = Shape("直们");
    Font::SetLanguage(SystemLanguage::JAPANESE);
    EXPECT_EQ(FacesOf(*chinese).size(), 1u);
    // The first character has the same code point in both languages but is drawn differently, so
    // the glyph chosen must follow the language.
    EXPECT_NE(Shape("直们")->glyphs[0].index, chinese->glyphs[0].index);
}

TEST_F(PangoShaperTest, ColourSpansNestAndAnythingElseIsText) {
    // Closing the inner span must bring back the outer colour, so "d" is red again. The last two
    // hex digits are alpha: 80 becomes 128.
    const ShapedTextPtr text = Shape("a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e");
    std::vector<std::optional<Color>> colors;
    for (const ShapedText::Glyph& glyph : text->glyphs) colors.push_back(glyph.color);
    const Color red{1, 0, 0, 1};
    EXPECT_EQ(colors,
              (decltype(colors){std::nullopt, red, Color::FromBytes(0, 255, 0, 128), red, std::nullopt}));

    // A colour that is too short, a tag left open, a stray end and an unknown tag must each
    // measure the same as with colour spans turned off.
    for (const char* plain : {"<color=#12>a", "<color=#123456", "a</color>", "<b>"})
        EXPECT_EQ(Shape(plain)->size, Shape(plain, {.colorSpans = false})->size) << plain;
    // Without this, the comparison above would also pass if the tags were dropped in both modes.
    EXPECT_GT(Shape("<color=#FF0000>a", {.colorSpans = false})->glyphs.size(), 1u);
}

TEST_F(PangoShaperTest, SurvivesBrokenTextAndCountsMissingGlyphs) {
    // The length is given because the text contains a zero byte, where a plain C string would end.
    // The last two bytes are the start of a three-byte character that is cut off.
    EXPECT_EQ(Shape(std::string_view("a\xFF\0\xE3\x81", 5))->lineCount, 1);
    EXPECT_EQ(Shape("a\U0010FFFD")->missingGlyphs, 1);
    // Empty text has no width but keeps the height of a line.
    EXPECT_EQ(Shape("")->size, (Vec2{0, Shape("a")->size.y}));
}

TEST_F(PangoShaperTest, RemembersWhatIsInUseAndForgetsTheRest) {
    const ShapedTextPtr label = Shape("Stage");
    // A weak pointer watches the remembered text without counting as a use of it, whereas label
    // keeps its own text in use.
    const std::weak_ptr<const ShapedText> oldCount = Shape("0");
    for (int count = 1; count < 2500; ++count) {
        Shape(std::to_string(count));
        // Pointers are compared, so this demands the same object and not just an equal one.
        ASSERT_EQ(Shape("Stage"), label);
    }
    EXPECT_TRUE(oldCount.expired());
}

TEST_F(PangoShaperTest, ForgetsInMinutesWhatAFewNewTextsPushOut) {
    const ShapedTextPtr label = Shape("Stage");
    const std::weak_ptr<const ShapedText> oldCount = Shape("0");
    for (int count = 1; count <= 4; ++count) {
        Shape(std::to_string(count));
        // Four new texts are few beside the 2499 of the test above, so here it is the time run
        // between them that must let the old one go.
        RunFor(50);
        ASSERT_EQ(Shape("Stage"), label);
    }
    EXPECT_TRUE(oldCount.expired());
}

}  // namespace
