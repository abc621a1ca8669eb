#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Service.h"

// The numbers travel over the wire, so they never change.
enum class BACKEND_ERROR {
    UNREACHABLE = 2,  // No answer came, or none that could be read.
    INVALID_REQUEST = 1000,
    ACCOUNT_NOT_FOUND = 1001,
    ACCOUNT_BANNED = 1002,
    ACCOUNT_ALREADY_LINKED = 1011,
    LINKED_ACCOUNT_CLAIMED = 1012,
    NAME_NOT_AVAILABLE = 1058,
    NOT_AUTHENTICATED = 1074,
    TOKEN_EXPIRED = 1153,
    LINKED_IDENTIFIER_CLAIMED = 1184,
    INSUFFICIENT_FUNDS = 2001,
    UNKNOWN_FUNCTION = 2002,
    SERVER_FAULT = 2003,
    CANNOT_STORE = 2004,       // The backend's disk is full or refuses to be written, so nothing was stored.
    TOO_MANY_REQUESTS = 2005,  // From one address, for now.
};

struct BackendError {
    BACKEND_ERROR code = BACKEND_ERROR::UNREACHABLE;
    std::string report;
};

// One line of a leaderboard. The best player has position 0.
struct RankEntry {
    std::string _playerID;
    std::string _displayName;
    int _position = 0;
    int _value = 0;
};

// The service that keeps accounts, cloud saves and leaderboards, and tells the time. Every request is
// answered exactly once, on the main thread and on a later frame.
class Backend : public Service<Backend> {
public:
    enum class IDENTITY { CUSTOM, GAME_CENTER, FACEBOOK };

    using Texts = std::map<std::string, std::string>;
    using Balances = std::map<std::string, int>;  // By currency code.
    using Board = std::vector<RankEntry>;

    struct Account {
        std::string playerID;
        std::string displayName;
    };

    struct FunctionResult {
        struct Fault {
            std::string message;
            std::string stackTrace;
        };
        std::vector<std::string> logs;
        std::optional<Fault> fault;
        std::string result;  // JSON text.
    };

    template <class... Result>
    struct Reply {
        std::function<void(const Result&...)> success;
        std::function<void(const BackendError&)> failure;
    };

    virtual bool IsLoggedIn() const = 0;
    virtual void Login(IDENTITY kind, const std::string& id, bool create, Reply<Account> reply) = 0;
    // An identity that belongs to another account is refused, never taken over.
    virtual void Link(IDENTITY kind, const std::string& id, Reply<> reply) = 0;
    virtual void SetDisplayName(const std::string& name, Reply<std::string> reply) = 0;

    virtual void GetTime(Reply<std::chrono::sys_seconds> reply) = 0;
    // Keys that are not named keep their texts.
    virtual void SetPlayerData(const Texts& data, Reply<> reply) = 0;
    // No keys means all of them.
    virtual void GetPlayerData(const std::vector<std::string>& keys, Reply<Texts> reply) = 0;
    virtual void GetTitleData(const std::vector<std::string>& keys, Reply<Texts> reply) = 0;

    virtual void GetBalances(Reply<Balances> reply) = 0;
    // Both answer with the new balance.
    virtual void AddCurrency(const std::string& code, int amount, Reply<int> reply) = 0;
    virtual void SubtractCurrency(const std::string& code, int amount, Reply<int> reply) = 0;
    virtual void GetCatalog(const std::string& version, Reply<> reply) = 0;
    virtual void CallFunction(const std::string& name, const std::string& parameterJson,
                              Reply<FunctionResult> reply) = 0;

    virtual void SetStatistic(const std::string& name, int value, Reply<> reply) = 0;
    virtual void GetTopBoard(const std::string& name, int count, Reply<Board> reply) = 0;
    virtual void GetBoardAround(const std::string& name, const std::string& playerID, Reply<Board> reply) = 0;
};
