/*
 * Implements the Backend interface on top of a Transport, so the same calls reach a backend inside
 * the game or a server over HTTP, depending on which Transport is passed in. Apart from
 * IsLoggedIn, results come through the reply argument and not as return values, because a
 * Transport brings its answer on a later frame.
 */
#pragma once

#include <memory>

#include "backend/client/Transport.h"
#include "platform/services/Backend.h"

namespace backend {

// The game's side of the protocol: writes the requests, keeps the session token and reads the answers.
class Client : public Backend {
public:
    explicit Client(Transport transport);

    bool IsLoggedIn() const override;
    void Login(IDENTITY kind, const std::string& id, bool create, Reply<Account> reply) override;
    void Link(IDENTITY kind, const std::string& id, Reply<> reply) override;
    void SetDisplayName(const std::string& name, Reply<std::string> reply) override;

    void GetTime(Reply<std::chrono::sys_seconds> reply) override;
    void SetPlayerData(const Texts& data, Reply<> reply) override;
    void GetPlayerData(const std::vector<std::string>& keys, Reply<Texts> reply) override;
    void GetTitleData(const std::vector<std::string>& keys, Reply<Texts> reply) override;

    void GetBalances(Reply<Balances> reply) override;
    void AddCurrency(const std::string& code, int amount, Reply<int> reply) override;
    void SubtractCurrency(const std::string& code, int amount, Reply<int> reply) override;
    void GetCatalog(const std::string& version, Reply<> reply) override;
    void CallFunction(const std::string& name, const std::string& parameterJson,
                      Reply<FunctionResult> reply) override;

    void SetStatistic(const std::string& name, int value, Reply<> reply) override;
    void GetTopBoard(const std::string& name, int count, Reply<Board> reply) override;
    void GetBoardAround(const std::string& name, const std::string& playerID, Reply<Board> reply) override;

private:
    struct Session;
    // Session is only declared here, so its fields can change without touching this header. A
    // shared_ptr, unlike a unique_ptr, can be destroyed where the type is still incomplete.
    std::shared_ptr<Session> _session;
};

}  // namespace backend
