/*
 * Checks the container format that turns a text into one line of Base64 and back. The encoder
 * mixes in a key, a fresh one unless the caller passes it, and the decoder returns a text together
 * with an error flag. The tests go from round trips and one fixed line to changed, cut and fuzzed
 * input. Damaged input must give an error or well-formed text, and never an exception.
 */
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/files/Base64.h"
#include "core/files/GameSecurity.h"
#include "support/Fuzzer.h"

namespace {

// No key is passed, so two calls with the same text give different lines. Tests that need a
// repeatable line call the encoder with a key.
std::string Encode(std::string_view text) {
    return GameSecurity::Encoder().Converter(text);
}
// The error flag does not mean that the text is empty: a damaged line may still give the readable
// part, so callers have to look at both.
GameSecurity::Decoder::Result Decode(std::string_view line) {
    return GameSecurity::Decoder().Converter(line);
}

TEST(GameSecurity, TextsOfEveryLengthAndScriptComeBackUnchanged) {
    for (const std::string text :
         {"", "a", "ab", "abc", "<a b=\"c\"/>\n", "좀비 ซอมบี้ зомби 🧟"}) {
        const std::string line = Encode(text);
        // The size is counted in UTF-8 bytes, not in characters, and is available without decoding
        // the text.
        EXPECT_EQ(GameSecurity::Decoder::DataDecodeSize(line), std::ssize(text));
        EXPECT_EQ(Decode(line)._text, text);
        EXPECT_FALSE(Decode(line)._error) << text;
    }
    EXPECT_EQ(Encode("").size(), 16u);
}

TEST(GameSecurity, EveryWriteHasAFreshKeyOfDistinctBytes) {
    EXPECT_NE(Encode("the same"), Encode("the same"));
    for (int i = 0; i < 100; ++i) {
        const GameSecurity::Key key = GameSecurity::Encoder::MakeKey();
        // A set keeps each value once, so the sizes are equal only if no byte of the key repeats.
        EXPECT_EQ(std::set(key.begin(), key.end()).size(), key.size());
    }
}

// If this fails, no player's save can be read any more.
TEST(GameSecurity, TheFormatNeverChanges) {
    const std::string line = "ppaG9ubWxjbop1bFZrFhuubPJtd2A7zoixU=";
    // The fixed key makes the line repeatable. Its 36 characters hold 26 bytes: the 14 of the text
    // and 12 that every container carries, which is also why an empty text takes 16 characters.
    EXPECT_EQ(GameSecurity::Encoder().Converter("Hold the line!", {1, 2, 3, 4, 5, 6, 7, 8}), line);
    EXPECT_EQ(Decode(line)._text, "Hold the line!");
}

TEST(GameSecurity, AChangedByteIsNoticedAndTheRestIsStillRead) {
    const std::vector<uint8_t> whole = *DecodeBase64(Encode("abcdefgh"));
    // The loop starts behind the key, so it changes the rest of the header and then each byte of
    // the text.
    for (size_t i = GameSecurity::KEY_SIZE; i < whole.size(); ++i) {
        std::vector<uint8_t> damaged = whole;
        // The mask flips the top bit, which takes an ASCII letter out of ASCII. A changed text
        // byte is therefore shown as U+FFFD, while a changed header byte raises the error but
        // leaves the letters alone.
        damaged[i] ^= 0x88;
        const auto result = Decode(EncodeBase64(damaged));
        EXPECT_TRUE(result._error) << i;
        // Only one place is damaged, so at least one end of "abcdefgh" has to survive.
        EXPECT_TRUE(result._text.starts_with("abc") || result._text.ends_with("fgh")) << i;
        EXPECT_EQ(result._text.find("\uFFFD") != std::string::npos, i >= GameSecurity::HEADER_SIZE) << i;
    }
}

TEST(GameSecurity, ALineCutAnywhereIsAnError) {
    const std::string line = Encode("a text long enough to be cut in many places");
    // Length 0 is included, so an empty line is an error as well, unlike the line of an empty
    // text.
    for (size_t length = 0; length < line.size(); ++length)
        EXPECT_TRUE(Decode(line.substr(0, length))._error);
}

TEST(GameSecurity, WhatIsNoContainerReadsAsEmpty) {
    for (const char* line : {"AAAAAAAAAAAAAAA=", "not base 64, not at all!", "AAAAAAAA=AAAAAAAAAAAAAAA",
                             "AAAAAAAAAAAAAAAAAAAAA===", "AAAAAAAAAAAAAAAAA"}) {
        EXPECT_EQ(Decode(line)._text, "") << line;
        EXPECT_TRUE(Decode(line)._error) << line;
    }
}

TEST(GameSecurity, AFuzzedLineReadsAsWellFormedTextOrAsAnError) {
    Fuzzer fuzzer(1);
    const std::string text = R"({"level":12,"name":"좀비 зомби 🧟"})";
    const std::string line = GameSecurity::Encoder().Converter(text, {9, 8, 7, 6, 5, 4, 3, 2});
    const std::vector<uint8_t> container = *DecodeBase64(line);
    int unnoticed = 0;
    for (int round = 0; round < Rounds(5000); ++round) {
        // Damage to the Base64 line is often caught as bad Base64. Damaging the bytes and encoding
        // them again gives valid Base64, so that the damage reaches the checks behind it.
        const std::string bytes = fuzzer.DamageBytes({container.begin(), container.end()});
        for (const std::string& damaged :
             {fuzzer.DamageBytes(line), EncodeBase64(std::vector<uint8_t>(bytes.begin(), bytes.end()))}) {
            const auto result = Decode(damaged);
            // dump throws on a string that is not valid UTF-8, which makes it a check of the
            // decoded text.
            ASSERT_NO_THROW(nlohmann::json(result._text).dump()) << "not UTF-8: " << damaged;
            ASSERT_EQ(Decode(Encode(result._text))._text, result._text) << damaged;
            // Counts the lines whose text changed without an error, at two lines a round.
            unnoticed += !result._error && result._text != text;
        }
    }
    // The checksum is a plain sum, so now and then two changes cancel out.
    EXPECT_LT(unnoticed, Rounds(50));
}

TEST(Base64, IsTheStandardOne) {
    // The last two bytes are chosen so that + and / appear, the two characters in which the
    // standard alphabet differs from the one for URLs. Five bytes leave a group of two, padded
    // with one =, and a single byte is padded with two.
    const std::vector<uint8_t> bytes = {'M', 'a', 'n', 0xFB, 0xFF};
    EXPECT_EQ(EncodeBase64(bytes), "TWFu+/8=");
    EXPECT_EQ(EncodeBase64(std::span(bytes).first(1)), "TQ==");
    EXPECT_EQ(DecodeBase64("TWFu+/8="), bytes);
    EXPECT_TRUE(GameSecurity::Decoder::CheckStringCompare(bytes, "4D616EFBFF"));
}

}  // namespace
