#pragma once

#include <gtest/gtest.h>

#include "drive/Script.h"
#include "drive/TemporaryFolder.h"

// The whole game, for a test that plays it by drive commands and also looks or reaches inside:
//
//     Play("start\n tap MainUI::CreateHero");
//     EXPECT_EQ(ObjectManager::GetNormalHeroCount(), 3);
class GameTest : public testing::Test {
protected:
    explicit GameTest(drive::Options options = {}) : _script(InHome(std::move(options))) {}

    // A command that fails ends the test.
    void Play(std::string_view lines) {
        for (const std::string_view line : Split(lines, '\n')) {
            try {
                _script.Run(line);
            } catch (const drive::Failure& failure) {
                throw drive::Failure("{}: {}", Trim(line), failure.what());
            }
        }
    }

    drive::TemporaryFolder _home;
    drive::Script _script;
    drive::Game& _game = _script.game;

private:
    drive::Options InHome(drive::Options options) const {
        options.home = _home.Path();
        return options;
    }
};
