#pragma once

#include <chrono>
#include <string>

#include "backend/store/Schema.h"
#include "platform/services/Backend.h"

namespace backend {

// Who the players are and how they prove it. A login id is as good as a password and a token as good as a
// login, so only their hashes are kept.
class Accounts {
public:
    static constexpr std::chrono::days SESSION_LIFETIME{30};

    explicit Accounts(Database& database);

    PlayerKey Identify(Backend::IDENTITY kind, const std::string& id, bool create);
    void Link(PlayerKey player, Backend::IDENTITY kind, const std::string& id);

    // Gives the new session's token.
    std::string OpenSession(PlayerKey player, std::chrono::sys_seconds now);
    PlayerKey Authenticate(const std::string& token, std::chrono::sys_seconds now);

    Backend::Account Describe(PlayerKey player);
    void SetDisplayName(PlayerKey player, const std::string& name);

private:
    std::optional<PlayerKey> FindOwner(Backend::IDENTITY kind, const std::string& id);
    void AddIdentity(PlayerKey player, Backend::IDENTITY kind, const std::string& id);
    void RefuseIfBanned(PlayerKey player);

    Database& _database;
};

}  // namespace backend
