/*
 * Drives OptionManager through its save file oopt.dat: a test sets options or writes the file
 * itself, runs Initialize and then reads the getters. The options are static state, so it is
 * Initialize that replaces whatever was set before. The first tests pin the defaults, the saved
 * text and the meaning of absent attributes; the later ones cut or fuzz the file. The last test
 * applies the same fuzzing to the settings file, which goes through Settings instead.
 */
#include "core/OptionManager.h"
#include "core/Util.h"
#include "core/text/StringManager.h"
#include "platform/Resources.h"
#include "platform/services/Settings.h"
#include "support/EngineTest.h"
#include "support/Fuzzer.h"

namespace {

class Options : public EngineTest {
protected:
    // The language is not checked here, because it follows the device and is no fixed default.
    static void ExpectDefaults() {
        EXPECT_TRUE(OptionManager::GetEnableBGM() && OptionManager::GetEnableEffect() &&
                    OptionManager::GetEnableAttack() && OptionManager::GetEnableVibration());
        EXPECT_FALSE(OptionManager::GetEnableGraphic() || OptionManager::GetAcceted());
        EXPECT_EQ(OptionManager::GetPowerSave(), 300);
    }
};

TEST_F(Options, AFirstStartHasTheDefaultsAndTheDevicesLanguage) {
    _device.EditFacts().language = SystemLanguage::THAI;
    OptionManager::Initialize();
    ExpectDefaults();
    EXPECT_EQ(OptionManager::GetLanguage(), SystemLanguage::THAI);

    // Hindi has no value of its own.
    _device.EditFacts().language = SystemLanguage::UNKNOWN;
    // Nothing has been saved yet, so the second Initialize asks the device again instead of
    // keeping THAI.
    OptionManager::Initialize();
    EXPECT_EQ(OptionManager::GetLanguage(), SystemLanguage::UNKNOWN);
}

TEST_F(Options, AreSavedWithTheLanguageOnDisplayAndLoadedAgain) {
    OptionManager::EnableAttack(false);
    OptionManager::EnableGraphic(true);
    // The saved language is taken from StringManager, the one on display; OptionManager itself is
    // told nothing about it. KOREAN ends up as lang="23".
    StringManager::SetLanguage(SystemLanguage::KOREAN);
    ASSERT_TRUE(OptionManager::Save());
    EXPECT_EQ(Util::ReadStringFromFile("oopt.dat"),
              R"(<option bgm="true" attack="false" effect="true" graphic="true" vibration="true" )"
              R"(accept="false" power_save="300" lang="23" />)");

    // Both options are flipped in memory first, so the values checked below can only come from the
    // file.
    OptionManager::EnableAttack(true);
    OptionManager::EnableGraphic(false);
    OptionManager::Initialize();
    EXPECT_FALSE(OptionManager::GetEnableAttack());
    // The graphic option also shows on the device: with it loaded as true, the target frame rate
    // is 30.
    EXPECT_EQ(_device.targetFrameRate, 30);
    EXPECT_EQ(OptionManager::GetLanguage(), SystemLanguage::KOREAN);
}

// A file that exists is taken at its word: a missing bgm is false and a missing power_save is 0,
// not the true and 300 of a first start.
TEST_F(Options, WhatAFileLeavesOutIsOff) {
    Util::WriteStringToFile(R"(<option effect="true" />)", "oopt.dat");
    OptionManager::Initialize();
    EXPECT_TRUE(OptionManager::GetEnableEffect());
    EXPECT_FALSE(OptionManager::GetEnableBGM());
    EXPECT_EQ(OptionManager::GetPowerSave(), 0);
    EXPECT_EQ(OptionManager::GetLanguage(), SystemLanguage::ENGLISH);
}

TEST_F(Options, ADamagedFileGivesTheDefaults) {
    // The bgm="false" in the first two texts would show up if a file were applied up to its
    // damaged place, since the defaults have the music on. One bad attribute therefore has to
    // discard the whole file.
    for (const char* text :
         {R"(<option bgm="false" power_save="3)", R"(<option bgm="false" lang="1o" />)",
          R"(<option power_save="nan" />)", R"(<option power_save="-3" />)", "<optjon />", "plain words"}) {
        SCOPED_TRACE(text);
        Util::WriteStringToFile(text, "oopt.dat");
        OptionManager::Initialize();
        ExpectDefaults();
    }

    ASSERT_TRUE(OptionManager::Save());
    // This is a reference into the file system's map, so each pop_back shortens the stored file
    // itself. The first round reads it whole, which passes too because the defaults were what was
    // saved.
    std::string& file = _files.files.at("/player/oopt.dat");
    for (; !file.empty(); file.pop_back()) {
        OptionManager::Initialize();
        ExpectDefaults();
    }
}

TEST_F(Options, AFuzzedFileGivesOptionsThatCanBeUsedAndSaved) {
    ASSERT_TRUE(OptionManager::Save());
    const std::string sound = *Util::ReadStringFromFile("oopt.dat");
    Fuzzer fuzzer(1);
    for (int round = 0; round < Rounds(3000); ++round) {
        // Each round damages the sound text afresh, so damage does not pile up from round to
        // round.
        const std::string text = fuzzer.DamageBytes(sound);
        SCOPED_TRACE(text);
        Util::WriteStringToFile(text, "oopt.dat");
        OptionManager::Initialize();
        // A number without an enumerator has no name, so this fails if a fuzzed lang is turned
        // into a language unchecked.
        ASSERT_FALSE(EnumName(OptionManager::GetLanguage()).empty());
        const float powerSave = OptionManager::GetPowerSave();
        ASSERT_TRUE(std::isfinite(powerSave) && powerSave >= 0);

        ASSERT_TRUE(OptionManager::Save());
        // The first load may rightly have logged damage. Clearing the log leaves only the messages
        // of the second load, which reads what Save wrote and must find nothing wrong.
        _log.clear();
        OptionManager::Initialize();
        ASSERT_FALSE(Logged("damaged"));
    }
}

TEST_F(Options, AFuzzedSettingsFileSpoilsNoLineButItsOwn) {
    const std::string sound = *Resources::Read("settings", ".ini");
    Fuzzer fuzzer(1);
    for (int round = 0; round < Rounds(500); ++round) {
        const std::string page = "https://example.org/?round=" + std::to_string(round);
        // The line is added after the damage and behind its own line break, so it is intact in
        // every round. The round number in the page makes a value left over from the round before
        // fail the check.
        _files.files["/player/settings.ini"] = fuzzer.DamageBytes(sound) + "\ngdpr_url = " + page + "\r\n";
        Settings::Load("/player/settings.ini");
        ASSERT_EQ(Settings::Get("gdpr_url"), page);
    }
}

}  // namespace
