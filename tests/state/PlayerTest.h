#pragma once

#include <deque>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/Util.h"
#include "core/popups/PopupManager.h"
#include "core/text/StringManager.h"
#include "platform/base/Random.h"
#include "state/server/ServerManager.h"
#include "support/FakeStateHooks.h"
#include "support/OnlineTest.h"

using User = UserManager;
using Json = nlohmann::ordered_json;

// The player state on the shipped tables, over a backend whose records a test can read and write. Time
// stands still unless a test lets it pass.
class PlayerTest : public OnlineTest {
protected:
    static constexpr int64_t HOUR = 3600;
    static constexpr int64_t DAY = 24 * HOUR;

    PlayerTest();

    // Forgets the player and loads as the start screen does. False when the game may not be entered.
    bool StartGame();
    // Leaves every section, and nearly every value, different from a new player's.
    void PlayForAWhile();
    static void Own(const std::string& heroID);
    // Loads the current "default" section with some of its keys replaced.
    static void LoadDefaultWith(const Json& changes);
    static void Retune(std::string_view name, float min, float value);

    static int64_t Now() { return ServerManager::GetNetworkTime(true); }
    void Pass(int64_t seconds);
    // Delivers the backend's answers until none is due.
    void Settle();

    // False when the save never called back.
    bool SaveToBackend();
    // The disk fails at that call of the save, counted from 1, and with `staysDown` at every later one too.
    // False when the save was over before that call.
    bool SaveWhileTheDiskFails(int call, bool staysDown);
    void DeleteSaveFile();

    bool BackKeyQuits();
    std::vector<std::string> FieldIds() const;
    // The names of the achievements reported to the game services so far.
    std::vector<std::string> Achievements() const;

    FakeStateHooks& _field;
    SaveSections _cloud;
    std::map<std::string, int> _ranks;
    std::vector<std::string> _events;

private:
    class OpenBackend;
    class EventRecorder;

    std::deque<std::function<void()>> _answers;
};
