/*
 * Checks the helpers of Util with fixed inputs and results, mostly at their edges: zero, negative,
 * overflowing, empty or malformed input. Most tests only call a function and compare what it
 * returns. The weighted draw is judged by its counts over many calls, the search needs a small
 * object tree, and the system time is read from a clock that the test sets.
 */
#include "core/Util.h"
#include "platform/scene/Object.h"
#include "support/EngineTest.h"

namespace {

using UtilTest = EngineTest;

TEST_F(UtilTest, WritesNumbersAndDurations) {
    // -999 and -1000 show that the minus sign does not count as a digit when the commas are
    // placed. INT64_MIN is there because its positive counterpart does not fit in int64_t.
    for (const auto& [number, text] : {std::pair<int64_t, const char*>{0, "0"},
                                       {999, "999"},
                                       {-999, "-999"},
                                       {-1000, "-1,000"},
                                       {1'000'007, "1,000,007"},
                                       {INT64_MIN, "-9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(Util::IntToCommaString(number), text);
    }
    // Minutes run on past the hour, 62 * 60 + 5 = 3725, and negative times are shown as zero.
    // Hours likewise run on past 24 below.
    EXPECT_EQ(Util::TimeToStringMS(3725), "62:05");
    EXPECT_EQ(Util::TimeToStringMS(-5), "00:00");
    EXPECT_EQ(Util::TimeToStringHMS(25 * 3600 + 61), "25:01:01");
    EXPECT_EQ(Util::TimeToStringHMS(-5000), "00:00:00");
    // The fraction is cut, not rounded: 5.9 seconds are written as 05.
    EXPECT_EQ(Util::SecTimeToStringHMS(3725.9f), "01h 02m 05s");
}

TEST_F(UtilTest, RoundsUpToLeadingDigits) {
    // Two digits are kept, so 12345 goes from 12 up to 13, followed by three zeros.
    EXPECT_EQ(Util::UpInt(12345, 2), 13000);
    EXPECT_EQ(Util::UpInt(1000, 2), 1100);
    EXPECT_EQ(Util::UpInt(100, 2), 100);
    // With no digit to keep, what is left is a power of ten.
    EXPECT_EQ(Util::UpInt(12345, 0), 100000);
    EXPECT_EQ(Util::UpInt(12345, -3), 100000);
    EXPECT_EQ(Util::UpInt(1, 0), 1);
    // Rounding up to one digit would give 10^19, beyond int64_t, so the result stops at the
    // largest value.
    EXPECT_EQ(Util::UpInt(INT64_MAX, 1), INT64_MAX);
}

TEST_F(UtilTest, WhatIsNoNumberReadsAsZero) {
    EXPECT_EQ(Util::ToInt(" +42\n"), 42);
    // The whole text has to be a number: "4x" is 0, not 4. The last one has digits only, but does
    // not fit in 32 bits.
    for (const char* text : {"", "4x", "1.5", "+-1", "99999999999"}) EXPECT_EQ(Util::ToInt(text), 0) << text;
    EXPECT_EQ(Util::ToFloat("-1.5"), -1.5f);
    EXPECT_EQ(Util::ToFloat("nan"), 0);
    // Each part takes two decimal places: 1 * 10000 + 2 * 100 + 3 = 10203. A part that is no
    // number counts as 0 and keeps its place, so "1.beta.10" is 10000 + 0 + 10.
    EXPECT_EQ(Util::VersionToInt("1.2.3"), 10203);
    EXPECT_EQ(Util::VersionToInt("1.beta.10"), 10010);
}

TEST_F(UtilTest, EscapesAndChecksTexts) {
    // The line break becomes two characters, a backslash and an n, and decoding has to turn them
    // back into one.
    const std::string escaped = "&lt;a b=&quot;c&apos;&quot;&gt;\\n";
    EXPECT_EQ(Util::EncodeXMLSting("<a b=\"c'\">\n"), escaped);
    EXPECT_EQ(Util::DecodeXMLSting(escaped), "<a b=\"c'\">\n");
    // The hex digits are those of the UTF-8 bytes: 41 for the A, then C3 and A9 for the é.
    EXPECT_EQ(Util::StringToHex("Aé"), "41C3A9");
    EXPECT_TRUE(Util::CheckEnglishNumber("Pip7"));
    for (const std::string& text :
         {std::string(), std::string("a b"), std::string("é"), std::string(101, 'a')}) {
        EXPECT_FALSE(Util::CheckEnglishNumber(text)) << text;
    }
}

TEST_F(UtilTest, RollsByWeight) {
    const std::vector<float> floats = {0, 1, 0, 3};
    const std::vector<int> whole = {0, 1, 0, 3};
    std::array<int, 4> drawn{};
    // Both overloads draw 2000 times into the same counters. Weights 1 and 3 give index 3 three
    // quarters of the 4000 draws, about 3000, and an entry of weight 0 must never come up.
    for (int i = 0; i < 2000; ++i) {
        ++drawn.at(Util::RandomCalculator(floats));
        ++drawn.at(Util::RandomCalculator(whole));
    }
    EXPECT_EQ(drawn[0] + drawn[2], 0);
    EXPECT_NEAR(drawn[3], 3000, 100);
    // The 0 for an empty list is no valid index into it, so a caller has to rule out an empty list
    // first.
    EXPECT_EQ(Util::RandomCalculator(std::vector<float>{}), 0);
}

TEST_F(UtilTest, SearchesDepthFirst) {
    // The root holds "arm", which holds the deep "gun", and after it the shallow "gun". Going
    // depth first, the search finishes "arm" before it reaches the shallow one. The root has the
    // name as well but is not among the results.
    Object& root = Object::Create("gun");
    Object& deep = Object::Create("gun", &Object::Create("arm", &root));
    Object& shallow = Object::Create("gun", &root);
    EXPECT_EQ(Util::FindDepthChild(&root, "gun"), &deep);
    EXPECT_EQ(Util::FindDepthChildList(&root, "gun"), (std::vector{&deep, &shallow}));
    EXPECT_EQ(Util::FindDepthChild(nullptr, "gun"), nullptr);
}

TEST_F(UtilTest, TheSystemTimeCountsFromTheYearOne) {
    // From the start of the year 1 to the start of 1970 there are 62,135,596,800 seconds; in
    // milliseconds, plus the 1500 set here, that is the number below.
    _clock.Set(Clock::TimePoint(std::chrono::milliseconds(1500)));
    EXPECT_EQ(Util::GetSystemTimeMS(), 62'135'596'801'500);
}

}  // namespace
